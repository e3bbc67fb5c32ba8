#include "editing/PopupPreviewScale.h"

#include <gtest/gtest.h>

TEST(PopupPreviewScale, ASmallWindowKeepsItsSizeAndALargeOneIsFittedBothCentred)
{
    struct Case {
        CSize window;
        double scale;
        CRect canvas;
    };
    // The preview area is 350 x 420.
    const Case cases[] = {
        {CSize(200, 100), 1.0, CRect(75, 160, 275, 260)},  // smaller: scale 1, centred
        {CSize(350, 420), 1.0, CRect(0, 0, 350, 420)},     // exactly the area
        {CSize(400, 300), 0.875, CRect(0, 79, 350, 341)},  // too wide: 262.5 high, cut to 262
        {CSize(300, 840), 0.5, CRect(100, 0, 250, 420)},   // too high
        {CSize(1400, 801), 0.25, CRect(0, 110, 350, 310)}, // 200.25 high, cut to 200
        {CSize(0, 300), 1.0, CRect(175, 60, 175, 360)},    // no width: nothing scaled
    };
    for (const Case& c : cases) {
        const CPopupPreviewScale scale(CSize(350, 420), c.window);
        EXPECT_DOUBLE_EQ(scale.GetScale(), c.scale) << c.window.cx << "x" << c.window.cy;
        EXPECT_EQ(scale.GetCanvasRect(), c.canvas) << c.window.cx << "x" << c.window.cy;
    }
}
