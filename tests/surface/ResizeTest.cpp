#include "SurfaceDoubles.h"

#include "surface/ResizeHandle.h"

#include <gtest/gtest.h>

namespace {

// The centre of grip k of the object.
CPoint GripCentre(const CDrawObject& object, int k)
{
    const CResizeHandle& handle = object.GetHandle(k);
    return {handle.GetLeft() + 3, handle.GetTop() + 3};
}

} // namespace

TEST(ResizeHandles, GripsLieTwoPixelsOffTheBounds)
{
    CTestObject object(100, 50, 41, 21);
    const CPoint expected[] = {
        {117, 73}, {143, 57}, {92, 73}, {143, 73}, {92, 57}, {92, 42}, {143, 42}, {117, 42},
    };
    for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
        const CResizeHandle& handle = object.GetHandle(k);
        EXPECT_EQ(CPoint(handle.GetLeft(), handle.GetTop()), expected[k]) << "handle " << k;
    }
}

TEST(ResizeHandles, BorderPixelsOfAGripDoNotHit)
{
    CTestObject object(100, 50, 40, 20);
    const CResizeHandle& right = object.GetHandle(1); // 142..148, 57..63
    EXPECT_TRUE(right.HitTest(143, 58));
    EXPECT_TRUE(right.HitTest(147, 62));
    EXPECT_FALSE(right.HitTest(142, 60));
    EXPECT_FALSE(right.HitTest(148, 60));
    EXPECT_FALSE(right.HitTest(145, 57));
    EXPECT_FALSE(right.HitTest(145, 63));
}

class Resize : public ::testing::Test {
protected:
    Resize()
    {
        object = rig.Add(100, 100, 40, 30);
        rig.surface.Select(object);
    }

    // A drag that starts on grip k and moves by (dx, dy) in steps of one
    // pixel in x, then in y.
    void DragGrip(int k, int dx, int dy)
    {
        CPoint p = GripCentre(*object, k);
        rig.surface.LButtonDown(p.x, p.y);
        for (int i = 1; i <= std::abs(dx); ++i) {
            rig.surface.Drag(p.x + (dx > 0 ? i : -i), p.y);
        }
        for (int i = 1; i <= std::abs(dy); ++i) {
            rig.surface.Drag(p.x + dx, p.y + (dy > 0 ? i : -i));
        }
        rig.surface.LButtonUp(p.x + dx, p.y + dy);
    }

    CSurfaceRig rig;
    CTestObject* object;
};

TEST_F(Resize, EachGripMovesItsEdges)
{
    struct Case {
        int handle;
        CRect bounds;
    };
    const Case cases[] = {
        {0, CRect(100, 100, 140, 137)}, {1, CRect(100, 100, 145, 130)}, {2, CRect(105, 100, 140, 137)},
        {3, CRect(100, 100, 145, 137)}, {4, CRect(105, 100, 140, 130)}, {5, CRect(105, 107, 140, 130)},
        {6, CRect(100, 107, 145, 130)}, {7, CRect(100, 107, 140, 130)},
    };
    for (const Case& c : cases) {
        object->SetBounds(100, 100, 40, 30);
        DragGrip(c.handle, 5, 7);
        EXPECT_EQ(object->GetBounds(), c.bounds) << "handle " << c.handle;
        EXPECT_EQ(rig.surface.GetTool(), &rig.tool) << "handle " << c.handle;
        EXPECT_EQ(object->moved, 0) << "handle " << c.handle;
    }
}

TEST_F(Resize, LeftEdgeStopsAtTheRightEdgeOfThePress)
{
    CPoint p = GripCentre(*object, 4);
    rig.surface.LButtonDown(p.x, p.y);
    rig.surface.Drag(p.x + 1, p.y);
    rig.surface.Drag(p.x + 39, p.y); // right edge at the press: 140
    EXPECT_EQ(object->GetBounds(), CRect(139, 100, 140, 130));
    rig.surface.Drag(p.x + 60, p.y); // would pass it: the step is dropped
    EXPECT_EQ(object->GetBounds(), CRect(139, 100, 140, 130));
    rig.surface.Drag(p.x + 50, p.y); // back again: the edge moves by the step
    EXPECT_EQ(object->GetBounds(), CRect(129, 100, 140, 130));
    rig.surface.LButtonUp(p.x + 50, p.y);
}

TEST_F(Resize, CornerStepIsDroppedWholeWhenOneEdgeWouldPass)
{
    CPoint p = GripCentre(*object, 5);
    rig.surface.LButtonDown(p.x, p.y);
    rig.surface.Drag(p.x + 1, p.y);
    rig.surface.Drag(p.x + 5, p.y + 40); // the top would pass the bottom
    EXPECT_EQ(object->GetBounds(), CRect(100, 100, 140, 130));
    rig.surface.LButtonUp(p.x + 5, p.y + 40);
}

TEST_F(Resize, BottomAboveTheTopLeavesHeightZero)
{
    DragGrip(0, 0, -45);
    EXPECT_EQ(object->GetHeight(), 0);
    EXPECT_EQ(object->GetY(), 100);
}

TEST_F(Resize, LockedOwnerKeepsItsSizeWhileTheGripIsDragged)
{
    object->ToggleLock();
    CPoint p = GripCentre(*object, 3);
    rig.surface.LButtonDown(p.x, p.y);
    rig.surface.Drag(p.x + 1, p.y + 1);
    EXPECT_EQ(rig.surface.GetTool(), &object->GetHandle(3)); // handed over all the same
    rig.surface.Drag(p.x + 10, p.y + 10);
    rig.surface.LButtonUp(p.x + 10, p.y + 10);
    EXPECT_EQ(object->GetBounds(), CRect(100, 100, 140, 130));
    EXPECT_GE(object->boundsChanged, 2);
}

TEST_F(Resize, ReleaseShowsTheNewSizeAndGivesTheToolBack)
{
    int filled = object->filled;
    DragGrip(1, 3, 0);
    EXPECT_EQ(object->filled, filled + 1);
    EXPECT_EQ(rig.surface.GetTool(), &rig.tool);
    EXPECT_FALSE(object->GetHandle(1).IsActive());
}

TEST_F(Resize, MovedFlagSurvivesTheHandOverUntilTheNextRelease)
{
    struct CMoveCountingTool : CSelectTool {
        void OnAfterMove() override { ++afterMoves; }
        int afterMoves = 0;
    } tool;
    rig.surface.SetTool(&tool);
    DragGrip(1, 3, 0);
    EXPECT_EQ(tool.afterMoves, 0);
    EXPECT_EQ(object->moved, 0);
    rig.surface.LButtonDown(120, 115);
    rig.surface.LButtonUp(120, 115); // the next release of the select tool
    EXPECT_EQ(tool.afterMoves, 1);
    EXPECT_EQ(object->moved, 1);
}

TEST_F(Resize, EveryHandleOfEverySelectedObjectRecordsThePress)
{
    // The second object's right grip lies under the press; the first's
    // handles get the press too and save their owner's bounds.
    CTestObject* other = rig.Add(200, 100, 20, 20);
    rig.surface.Select(other);
    CPoint p = GripCentre(*other, 1);
    rig.surface.LButtonDown(p.x, p.y);
    rig.surface.Drag(p.x + 1, p.y); // the hand-over step
    rig.surface.Drag(p.x + 4, p.y);
    rig.surface.LButtonUp(p.x + 4, p.y);
    EXPECT_EQ(other->GetBounds(), CRect(200, 100, 224, 120));
    EXPECT_EQ(object->GetBounds(), CRect(100, 100, 140, 130));

    // The first object's left handle now stops at the right edge it saved.
    CPoint q = GripCentre(*object, 4);
    rig.surface.LButtonDown(q.x, q.y);
    object->SetBounds(100, 100, 10, 30); // shrunk after the press
    rig.surface.Drag(q.x + 1, q.y);
    rig.surface.Drag(q.x + 35, q.y); // left of the saved right edge 140
    EXPECT_EQ(object->GetX(), 135);
    rig.surface.LButtonUp(q.x + 35, q.y);
}

TEST_F(Resize, HandlesDisabledMovesInsteadOfResizing)
{
    rig.tool.SetHandlesEnabled(false);
    CPoint p = GripCentre(*object, 1);
    rig.DragAlong({p, {p.x + 5, p.y}});
    EXPECT_EQ(object->GetBounds(), CRect(100, 100, 140, 130)); // the press missed the body
    rig.surface.Select(object);
    rig.DragAlong({{110, 110}, {115, 110}});
    EXPECT_EQ(object->GetBounds(), CRect(105, 100, 145, 130));
}
