#include "editing/SkinCanvasScroll.h"
#include "editing/SkinWindowResize.h"
#include "surface/CursorIds.h"

#include <gtest/gtest.h>

TEST(SkinCanvasScroll, TheRangeStartsAtZeroAndPositionsStayInIt)
{
    struct Case {
        int position;
        int window;
        int canvas;
        CSkinScrollFit fit;
    };
    const Case cases[] = {
        // The window and the margin fit: nothing to scroll.
        {0, 300, 400, {0, 0, 0}},
        // Shrunk to 40 pixels less than the canvas while scrolled to 30: the
        // range is 0 and the position comes back to 0, not to -1.
        {30, 360, 400, {0, 0, 30}},
        {30, 300, 400, {0, 0, 30}},
        // A position within the range stays where it is.
        {30, 500, 400, {140, 30, 0}},
        {140, 500, 400, {140, 140, 0}},
        // One beyond it comes back to the range's end.
        {200, 500, 400, {140, 140, 60}},
        {-5, 500, 400, {140, 0, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.window << " " << c.canvas);
        const CSkinScrollFit fit = FitSkinScroll(c.position, c.window, c.canvas);
        EXPECT_EQ(fit.range, c.fit.range);
        EXPECT_EQ(fit.position, c.fit.position);
        EXPECT_EQ(fit.scrolled, c.fit.scrolled);
    }
}

TEST(SkinCanvasScroll, EdgeStepsKeepTenPixelsAndScrollBackNoFurtherThanTheOrigin)
{
    struct Case {
        int start, end, delta, range, position;
        CSkinEdgeStep step;
    };
    const Case cases[] = {
        {0, 400, 25, 0, 0, {true, 425, 0}},
        {0, 400, -30, 0, 0, {true, 370, 0}},
        // A step that would leave 10 pixels or less is ignored.
        {0, 20, -10, 0, 0, {false, 20, 0}},
        {0, 20, -9, 0, 0, {true, 11, 0}},
        {-30, -15, -5, 100, 30, {false, -15, 0}},
        // Dragged back on a scrolled canvas: it scrolls back by the step...
        {-30, 470, -20, 110, 30, {true, 450, 20}},
        // ...but no further than its origin.
        {-30, 470, -50, 110, 30, {true, 420, 30}},
        {-30, 470, -50, 0, 30, {true, 420, 0}},
        {0, 400, -50, 110, 0, {true, 350, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.delta);
        const CSkinEdgeStep step = StepSkinWindowEdge(c.start, c.end, c.delta, c.range, c.position);
        EXPECT_EQ(step.resized, c.step.resized);
        EXPECT_EQ(step.end, c.step.end);
        EXPECT_EQ(step.scrolledBack, c.step.scrolledBack);
    }
}

TEST(SkinWindowResize, TheFirstMoveDecidesWhichEdgeIsDragged)
{
    const CRect window(10, 10, 410, 310);
    CSkinWindowResize resize;
    // Without a press nothing is dragged.
    EXPECT_FALSE(resize.OnMove(CPoint(420, 100), window, false).active);

    // Right of the window: the width, also once the pointer is below it.
    resize.Press(CPoint(415, 100));
    CSkinWindowResize::Move move = resize.OnMove(CPoint(420, 104), window, false);
    EXPECT_TRUE(move.active);
    EXPECT_TRUE(move.widthStep);
    EXPECT_FALSE(move.heightStep);
    EXPECT_EQ(move.dx, 5);
    EXPECT_EQ(move.dy, 4);
    move = resize.OnMove(CPoint(430, 330), window, false);
    EXPECT_TRUE(move.widthStep);
    EXPECT_FALSE(move.heightStep);
    EXPECT_EQ(move.dx, 10);
    resize.Release();
    EXPECT_FALSE(resize.OnMove(CPoint(440, 330), window, false).active);

    // Below it: the height.
    resize.Press(CPoint(100, 320));
    move = resize.OnMove(CPoint(100, 330), window, false);
    EXPECT_FALSE(move.widthStep);
    EXPECT_TRUE(move.heightStep);
    EXPECT_EQ(move.dy, 10);
    move = resize.OnMove(CPoint(500, 330), window, false);
    EXPECT_FALSE(move.widthStep);
    EXPECT_TRUE(move.heightStep);

    // Right of and below it: both.
    resize.Press(CPoint(420, 320));
    move = resize.OnMove(CPoint(425, 322), window, false);
    EXPECT_TRUE(move.widthStep);
    EXPECT_TRUE(move.heightStep);
    move = resize.OnMove(CPoint(100, 100), window, false);
    EXPECT_TRUE(move.widthStep);
    EXPECT_TRUE(move.heightStep);

    // A locked window is not resized, but the point is remembered.
    resize.Press(CPoint(420, 100));
    EXPECT_FALSE(resize.OnMove(CPoint(430, 100), window, true).active);
    move = resize.OnMove(CPoint(433, 100), window, false);
    EXPECT_EQ(move.dx, 3);

    // Over the window itself no edge is dragged.
    resize.Press(CPoint(100, 100));
    move = resize.OnMove(CPoint(110, 110), window, false);
    EXPECT_TRUE(move.active);
    EXPECT_FALSE(move.widthStep || move.heightStep);
}

TEST(SkinWindowResize, CursorsBesideTheWindowButNotOverTheScrollBars)
{
    const CRect window(100, 100, 500, 400);
    const CRect canvas(90, 90, 700, 600);
    const int bar = 15;
    struct Case {
        CPoint point;
        bool locked;
        int cursor;
    };
    const Case cases[] = {
        {CPoint(520, 420), false, IDCUR_SURFACE_SIZE_NWSE},
        {CPoint(520, 200), false, IDCUR_SURFACE_SIZE_WE},
        {CPoint(300, 420), false, IDCUR_SURFACE_SIZE_NS},
        {CPoint(300, 200), false, 0},
        {CPoint(520, 420), true, 0},
        // Over the vertical bar: below the window only.
        {CPoint(690, 420), false, IDCUR_SURFACE_SIZE_NS},
        // Over the horizontal bar: right of it only.
        {CPoint(520, 590), false, IDCUR_SURFACE_SIZE_WE},
        {CPoint(690, 590), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(SkinCanvasCursor(c.point, window, canvas, bar, c.locked), c.cursor);
    }
}
