/*
 * Checks the arithmetic of the property grid and its panel in plain pixel numbers, without a
 * window: which zone and row a point hits, how far the column boundary can be dragged, when the
 * rows need scrolling and where the parts go once the selector is gone.
 */
#include "editing/PropertyGridGeometry.h"
#include "editing/PropertyPanelLayout.h"

#include <gtest/gtest.h>

TEST(PropertyGridGeometry, APressFindsItsZoneAndRow)
{
    // Columns of 50 and 100 beside the 15-pixel gutter: the name column ends
    // at 65, the value column at 165, its button zone starts at 135.
    CPropertyGridGeometry geometry;
    struct Case {
        int x, y;
        EGridZone zone;
        int row;
    };
    // Rows are 20 pixels high, so y 59 lies in row 2 and y 60 is below three rows. The name zone
    // reaches two pixels past its column, to 67, and the button zone has no right limit.
    const Case cases[] = {
        {5, 10, EGridZone::kGutter, 0},       {14, 59, EGridZone::kGutter, 2},
        {5, 60, EGridZone::kNone, -1},        {100, 60, EGridZone::kNone, -1}, // below the last row
        {100, -1, EGridZone::kNone, -1},      {15, 25, EGridZone::kName, 1},
        {67, 5, EGridZone::kName, 0},         {68, 5, EGridZone::kValueText, 0},
        {134, 45, EGridZone::kValueText, 2},  {135, 45, EGridZone::kValueButton, 2},
        {300, 5, EGridZone::kValueButton, 0},
    };
    for (const Case& c : cases) {
        CGridHit hit = geometry.HitTest(c.x, c.y, 3);
        EXPECT_EQ(hit.zone, c.zone) << c.x << "," << c.y;
        EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
    }
    EXPECT_EQ(geometry.HitTest(5, 5, 0).zone, EGridZone::kNone);

    // Each column gets half the width, 301 / 2 cut to 150. The button zone starts 30 pixels before
    // the value column ends: 15 + 150 + 150 - 30 = 285.
    geometry.SetClientWidth(301);
    EXPECT_EQ(geometry.GetNameWidth(), 150);
    EXPECT_EQ(geometry.GetValueWidth(), 150);
    EXPECT_EQ(geometry.HitTest(284, 5, 1).zone, EGridZone::kValueText);
    EXPECT_EQ(geometry.HitTest(285, 5, 1).zone, EGridZone::kValueButton);
    EXPECT_EQ(geometry.EditorRect(1), CRect(167, 22, 300, 40));
    EXPECT_EQ(geometry.ButtonRect(0), CRect(280, 0, 300, 20));
}

TEST(PropertyGridGeometry, TheBoundaryMovesOnlyWhileTheValueColumnKeepsMoreThan35Pixels)
{
    CPropertyGridGeometry geometry;
    // The boundary lies at 15 + 50 = 65 and can be caught two pixels to either side, from 63 to
    // 67. For three rows, y may run from -2 to 60.
    EXPECT_TRUE(geometry.IsOnBoundary(63, -2, 3));
    EXPECT_TRUE(geometry.IsOnBoundary(67, 60, 3));
    EXPECT_FALSE(geometry.IsOnBoundary(68, 10, 3));
    EXPECT_FALSE(geometry.IsOnBoundary(65, 61, 3));
    EXPECT_FALSE(geometry.IsOnBoundary(65, -3, 3));

    // The steps build on each other, and a refused one keeps the width before it. The name width
    // is x - 15: 129 gives 114 and leaves 36 for the value, while 130 would leave 35 and is
    // refused. On the left, 17 still gives 2 and 16 is refused.
    struct Step {
        int x;
        bool moved;
        int nameWidth;
    };
    // The two widths always add up to 150.
    const Step steps[] = {
        {100, true, 85}, {129, true, 114}, {130, false, 114}, {400, false, 114},
        {17, true, 2},   {16, false, 2},   {65, true, 50},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(geometry.DragBoundaryTo(step.x), step.moved) << step.x;
        EXPECT_EQ(geometry.GetNameWidth(), step.nameWidth) << step.x;
        EXPECT_EQ(geometry.GetNameWidth() + geometry.GetValueWidth(), 150) << step.x;
    }
}

TEST(PropertyPanelLayout, TheScrollerScrollsOnlyRowsThatDoNotFit)
{
    // 200 x 100 with a 15-pixel bar: 4 rows and 5 spare pixels fit.
    CPropertyScrollLayout fits = LayOutPropertyScroller(4, CSize(200, 100), 15);
    EXPECT_EQ(fits.range, 0);
    EXPECT_EQ(fits.grid, CRect(1, 1, 199, 99));
    // Five rows and the 5 spare pixels need 105, which is 5 more than the height; that excess is
    // the range. The bar takes 15 of the 200 pixels in width.
    CPropertyScrollLayout five = LayOutPropertyScroller(5, CSize(200, 100), 15);
    EXPECT_EQ(five.range, 5);
    EXPECT_EQ(five.grid, CRect(0, 0, 185, 105));
    EXPECT_EQ(LayOutPropertyScroller(0, CSize(200, 100), 15).range, 0);
}

TEST(PropertyPanelLayout, WithoutTheSelectorThePartsMoveUp)
{
    CPropertyPanelLayout now{CRect(4, 30, 26, 52), CRect(30, 30, 52, 52), CRect(0, 56, 200, 300),
                             CRect(0, 301, 200, 306), CRect(0, 307, 200, 380)};
    CPropertyPanelLayout moved = LayOutWithoutSelector(now, 4, 400);
    EXPECT_EQ(moved.sortByCategory, CRect(4, 6, 26, 28));
    EXPECT_EQ(moved.sortAlphabetically, CRect(30, 6, 52, 28));
    // The factor gives the height and not the lower edge: 0.7 * 400 = 280, and 30 + 280 = 310.
    EXPECT_EQ(moved.scroller, CRect(0, 30, 200, 310)); // 0.7 of 400
    // The splitter keeps its height of 5 and the gap of one pixel on both sides; the description
    // gets what remains, down to 399.
    EXPECT_EQ(moved.splitter, CRect(0, 311, 200, 316));
    EXPECT_EQ(moved.description, CRect(0, 317, 200, 399));
}
