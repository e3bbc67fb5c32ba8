/*
 * Checks the arithmetic behind scrolling and splitter dragging on plain numbers, without a window.
 * ComputeScrollStep is driven by a table, while CSplitterTrack is taken through SetRange, Press,
 * Move and Release in that order.
 */
#include "services/ScrollStep.h"
#include "services/SplitterTrack.h"

#include <gtest/gtest.h>

TEST(ScrollStep, ActionsTable)
{
    struct Case {
        int code, thumb, step, position, range;
        int expectedPosition, expectedScrolled;
        bool changed;
    };
    // The scrolled value is old position minus new: a thumb at 41 becomes 42, and 20 - 42 gives
    // -22. Results stay within 0 and the range, so a line up from 5 stops at 0 and reports 5, not
    // 10. A page is two steps here (50 to 30).
    const Case cases[] = {
        {SCROLL_LINEDOWN, 0, 10, 20, 100, 30, -10, true},
        {SCROLL_LINEUP, 0, 10, 20, 100, 10, 10, true},
        {SCROLL_LINEUP, 0, 10, 5, 100, 0, 5, true},
        {SCROLL_PAGEDOWN, 0, 10, 95, 100, 100, -5, true},
        {SCROLL_PAGEUP, 0, 10, 50, 100, 30, 20, true},
        {SCROLL_THUMBTRACK, 41, 10, 20, 100, 42, -22, true}, // odd thumb rounds up to even
        {SCROLL_THUMBPOSITION, 40, 10, 20, 100, 40, -20, true},
        {SCROLL_THUMBTRACK, 250, 10, 20, 100, 100, -80, true},
        {6, 0, 10, 20, 100, 20, 0, false},
        {SCROLL_LINEDOWN, 0, 10, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        CScrollStep s = ComputeScrollStep(c.code, c.thumb, c.step, c.position, c.range);
        EXPECT_EQ(s.position, c.expectedPosition) << "code " << c.code << " at " << c.position;
        EXPECT_EQ(s.scrolled, c.expectedScrolled) << "code " << c.code << " at " << c.position;
        EXPECT_EQ(s.changed, c.changed);
    }
}

TEST(SplitterTrack, ClampAndDelta)
{
    CSplitterTrack fixed;
    fixed.SetRange(0, 0, 200); // as a new bar is set up
    fixed.Press(200);
    fixed.Move(350);
    EXPECT_EQ(fixed.Current(), 200);
    EXPECT_EQ(fixed.Release(), 0);

    CSplitterTrack bar;
    // The limits are distances from the third value: 200 - 50 = 150 and 200 + 100 = 300.
    bar.SetRange(50, 100, 200);
    EXPECT_EQ(bar.Minimum(), 150);
    EXPECT_EQ(bar.Maximum(), 300);
    bar.Press(200);
    EXPECT_TRUE(bar.IsDragging());
    EXPECT_EQ(bar.Move(260), 260);
    EXPECT_EQ(bar.Move(999), 300);
    EXPECT_EQ(bar.Release(), 100);
    EXPECT_FALSE(bar.IsDragging());
    // The range outlives a release: 10 is held at 150, and 150 - 200 gives -50.
    bar.Press(200);
    bar.Move(10);
    EXPECT_EQ(bar.Release(), -50);
}
