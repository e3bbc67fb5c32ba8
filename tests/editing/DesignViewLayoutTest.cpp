/*
 * Checks the pure geometry of the design view: the scale that fits a picture, the canvas rectangle
 * in both view modes and the scroll ranges. The functions keep no state, so each test passes sizes
 * in and compares the result.
 */
#include "editing/DesignViewLayout.h"

#include <gtest/gtest.h>

using namespace design_view;

TEST(DesignViewLayout, TheFitScaleIsTheSmallerRatioAndNeverEnlarges)
{
    struct Case {
        CSize client;
        CSize picture;
        float scale;
    };
    // The scale is the smaller of client width / picture width and client height / picture height,
    // held at 1: for 1000 x 2000 that is 400 / 2000 = 0.2. A side of zero gives 1.
    const Case cases[] = {
        {{500, 400}, {2000, 1000}, 0.25f},                                 // the smaller of 0.25 and 0.4
        {{500, 400}, {1000, 2000}, 0.2f},  {{500, 400}, {300, 200}, 1.0f}, // smaller than the client area
        {{500, 400}, {1000, 0}, 1.0f},                                     // no height
        {{500, 400}, {0, 0}, 1.0f},                                        // no picture
        {{500, 400}, {500, 400}, 1.0f},                                    // exactly the client area
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FitScale(c.client, c.picture), c.scale) << c.picture.cx << " x " << c.picture.cy;
    }
}

TEST(DesignViewLayout, ABigPictureFitsCentredAndScrollsWithAMarginAtNaturalSize)
{
    const CSize client(500, 400);
    const CSize picture(2000, 1000);

    const CLayout fitted = FittedLayout(client, picture);
    ASSERT_TRUE(fitted.canvas.has_value());
    // Only the height has room left: (400 - 250) / 2 = 75 above and below.
    EXPECT_EQ(*fitted.canvas, CRect(0, 75, 500, 325)); // 500 x 250 at (0, 75)
    EXPECT_EQ(fitted.horizontalMaximum, 0);
    EXPECT_EQ(fitted.verticalMaximum, 0);

    const CLayout natural = NaturalLayout(client, picture);
    ASSERT_TRUE(natural.canvas.has_value());
    EXPECT_EQ(*natural.canvas, CRect(0, 0, 2000, 1000));
    EXPECT_EQ(natural.horizontalMaximum, 1520); // 2000 + 20 - 500
    EXPECT_EQ(natural.verticalMaximum, 620);    // 1000 + 20 - 400
}

TEST(DesignViewLayout, ASmallPictureIsCentredAtItsSizeInBothModesWithoutScrolling)
{
    const CSize client(500, 400);
    const CSize picture(301, 100);
    for (const CLayout& layout : {FittedLayout(client, picture), NaturalLayout(client, picture)}) {
        ASSERT_TRUE(layout.canvas.has_value());
        // Vertically (400 - 100) / 2 = 150. The odd pixel of the width goes to the right: 99 on
        // the left, 100 on the right.
        EXPECT_EQ(*layout.canvas, CRect(99, 150, 400, 250)); // (500 - 301) / 2 truncated
        EXPECT_EQ(layout.horizontalMaximum, 0);
        EXPECT_EQ(layout.verticalMaximum, 0);
    }
}

TEST(DesignViewLayout, APictureOfNoSizeLeavesTheCanvasWhereItIs)
{
    // A missing canvas means that there is nothing to move, so callers must test it before reading
    // the rectangle.
    EXPECT_FALSE(NaturalLayout({500, 400}, {0, 0}).canvas.has_value());
    EXPECT_FALSE(FittedLayout({500, 400}, {640, 0}).canvas.has_value());
    // A picture wider than the client but within the margin scrolls by the
    // rest of the margin only.
    EXPECT_EQ(ScrollMaximum(490, 500), 10);
    // 400 + 20 - 500 is negative and is held at 0.
    EXPECT_EQ(ScrollMaximum(400, 500), 0);
}
