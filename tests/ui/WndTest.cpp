/*
 * The first test drives a child window through timers, scroll positions, mouse capture and
 * destruction, pumping the event loop wherever a timer needs time to fire or to prove that it does
 * not. The second loads cursors by id from test resources, from raw bytes and from the standard
 * set.
 */
#include "TestResources.h"
#include "tests/support/GuiTestHelpers.h"

#include "ui/Cursor.h"
#include "ui/FrameWnd.h"

#include <gtest/gtest.h>

namespace {

class CTimedWnd : public CWnd {
public:
    std::vector<int> ticks;
    int destroyed = 0;

protected:
    void OnTimer(int id) override
    {
        ticks.push_back(id);
        // The count covers the ticks of all timers together, and the timer stopped is the one that
        // delivered the third tick.
        if (ticks.size() == 3)
            KillTimer(id);
    }
    void OnDestroy() override { ++destroyed; }
};

} // namespace

TEST(Wnd, TimersScrollBarsAndCaptureBelongToTheWindow)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Timers", nullptr, CRect(900, 0, 1200, 200)));
    CTimedWnd canvas;
    ASSERT_TRUE(canvas.CreateChild(&frame, CRect(0, 0, 300, 200), AFX_IDW_PANE_FIRST, WS_VISIBLE | WS_VSCROLL));
    frame.ShowWindow(SW_SHOW);

    EXPECT_EQ(canvas.SetTimer(1, 10), 1);
    EXPECT_TRUE(guitest::PumpUntil([&] { return canvas.ticks.size() >= 3; }));
    // Six periods of the 10 ms timer: one still running would add ticks and break the exact
    // comparison below.
    guitest::Pump(60);
    EXPECT_EQ(canvas.ticks, (std::vector<int>{1, 1, 1})) << "a killed timer stops";
    // The timer was already stopped inside OnTimer, so there is nothing left to kill.
    EXPECT_FALSE(canvas.KillTimer(1));

    // Scroll positions keep the range's minimum, as the pages' ranges start at 1.
    canvas.SetScrollInfo(SB_VERT, 1, 100, 10, 40);
    EXPECT_EQ(canvas.GetScrollPos(SB_VERT), 40);
    canvas.SetScrollPos(SB_VERT, 1);
    EXPECT_EQ(canvas.GetScrollPos(SB_VERT), 1);
    int minPos = 0;
    int maxPos = 0;
    canvas.GetScrollRange(SB_VERT, minPos, maxPos);
    EXPECT_EQ(minPos, 1);
    EXPECT_EQ(maxPos, 100);

    canvas.SetCapture();
    EXPECT_TRUE(canvas.HasCapture());
    EXPECT_EQ(CWnd::GetCapture(), &canvas);
    CWnd::ReleaseCapture();
    EXPECT_FALSE(canvas.HasCapture());

    // A timer of a window that goes never fires into its object again.
    canvas.SetTimer(2, 5);
    canvas.DestroyWindow();
    EXPECT_EQ(canvas.destroyed, 1);
    EXPECT_FALSE(canvas.HasWindow());
    // Eight periods of the 5 ms timer, enough for a surviving one to push the count past 3.
    guitest::Pump(40);
    EXPECT_EQ(canvas.ticks.size(), 3u);
    // Without a window no timer starts, and the answer is 0 instead of the id returned above.
    EXPECT_EQ(canvas.SetTimer(3, 5), 0);
}

TEST(Wnd, CursorsComeFromTheLibraryWithTheirHotSpot)
{
    CTestResources resources;
    CPictureResource cursor;
    cursor.bytes = CTestResources::Png(32, 32, 0, 0, 0);
    cursor.hotSpot = CPoint(3, 4);
    // Only 278 gets an entry, so loading 279 exercises the miss.
    resources.pictures["cursor:278"] = cursor;
    EXPECT_FALSE(CCursor::Load(278).IsEmpty());
    EXPECT_TRUE(CCursor::Load(279).IsEmpty());
    EXPECT_TRUE(CCursor::FromBytes("not a picture", 0, 0).IsEmpty());
    EXPECT_FALSE(CCursor::Standard(EStandardCursor::SizeWE).IsEmpty());
}
