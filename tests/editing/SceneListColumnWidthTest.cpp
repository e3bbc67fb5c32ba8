/*
 * Checks that the column is 50 wide plus 1.25 times the widest text measured, with the fraction
 * dropped: 203 gives 303.
 */
#include "editing/SceneListColumnWidth.h"

#include <gtest/gtest.h>

TEST(SceneListColumnWidth, FollowsTheWidestTextEverMeasured)
{
    CSceneListColumnWidth width;
    EXPECT_EQ(width.GetWidth(), 50);
    EXPECT_EQ(width.Measure(100), 175);
    EXPECT_EQ(width.Measure(101), 176); // 176.25 made whole
    EXPECT_EQ(width.Measure(40), 176);  // never narrower
    EXPECT_EQ(width.Measure(0), 176);
    EXPECT_EQ(width.Measure(203), 303); // 303.75
    EXPECT_EQ(width.GetWidth(), 303);
}
