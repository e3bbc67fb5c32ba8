/*
 * Checks rectangle arithmetic and the packing of colour components. Rectangles are half-open: the
 * left and top edges belong to them, the right and bottom edges do not.
 */
#include "base/Rect.h"
#include "base/Color.h"

#include <gtest/gtest.h>

TEST(CRect, EdgesAndArithmetic)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_TRUE(r.PtInRect({10, 20}));
    EXPECT_FALSE(r.PtInRect({30, 20}));
    EXPECT_FALSE(r.PtInRect({10, 60}));
    EXPECT_TRUE(r.PtInRect({29, 59}));

    CRect moved = r;
    moved.OffsetRect(-10, 5);
    EXPECT_EQ(moved, CRect(0, 25, 20, 65));
    CRect grown = r;
    grown.InflateRect(2, 3);
    EXPECT_EQ(grown, CRect(8, 17, 32, 63));

    CRect flipped(30, 60, 10, 20);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, r);

    struct Case {
        CRect a, b;
        bool overlaps;
        CRect intersection;
        CRect unionRect;
    };
    // Rectangles that merely touch at x = 10 do not overlap, yet their union spans both; one of
    // zero width adds nothing to the union.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {2, 2, 2, 8}, false, {0, 0, 0, 0}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        // Starts non-empty to show that IntersectRect clears it when nothing overlaps.
        CRect i(1, 1, 2, 2);
        EXPECT_EQ(i.IntersectRect(c.a, c.b), c.overlaps);
        EXPECT_EQ(i, c.intersection);
        CRect u;
        u.UnionRect(c.a, c.b);
        EXPECT_EQ(u, c.unionRect);
    }
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
}

TEST(Color, ComponentsRoundTrip)
{
    COLORREF c = RGB(0x12, 0x34, 0x56);
    // Red takes the lowest byte, so 0x12, 0x34 and 0x56 pack to 0x563412.
    EXPECT_EQ(c, 0x563412u);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
}
