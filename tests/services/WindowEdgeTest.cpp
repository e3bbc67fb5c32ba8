/*
 * Checks that a positive distance grows the rectangle at the chosen edge and a negative one
 * shrinks it, while an unknown edge type changes nothing.
 */
#include "services/WindowEdge.h"

#include <gtest/gtest.h>

TEST(WindowEdge, EachTypeMovesOneEdge)
{
    const CRect pane(100, 50, 300, 250);
    EXPECT_EQ(MoveRectEdge(pane, 20, EDGE_RIGHT), CRect(100, 50, 320, 250));
    EXPECT_EQ(MoveRectEdge(pane, -20, EDGE_LEFT), CRect(120, 50, 300, 250)) << "the pane right of a bar moved right";
    EXPECT_EQ(MoveRectEdge(pane, 20, EDGE_BOTTOM), CRect(100, 50, 300, 270));
    EXPECT_EQ(MoveRectEdge(pane, 20, EDGE_TOP), CRect(100, 30, 300, 250));
    EXPECT_EQ(MoveRectEdge(pane, 20, 7), pane);
}
