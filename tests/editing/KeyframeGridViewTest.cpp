#include "tests/editing/TimelineTestSupport.h"

#include "gdi/DC.h"

using namespace timelinetest;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

class KeyframeGridView : public TimelineRig {
protected:
    // The canvas rendered as its window shows it, into a bitmap of the
    // visible part at the horizontal offset.
    CDC Render(int offset)
    {
        m_bitmap.CreateBitmap(windows.visible.cx + 100, 100);
        CDC dc(m_bitmap);
        dc.SetViewportOrg(-offset, 0);
        frameView.Render(dc);
        return dc;
    }

private:
    CBitmap m_bitmap;
};

} // namespace

TEST_F(KeyframeGridView, ShadesEveryFifthSecondAndLinesTheRows)
{
    AddPath();
    AddPath();
    CDC dc = Render(0);
    const COLORREF shade = CKeyframeGridView::kShadeColor;
    const COLORREF line = CKeyframeGridView::kLineColor;
    // Seconds 5 and 10: x 41 to 49 and 91 to 99, over the three rows.
    for (int x : {41, 49, 91, 99}) {
        EXPECT_EQ(dc.GetPixel(x, 10), shade) << x;
        EXPECT_EQ(dc.GetPixel(x, 59), shade) << x;
        EXPECT_EQ(dc.GetPixel(x, 61), kWhite) << x;
    }
    for (int x : {39, 51, 89}) {
        EXPECT_EQ(dc.GetPixel(x, 10), kWhite) << x;
    }
    // A column line every second, a row line at 0, 20, 40 and 60.
    for (int x : {10, 40, 50, 100}) {
        EXPECT_EQ(dc.GetPixel(x, 30), line) << x;
    }
    for (int y : {0, 20, 40, 60}) {
        EXPECT_EQ(dc.GetPixel(13, y), line) << y;
    }
    EXPECT_EQ(dc.GetPixel(13, 80), kWhite);
    // The time cursor at 0, drawn last: its line down to the box around
    // the selected (last) path's row, over the row lines.
    EXPECT_EQ(dc.GetPixel(5, 20), CTimeCursor::kLineColor);
    EXPECT_EQ(dc.GetPixel(1, 45), CTimeCursor::kLineColor);
}

TEST_F(KeyframeGridView, DrawsOnlyTheVisibleBand)
{
    AddPath();
    timeline.EnsureTimelineWidth(990);   // 2000 wide, 1700 to scroll
    timeline.ScrollHorizontally(4, 600); // to x 600
    ASSERT_EQ(timeline.GetHorizontalOffset(), 600);
    EXPECT_EQ(timeline.GetVisibleLeft(), 550);
    EXPECT_EQ(timeline.GetVisibleRight(), 900);
    CDC dc = Render(600);
    EXPECT_EQ(dc.GetPixel(641, 10), CKeyframeGridView::kShadeColor); // second 65
    EXPECT_EQ(dc.GetPixel(651, 10), kWhite);
    // Past the band nothing is drawn: the bitmap keeps its black.
    EXPECT_EQ(dc.GetPixel(941, 10), 0u);
    EXPECT_EQ(dc.GetPixel(905, 30), 0u);
}
