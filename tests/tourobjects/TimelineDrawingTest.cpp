/*
 * Draws keyframes, the time cursor and path tracks onto small pixel canvases and checks single
 * pixels or areas. Draw is given just a device context, so a test sets the rest of the picture
 * beforehand in the fixture's frames, paths and editor: neighbouring frames, the selection, the
 * thumbnail provider and the visible area. Coordinates follow from the grid step and the row
 * height, which are 10 and 20 unless a test changes them.
 */
#include "TourTestSupport.h"

#include "gdi/SystemColors.h"
#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathThumbnailProvider.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/TimeCursor.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Paints every thumbnail green and counts the requests.
class CGreenThumbnails : public CPathThumbnailProvider {
public:
    // Notes the request before painting, so a test can tell a redraw that reused its thumbnail
    // from one that asked for a new one.
    CBitmap MakeThumbnail(const CPathFrame& frame, int width, int height) override
    {
        requests.push_back({frame.GetX(), width, height});
        CBitmap bitmap;
        bitmap.CreateBitmap(width, height);
        CDC dc(bitmap);
        CBrush green(RGB(0, 200, 0));
        dc.FillRect(CRect(0, 0, width, height), green);
        return bitmap;
    }
    struct Request {
        int x, width, height;
    };
    std::vector<Request> requests;
};

class TimelineDrawingTest : public CTimelineFixture {
protected:
    // Takes the size from the grid settings in force at the moment of the call, so a test that
    // wants other sizes must change them first.
    CPathFrame* AddFrame(int x, int y, const char* scene)
    {
        auto frame = std::make_unique<CPathFrame>(x, y, GetPathGridStep(), GetPathRowHeight());
        frame->SetFileName(scene);
        return static_cast<CPathFrame*>(frames.Add(std::move(frame)));
    }
};

} // namespace

TEST_F(TimelineDrawingTest, TheGapToTheNextFrameShowsWhetherTheSceneChanges)
{
    struct Case {
        const char* nextScene;
        COLORREF gap;
    };
    // COLORREF literals hold blue in the high byte and red in the low one: 0xFAFADA is red 218,
    // green 250, blue 250. The first case changes the scene, the second keeps it.
    const Case cases[] = {{"/tour/b.jpg", 0xFAFADA}, {"/tour/a.jpg", 0xF2E2DA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextScene);
        // The drawing outlives one round of the loop, so the frames of the previous case have to
        // go first.
        frames.RemoveAll();
        CPathFrame* first = AddFrame(0, 20, "/tour/a.jpg");
        AddFrame(30, 20, c.nextScene);
        // It lies at x 10, between the other two, so a search for the next frame that ignored rows
        // would stop at it.
        AddFrame(10, 40, "/tour/c.jpg"); // another row: no gap of its own to fill here
        CCanvasPixels canvas(80, 80);
        first->Draw(canvas.Dc());

        // The first box ends at x 10 and the next starts at 30. The fill covers 11 to 28 across
        // and 21 to 39 down, leaving a white margin at x 29 and at y 20.
        EXPECT_EQ(canvas.At(11, 21), c.gap);
        EXPECT_EQ(canvas.At(28, 39), c.gap);
        EXPECT_EQ(canvas.At(29, 25), kWhite);
        EXPECT_EQ(canvas.At(11, 20), kWhite);
        // The arrow at two thirds of the height: shaft and head.
        EXPECT_EQ(canvas.At(11, 32), kBlack);
        EXPECT_EQ(canvas.At(27, 32), kBlack);
        EXPECT_EQ(canvas.At(28, 32), c.gap);
        // The head's ends lie three pixels behind the tip at 27,32, and three above and below it.
        EXPECT_EQ(canvas.At(24, 29), kBlack);
        EXPECT_EQ(canvas.At(24, 35), kBlack);
        // The outline inside the box.
        EXPECT_EQ(canvas.At(3, 23), kBlack);
        EXPECT_EQ(canvas.At(7, 37), kBlack);
        EXPECT_EQ(canvas.At(8, 30), kWhite);
    }
}

TEST_F(TimelineDrawingTest, TheLastFrameOfARowDrawsOnlyItsOutlineInTheSelectionColourWhenSelected)
{
    CPathFrame* frame = AddFrame(20, 20, "/tour/a.jpg");
    editor.selectedFrames = {frame};
    CCanvasPixels canvas(60, 60);
    frame->Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(23, 23), CPathFrame::kSelectedOutlineColor);
    // To the right of the box, which ends at x 30, there is neither gap colour nor arrow, as no
    // later frame follows.
    EXPECT_EQ(canvas.At(31, 25), kWhite);
    EXPECT_EQ(canvas.At(40, 32), kWhite);
}

TEST_F(TimelineDrawingTest, ThumbnailsAreMadeOnlyWhenShownVisibleAndChanged)
{
    // Set before AddFrame, which reads both values for the frame's size.
    SetPathGridStep(40);
    SetPathRowHeight(40);
    CGreenThumbnails thumbnails;
    editor.thumbnails = &thumbnails;
    CPathFrame* frame = AddFrame(40, 40, "/tour/a.jpg");
    CCanvasPixels canvas(120, 120);

    frame->Draw(canvas.Dc());
    EXPECT_TRUE(thumbnails.requests.empty()); // thumbnails not shown

    SetPathEditorFlag(true);
    // Drawn twice on purpose: the second time nothing has changed, so the thumbnail is reused and
    // the count stays at one.
    frame->Draw(canvas.Dc());
    frame->Draw(canvas.Dc());
    ASSERT_EQ(thumbnails.requests.size(), 1u);
    // The outline runs three pixels inside the 40 pixel box, from 43 to 77. That leaves 44 to 76
    // for the picture, which is 33 pixels.
    EXPECT_EQ(thumbnails.requests[0].width, 33);
    EXPECT_EQ(thumbnails.requests[0].height, 33);
    EXPECT_EQ(canvas.At(44, 44), RGB(0, 200, 0));
    EXPECT_EQ(canvas.At(76, 76), RGB(0, 200, 0));
    EXPECT_EQ(canvas.At(77, 77), kBlack);

    frame->SetTilt(12);
    frame->Draw(canvas.Dc());
    EXPECT_EQ(thumbnails.requests.size(), 2u);

    // The frame starts at x 40, left of the visible edge, so even a changed tilt brings no new
    // request, although its box reaches to 80.
    editor.visibleLeft = 50;
    frame->SetTilt(13);
    frame->Draw(canvas.Dc());
    EXPECT_EQ(thumbnails.requests.size(), 2u);
}

TEST_F(TimelineDrawingTest, TheTimeCursorBoxesTheSelectedRowOrIsABarWhilePlaying)
{
    for (int row = 0; row < 3; ++row) {
        auto track = std::make_unique<CPathTrack>();
        track->SetBounds(0, row * 20, 100, 20);
        paths.Add(std::move(track));
    }
    editor.selectedPath = paths.GetAt(1); // y 20
    // A height of 1200 is far more than the rows need; the line drawn below still ends with the
    // last row at y 60. The cursor covers x 10 to 20, so its line runs at 15.
    CTimeCursor cursor(10, 0, 10, 1200);
    {
        CCanvasPixels canvas(40, 80);
        cursor.Draw(canvas.Dc());
        const COLORREF red = CTimeCursor::kLineColor;
        EXPECT_EQ(canvas.At(15, 0), red);
        EXPECT_EQ(canvas.At(15, 20), red);
        // The box surrounds the selected row, y 20 to 40, and is hollow; the line stops at its top
        // and goes on beneath it.
        EXPECT_EQ(canvas.At(11, 21), red);
        EXPECT_EQ(canvas.At(19, 39), red);
        EXPECT_EQ(canvas.At(15, 30), kWhite);
        EXPECT_EQ(canvas.At(20, 30), kWhite);
        EXPECT_EQ(canvas.At(15, 41), red);
        EXPECT_EQ(canvas.At(15, 59), red);
        EXPECT_EQ(canvas.At(15, 60), kWhite); // three rows long
    }
    cursor.SetFilled(true);
    editor.screenHeight = 70; // longer than the rows
    {
        CCanvasPixels canvas(40, 80);
        cursor.Draw(canvas.Dc());
        // The bar is two pixels wide, at x 13 and 14, and takes its length from the editor's
        // screen height instead of the 60 pixels of the rows.
        EXPECT_EQ(canvas.At(13, 0), kBlack);
        EXPECT_EQ(canvas.At(14, 69), kBlack);
        EXPECT_EQ(canvas.At(15, 30), kWhite);
        EXPECT_EQ(canvas.At(12, 30), kWhite);
        EXPECT_EQ(canvas.At(13, 70), kWhite);
    }
}

TEST_F(TimelineDrawingTest, ATrackShowsItsSelectionLineAndIcons)
{
    auto* track = static_cast<CPathTrack*>(paths.Add(std::make_unique<CPathTrack>()));
    track->SetBounds(0, 0, 120, 20);
    track->SetPathName("Slide Show");
    track->SetDefaultPath(true);
    const COLORREF gold = RGB(240, 190, 40);
    // One matching pixel in the area is enough, so the checks depend on where an icon lies and not
    // on its exact shape. Right and bottom are excluded.
    auto hasColour = [](CCanvasPixels& canvas, CRect area, COLORREF colour) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (canvas.At(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    {
        CCanvasPixels canvas(130, 30);
        track->Draw(canvas.Dc());
        EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(canvas.At(60, 19), CPathTrack::kBottomLineColor);
        EXPECT_TRUE(hasColour(canvas, CRect(104, 3, 118, 17), gold)); // the default-path star
        // Searching the rest of the track as well shows that the star's colour appears nowhere to
        // the left of its place.
        EXPECT_FALSE(hasColour(canvas, CRect(0, 0, 104, 20), gold));
        EXPECT_TRUE(hasColour(canvas, CRect(20, 3, 100, 17), RGB(90, 160, 80))); // the automatic path's mark
    }
    editor.selectedPath = track;
    {
        CCanvasPixels canvas(130, 30);
        track->Draw(canvas.Dc());
        // Selection swaps the button-face background for black, and the name is then drawn in
        // white; the star keeps its colour.
        EXPECT_EQ(canvas.At(1, 1), kBlack);
        EXPECT_TRUE(hasColour(canvas, CRect(2, 2, 100, 18), kWhite)); // the name
        EXPECT_TRUE(hasColour(canvas, CRect(104, 3, 118, 17), gold));
    }
}
