/*
 * Checks how far a window exceeds the 800 by 569 layout and how rectangles grow or shift by that
 * excess. The fixture registers a window of adjustable size, which the rectangle functions consult
 * on each call.
 */
#include "layout/ExtraRoom.h"
#include "services/ApplicationServices.h"

#include <gtest/gtest.h>

namespace {

// A main window of a size the test sets.
class CSizedMainWindow : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return ExtraWidthOf(width); }
    int GetExtraHeight() const override { return ExtraHeightOf(height); }
    void SetStatusText(const CString&) override {}

    // The defaults are the largest size that still gives no extra room.
    int width = 800;
    int height = 569;
};

class ExtraRoom : public ::testing::Test {
protected:
    CSizedMainWindow window;
    // Declared after the window, so it is destroyed first and the registration ends while the
    // window still exists.
    CScopedMainWindowServices scope{window};
};

} // namespace

TEST(ExtraRoomArithmetic, RoomBeyondTheLayoutSize)
{
    struct Case {
        int size;
        int width;
        int height;
    };
    // The room is the size less 800 across or 569 down, never below zero: 1024 gives 224 and 455.
    const Case cases[] = {{0, 0, 0}, {569, 0, 0}, {570, 0, 1}, {800, 0, 231}, {801, 1, 232}, {1024, 224, 455}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExtraWidthOf(c.size), c.width) << c.size;
        EXPECT_EQ(ExtraHeightOf(c.size), c.height) << c.size;
    }
}

TEST(ExtraRoomArithmetic, NoMainWindowGivesNoRoom)
{
    // This test does not use the fixture, so no window is registered here.
    CRect rect(10, 20, 110, 220);
    GrowRectByExtraRoom(rect, true, true);
    ShiftRectByExtraRoom(rect, true, true);
    EXPECT_EQ(rect, CRect(10, 20, 110, 220));
}

TEST_F(ExtraRoom, LayoutSizeLeavesRectanglesAlone)
{
    CRect grown(10, 20, 110, 220);
    GrowRectByExtraRoom(grown, true, true);
    EXPECT_EQ(grown, CRect(10, 20, 110, 220));
    CRect shifted(10, 20, 110, 220);
    ShiftRectByExtraRoom(shifted, true, true);
    EXPECT_EQ(shifted, CRect(10, 20, 110, 220));
}

TEST_F(ExtraRoom, GrowAndShiftByTheRoomOfTheWindowNow)
{
    window.width = 1024;
    window.height = 768;
    struct Case {
        bool grow;
        bool horizontally;
        bool vertically;
        CRect expected;
    };
    // The room is 1024 - 800 = 224 by 768 - 569 = 199. Growing moves just the right and bottom
    // edges, 110 to 334 and 220 to 419; shifting moves the opposite edges too and keeps the size.
    const Case cases[] = {
        {true, true, true, CRect(10, 20, 334, 419)},    {true, true, false, CRect(10, 20, 334, 220)},
        {true, false, true, CRect(10, 20, 110, 419)},   {false, true, false, CRect(234, 20, 334, 220)},
        {false, false, true, CRect(10, 219, 110, 419)}, {false, true, true, CRect(234, 219, 334, 419)},
        {false, false, false, CRect(10, 20, 110, 220)},
    };
    for (const auto& c : cases) {
        CRect rect(10, 20, 110, 220);
        if (c.grow) {
            GrowRectByExtraRoom(rect, c.horizontally, c.vertically);
        } else {
            ShiftRectByExtraRoom(rect, c.horizontally, c.vertically);
        }
        EXPECT_EQ(rect, c.expected) << (c.grow ? "grow " : "shift ") << c.horizontally << c.vertically;
    }

    // The room is read at each call: a window that shrank gives less.
    window.width = 900;
    // 900 leaves a room of 100, so the right edge goes from 100 to 200.
    CRect rect(0, 0, 100, 100);
    GrowRectByExtraRoom(rect, true, false);
    EXPECT_EQ(rect.right, 200);
}
