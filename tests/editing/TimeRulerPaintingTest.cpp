#include "editing/TimeRulerPainting.h"
#include "gdi/DC.h"
#include "gdi/Font.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"
#include "tourobjects/PathGrid.h"

#include <gtest/gtest.h>

namespace {

class TimeRulerPainting : public ::testing::Test {
protected:
    TimeRulerPainting()
    {
        SetPathGridStep(10);
        font.CreateStockObject(DEFAULT_GUI_FONT);
        bitmap.CreateBitmap(400, kTimeRulerHeight);
        dc = CDC(bitmap);
    }
    ~TimeRulerPainting() override { SetPathGridStep(kDefaultPathGridStep); }

    // The leftmost column between x0 and x1 with a dark pixel of a label.
    int FirstInk(int x0, int x1)
    {
        for (int x = x0; x <= x1; ++x) {
            for (int y = 6; y < 18; ++y) {
                const COLORREF pixel = dc.GetPixel(x, y);
                if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128) {
                    return x;
                }
            }
        }
        return -1;
    }

    CFont font;
    CBitmap bitmap;
    CDC dc;
};

} // namespace

TEST_F(TimeRulerPainting, TicksLabelsAndTheCursorsBox)
{
    PaintTimeRuler(dc, {1000, 0, 400, 30, false}, font);
    EXPECT_EQ(dc.GetPixel(50, 3), kTimeRulerTickColor);
    EXPECT_EQ(dc.GetPixel(50, 19), kTimeRulerTickColor);
    EXPECT_EQ(dc.GetPixel(50, 10), GetSysColor(COLOR_BTNFACE));
    // "10" in the cell of second 10 (x 90 to 100), centred or from 91.
    dc.SelectObject(font);
    const int width = dc.GetTextExtent("10").cx;
    const int start = 91 + std::max((10 - width) / 2, 0);
    EXPECT_GE(FirstInk(85, 110), start);
    EXPECT_LE(FirstInk(85, 110), start + 3); // the glyph's own side bearing
    EXPECT_EQ(FirstInk(60, 85), -1) << "no label for seconds 6 to 9";
    // The red box over the cursor's cell, from x + 1 to x + step.
    EXPECT_EQ(dc.GetPixel(31, 10), kTimeRulerCursorColor);
    EXPECT_EQ(dc.GetPixel(39, 10), kTimeRulerCursorColor);
    EXPECT_EQ(dc.GetPixel(35, 2), kTimeRulerCursorColor);
}

TEST_F(TimeRulerPainting, WhilePlayingTheCursorIsABlackBarAndOnlyTheBandIsDrawn)
{
    PaintTimeRuler(dc, {1000, 100, 300, 200, true}, font);
    EXPECT_EQ(dc.GetPixel(203, 10), 0u);
    EXPECT_EQ(dc.GetPixel(204, 10), 0u);
    EXPECT_EQ(dc.GetPixel(205, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(201, 10), GetSysColor(COLOR_BTNFACE));
    // Outside the band the bitmap keeps its black.
    EXPECT_EQ(dc.GetPixel(50, 12), 0u);
    EXPECT_EQ(dc.GetPixel(350, 12), 0u);
}
