/*
 * Drives splitter bars and the scroll helper on real windows and compares the distances they
 * report with the rectangles and positions that result. The fixture shows a frame with a pane
 * inside it, and the pane's notification handler appends each reported move to a list. The drag
 * helper feeds a press, a motion and a release straight to the bar, so a test can read the list
 * and the bar's rectangle right afterwards. The edge and scroll tests call their helpers directly
 * and use no notifications.
 */
#include "tests/support/GuiTestHelpers.h"

#include "services/WindowEdge.h"
#include "ui/Dialog.h"
#include "ui/FrameWnd.h"
#include "ui/ScrollBar.h"
#include "windows/shell/ScrollHelper.h"
#include "windows/shell/SplitterBar.h"
#include "windows/shell/WindowEdges.h"

#include <gtest/gtest.h>

#include <wx/window.h>

#include <vector>

namespace {

constexpr int kBarId = 1143;

// A pane with a splitter bar that records every move it reports.
class SplitterBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a pane
        // that has no window.
        ASSERT_TRUE(m_frame.Create("Splitter", nullptr, CRect(0, 0, 600, 400)));
        ASSERT_TRUE(m_pane.CreateChild(&m_frame, CRect(0, 0, 600, 400), 1000));
        m_frame.ShowWindow(SW_SHOW);
        // Only kBarId is listened to: a bar made with another id, such as kBarId + 1, adds nothing
        // to m_moves.
        m_pane.Commands().OnNotify(kBarId, SPN_MOVED,
                                   [this](const CNotifyInfo& info) { m_moves.push_back(info.item); });
        guitest::Pump(50);
    }

    // Presses at `from`, moves to `to` and releases there (bar coordinates).
    void Drag(CSplitterBar& bar, CPoint from, CPoint to)
    {
        Mouse(bar, wxEVT_LEFT_DOWN, from);
        Mouse(bar, wxEVT_MOTION, to);
        // Counted before the release, because the tracking lines exist only during the drag.
        m_childrenWhileDragging = m_pane.GetWx()->GetChildren().size();
        Mouse(bar, wxEVT_LEFT_UP, to);
    }
    static void Mouse(CSplitterBar& bar, wxEventType type, CPoint point)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(point.x, point.y));
        event.SetEventObject(bar.GetWx());
        // ProcessEvent runs the handlers before it returns, so no pumping is needed, and the point
        // may lie outside the bar since no real pointer is involved.
        bar.GetWx()->GetEventHandler()->ProcessEvent(event);
    }

    CFrameWnd m_frame;
    CWnd m_pane;
    std::vector<int> m_moves;
    size_t m_childrenWhileDragging = 0;
};

} // namespace

TEST_F(SplitterBar, ShapeFollowsTheRectangle)
{
    CSplitterBar vertical;
    ASSERT_TRUE(vertical.Create(WS_VISIBLE, CRect(200, 10, 260, 300), &m_pane, kBarId));
    EXPECT_EQ(vertical.GetOrientation(), CSplitterBar::kVertical);
    // The rectangle is 60 wide and 290 high; the bar keeps its left edge and cuts the width to 5.
    EXPECT_EQ(GetRectInParent(vertical), CRect(200, 10, 205, 300));
    CSplitterBar horizontal;
    ASSERT_TRUE(horizontal.Create(WS_VISIBLE, CRect(10, 100, 300, 120), &m_pane, kBarId + 1));
    EXPECT_EQ(horizontal.GetOrientation(), CSplitterBar::kHorizontal);
    EXPECT_EQ(GetRectInParent(horizontal), CRect(10, 100, 300, 105));
    // The centre of 100 to 105 is 102 in whole numbers, and without a SetRange call both limits
    // stay there.
    EXPECT_EQ(horizontal.GetTrack().Minimum(), 102);
    EXPECT_EQ(horizontal.GetTrack().Maximum(), 102);
}

TEST_F(SplitterBar, NewBarCannotMove)
{
    CSplitterBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, CRect(200, 10, 205, 300), &m_pane, kBarId));
    // Pulls 88 to the right; with no range the release still reports one move, of 0.
    Drag(bar, CPoint(2, 50), CPoint(90, 60));
    EXPECT_EQ(m_moves, std::vector<int>{0});
    EXPECT_EQ(GetRectInParent(bar), CRect(200, 10, 205, 300));
}

TEST_F(SplitterBar, DragIsClampedToTheRangeAndMovesTheBar)
{
    CSplitterBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, CRect(200, 10, 205, 300), &m_pane, kBarId));
    bar.SetRange(50, 30); // around the centre 202: 152 to 232
    const size_t children = m_pane.GetWx()->GetChildren().size();

    Drag(bar, CPoint(2, 50), CPoint(2 + 100, 50));
    EXPECT_EQ(m_childrenWhileDragging, children + 1) << "the tracking lines lie over the pane while dragging";
    EXPECT_EQ(m_pane.GetWx()->GetChildren().size(), children) << "and go when the drag ends";
    Drag(bar, CPoint(2, 50), CPoint(-15, 50));
    Drag(bar, CPoint(2, 50), CPoint(-500, 50));
    // The limits stay where SetRange put them while the bar moves: 202 + 100 stops at 232 (30),
    // 232 - 17 gives 215, and 215 - 502 stops at 152 (-63).
    EXPECT_EQ(m_moves, (std::vector<int>{30, -17, -63}));
    EXPECT_EQ(GetRectInParent(bar), CRect(150, 10, 155, 300)) << "at the minimum, 152";
    EXPECT_FALSE(bar.GetTrack().IsDragging());
}

TEST_F(SplitterBar, OwnerMovesThePanesEdges)
{
    CWnd left;
    CWnd right;
    ASSERT_TRUE(left.CreateChild(&m_pane, CRect(0, 0, 200, 300), 1001));
    ASSERT_TRUE(right.CreateChild(&m_pane, CRect(205, 0, 600, 300), 1002));
    // The distance counts outwards from the window: 30 on the right edge takes 200 to 230, while
    // -30 on a left edge moves it inwards, from 205 to 235.
    MoveWindowEdgeHorizontal(left, 30, EDGE_RIGHT);
    MoveWindowEdgeHorizontal(right, -30, EDGE_LEFT);
    EXPECT_EQ(GetRectInParent(left), CRect(0, 0, 230, 300));
    EXPECT_EQ(GetRectInParent(right), CRect(235, 0, 600, 300));
    MoveWindowEdgeVertical(left, 20, EDGE_BOTTOM);
    MoveWindowEdgeVertical(left, 20, EDGE_TOP);
    MoveWindowEdgeVertical(left, 20, EDGE_RIGHT); // not a vertical type
    EXPECT_EQ(GetRectInParent(left), CRect(0, -20, 230, 320));
}

TEST(ScrollHelper, ScrollsTheWindowAndSetsTheBar)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Scroll", nullptr, CRect(0, 0, 400, 300)));
    CControlTemplate scrollBar;
    scrollBar.id = 1200;
    scrollBar.kind = EControlKind::ScrollBar;
    scrollBar.rect = CRect(0, 180, 300, 196);
    CDialog dialog(CDialogTemplate{
        .id = 150, .caption = {}, .size = CSize(300, 200), .styles = {"child"}, .controls = {scrollBar}});
    ASSERT_TRUE(dialog.Create(&frame));
    CWnd view;
    ASSERT_TRUE(view.CreateChild(&dialog, CRect(0, 0, 280, 170), 1201, WS_VISIBLE | WS_VSCROLL));
    frame.ShowWindow(SW_SHOW);
    dialog.ShowWindow(SW_SHOW);
    guitest::Pump(50);

    view.SetScrollRange(SB_VERT, 0, 100);
    int position = 95;
    view.SetScrollPos(SB_VERT, position);
    // The result is old position minus new: the step from 95 stops at the maximum of 100, so 95 -
    // 100 = -5. The position variable is updated too.
    EXPECT_EQ(CScrollHelper::ScrollVertically(view, SB_PAGEDOWN, 0, nullptr, 10, position, 100), -5);
    EXPECT_EQ(position, 100);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 100);
    // Thumb 41 becomes 42, and 100 - 42 = 58.
    EXPECT_EQ(CScrollHelper::ScrollVertically(view, SB_THUMBTRACK, 41, nullptr, 10, position, 100), 58);
    EXPECT_EQ(position, 42) << "an odd thumb goes on to the next even position";
    EXPECT_EQ(CScrollHelper::ScrollVertically(view, SB_ENDSCROLL, 0, nullptr, 10, position, 100), 0);
    EXPECT_EQ(position, 42);

    auto* bar = dialog.GetControl<CScrollBar>(1200);
    ASSERT_NE(bar, nullptr);
    bar->SetScrollRange(0, 50);
    position = 0;
    // With a bar passed in, the new position goes to that control; the null used above means the
    // window's own scroll bar.
    EXPECT_EQ(CScrollHelper::ScrollHorizontally(view, SB_LINEDOWN, 0, bar, 4, position, 50), -4);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(bar->GetScrollPos(), 4);
    EXPECT_EQ(CScrollHelper::ScrollHorizontally(view, SB_LINEDOWN, 0, bar, 4, position, 0), 0) << "no range";
    EXPECT_EQ(position, 4);
    frame.DestroyWindow();
}
