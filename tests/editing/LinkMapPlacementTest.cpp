#include "editing/LinkMapPlacement.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LinkMapPlacement, ThirtyNodesOnACanvas400PixelsWideFillARowThenStartTheNext)
{
    CLinkMapPlacement placement;
    std::vector<CPoint> points;
    for (int i = 0; i < 30; ++i) {
        points.push_back(placement.Next(400));
    }
    // 20, 40, ... 340: the point after 340 is 360, and 360 + 50 passes 400.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(points[i], CPoint(20 + 20 * i, 20)) << i;
    }
    for (int i = 17; i < 30; ++i) {
        EXPECT_EQ(points[i], CPoint(20 + 20 * (i - 17), 40)) << i;
    }
}

TEST(LinkMapPlacement, TheRowEndsByTheWidthAtEachNodeAndNeverWithoutACanvas)
{
    CLinkMapPlacement placement;
    EXPECT_EQ(placement.Next(0), CPoint(20, 20));
    EXPECT_EQ(placement.Next(0), CPoint(40, 20));
    // The canvas narrowed since: the point after 60 is 80, and 80 + 50 > 129.
    EXPECT_EQ(placement.Next(129), CPoint(60, 20));
    EXPECT_EQ(placement.Next(129), CPoint(20, 40));
    // A successor exactly 50 pixels left of the edge still fits.
    EXPECT_EQ(placement.Next(110), CPoint(40, 40));
    EXPECT_EQ(placement.Next(110), CPoint(60, 40));
    EXPECT_EQ(placement.Next(110), CPoint(20, 60));
}
