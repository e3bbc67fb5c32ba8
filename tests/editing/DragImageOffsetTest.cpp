/*
 * Checks the offset at which a picture larger than its pane is shown while the mouse drags it.
 * Press notes a point, Drag moves the offset against the pointer's movement and limits it, and
 * Release ends the drag but keeps the offset.
 */
#include "editing/DragImageOffset.h"

#include <gtest/gtest.h>

namespace {

struct DragCase {
    const char* what;
    CSize picture;
    CSize pane;
    CPoint start;  // offset before the drag
    CPoint press;  // where the button went down
    CPoint to;     // where the pointer moved
    CPoint offset; // offset afterwards
};

} // namespace

TEST(DragImageOffset, DraggingFollowsThePointerWithinThePicture)
{
    const CSize big(400, 300);
    const CSize pane(100, 80);
    // On each axis the offset becomes start + press - to, held between 0 and picture - pane, here
    // 300 and 220. The first case gives 0 + 50 - 20 = 30, the third 10 + 50 - 90 = -30, held at 0.
    // A picture smaller than the pane stays at 0.
    const DragCase cases[] = {
        {"left and up", big, pane, {0, 0}, {50, 50}, {20, 40}, {30, 10}},
        {"right and down from an offset", big, pane, {30, 10}, {20, 40}, {35, 45}, {15, 5}},
        {"past the left edge", big, pane, {10, 10}, {50, 50}, {90, 55}, {0, 5}},
        {"past the right and bottom edges", big, pane, {250, 200}, {90, 70}, {0, 0}, {300, 220}},
        {"a smaller picture", CSize(60, 40), pane, {0, 0}, {50, 50}, {0, 0}, {0, 0}},
        {"a smaller picture the other way", CSize(60, 40), pane, {0, 0}, {50, 50}, {99, 79}, {0, 0}},
        {"wider than the pane only", CSize(150, 40), pane, {0, 0}, {50, 50}, {0, 0}, {50, 0}},
        {"a pane of the picture's size", CSize(100, 80), pane, {0, 0}, {50, 50}, {10, 10}, {0, 0}},
    };
    for (const DragCase& c : cases) {
        CDragImageOffset drag;
        drag.SetOffset(c.start);
        drag.Press(c.press);
        // Drag returns true while the button is down, even where the limits leave the offset
        // unchanged.
        EXPECT_TRUE(drag.Drag(c.to, c.picture, c.pane)) << c.what;
        EXPECT_EQ(drag.GetOffset().x, c.offset.x) << c.what;
        EXPECT_EQ(drag.GetOffset().y, c.offset.y) << c.what;
    }
}

TEST(DragImageOffset, StepsAddUpFromTheLastPointAndStopAtRelease)
{
    CDragImageOffset drag;
    const CSize picture(400, 300);
    const CSize pane(100, 100);
    EXPECT_FALSE(drag.Drag({10, 10}, picture, pane)); // no button down
    EXPECT_EQ(drag.GetOffset().x, 0);

    drag.Press({80, 80});
    EXPECT_TRUE(drag.IsDragging());
    drag.Drag({70, 75}, picture, pane);
    drag.Drag({60, 70}, picture, pane);
    // Each step counts from the point before it: 80 to 70 and 70 to 60 add 10 each.
    EXPECT_EQ(drag.GetOffset().x, 20);
    EXPECT_EQ(drag.GetOffset().y, 10);
    // Limited on the way: the way back starts from the limit, not from
    // where the pointer went.
    drag.Drag({200, 70}, picture, pane);
    EXPECT_EQ(drag.GetOffset().x, 0);
    drag.Drag({190, 70}, picture, pane);
    // The limited offset 0 plus 200 - 190. Keeping the unlimited -120 would still show 0 here.
    EXPECT_EQ(drag.GetOffset().x, 10);

    drag.Release();
    EXPECT_FALSE(drag.Drag({0, 0}, picture, pane));
    EXPECT_EQ(drag.GetOffset().x, 10);
    EXPECT_EQ(drag.GetOffset().y, 10);

    // Release kept the offset at (10, 10); only Reset takes it back to zero.
    drag.Reset();
    EXPECT_EQ(drag.GetOffset().x, 0);
    EXPECT_FALSE(drag.IsDragging());
}
