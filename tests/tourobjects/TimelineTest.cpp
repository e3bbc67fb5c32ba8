/*
 * Pins down the geometry and naming rules of the timeline: how times map to columns, how frames
 * and the time cursor move, lock, snap and paste, and how keyframes and tracks get their numbers.
 * Objects are either added to the fixture's two drawings, which then own them, or built loose on
 * the stack. The naming tests depend on what those drawings hold, while the cursor tests read the
 * editor double's log of reported moves. Coordinates assume the fixture's step of 10 and rows of
 * 20.
 */
#include "TourTestSupport.h"

#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/TimeCursor.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

class TimelineTest : public CTimelineFixture {
protected:
    // A keyframe of time T in row i, as the page makes them.
    CPathFrame* AddFrame(int time, int row, const char* scene = "/tour/a.jpg")
    {
        auto frame = std::make_unique<CPathFrame>(PathTimeToX(time), row * GetPathRowHeight(), GetPathGridStep(),
                                                  GetPathRowHeight());
        frame->SetFileName(scene);
        return static_cast<CPathFrame*>(frames.Add(std::move(frame)));
    }
    CPathTrack* AddTrack(const char* name)
    {
        // The track's row is the number of tracks before it, so the order of the AddTrack calls
        // decides the rows.
        auto track = std::make_unique<CPathTrack>();
        track->SetBounds(0, paths.GetCount() * GetPathRowHeight(), 200, GetPathRowHeight());
        track->SetPathName(name);
        return static_cast<CPathTrack*>(paths.Add(std::move(track)));
    }
};

} // namespace

TEST_F(TimelineTest, GridPlacesTimesAndSnapsToTheNearestColumnWithHalvesGoingDown)
{
    EXPECT_EQ(PathTimeToX(1), 0);
    EXPECT_EQ(PathTimeToX(5), 40);
    EXPECT_EQ(PathXToTime(0), 1);
    // Times count from 1 and a column runs up to the next multiple of the step: 39 / 10 is 3,
    // which gives time 4, and 40 begins time 5.
    EXPECT_EQ(PathXToTime(39), 4);
    EXPECT_EQ(PathXToTime(40), 5);
    // 15 is halfway between 10 and 20 and goes down to 10, while 16 goes up to 20. Left of zero
    // the nearest column still wins, so -4 gives 0 and -6 gives -10.
    const std::pair<int, int> snaps[] = {{0, 0},   {4, 0},   {5, 0},  {6, 10},  {14, 10},
                                         {15, 10}, {16, 20}, {-4, 0}, {-6, -10}};
    for (auto [x, snapped] : snaps) {
        EXPECT_EQ(PathGridSnap(x), snapped) << x;
    }
    EXPECT_EQ(PathGridFloor(19), 10);
    EXPECT_EQ(PathRowFloor(39), 20);
    EXPECT_EQ(PathTimeLabel(30), "4s");

    SetPathGridStep(40);
    EXPECT_EQ(PathTimeToX(5), 160);
    // The same halfway rule at the wider step: 60 lies midway between 40 and 80 and falls to 40.
    EXPECT_EQ(PathGridSnap(60), 40);
    EXPECT_EQ(PathGridSnap(61), 80);
    SetPathGridStep(0); // refused: a column needs a width
    EXPECT_EQ(GetPathGridStep(), 40);
}

TEST_F(TimelineTest, FramesMoveAlongTimeOnlyAndSnapWhenDropped)
{
    CPathFrame* frame = AddFrame(3, 1); // x 20, y 20
    // A move shifts x freely, 20 to 15, and drops the vertical part. Only OnMoved snaps, and 15 is
    // a halfway point, so it falls to 10.
    frame->MoveBy(-5, 7);
    EXPECT_EQ(frame->GetX(), 15);
    EXPECT_EQ(frame->GetY(), 20);
    frame->OnMoved();
    EXPECT_EQ(frame->GetX(), 10);
    frame->MoveBy(6, 0);
    frame->OnMoved();
    EXPECT_EQ(frame->GetX(), 20);

    frame->MoveBy(-100, 0); // dragged left past the start: time 1
    EXPECT_EQ(frame->GetX(), 0);
    EXPECT_EQ(frame->GetTime(), 1);

    // Frames in row 0 do not move: time 4 stays at x 30.
    CPathFrame* automatic = AddFrame(4, 0);
    automatic->MoveBy(20, 0);
    EXPECT_EQ(automatic->GetX(), 30);

    // Handles and the arrow keys change only x, and never that of a locked frame.
    frame->SetBoundsChecked(50, 60, 70, 80);
    // Of the requested rectangle only the left edge 50 is taken; the top 20, width 10 and height
    // 20 remain.
    EXPECT_EQ(frame->GetBounds(), CRect(50, 20, 60, 40));
}

TEST_F(TimelineTest, ALockedFrameOrCursorKeepsItsPlaceEvenWhenMovedLeftOfTheStart)
{
    CPathFrame* frame = AddFrame(5, 2);
    frame->ToggleLock();
    // The lock has to win over the stop at the start of the timeline, or this move would put the
    // frame at x 0 instead of leaving it at 40.
    frame->MoveBy(-100, 0);
    EXPECT_EQ(frame->GetX(), 40);
    frame->MoveBy(10, 0);
    frame->SetBoundsChecked(0, 0, 1, 1);
    EXPECT_EQ(frame->GetX(), 40);

    CTimeCursor cursor(30, 0, 10, 1200);
    cursor.ToggleLock();
    cursor.MoveBy(-3, 0);
    cursor.MoveBy(57, 0);
    EXPECT_EQ(cursor.GetX(), 30);
    // A locked cursor also reports nothing to the editor.
    EXPECT_TRUE(editor.cursorMovedTo.empty());
}

TEST_F(TimelineTest, TheTimeCursorTakesItsArgumentAsThePlaceAndFallsToItsColumn)
{
    std::unique_ptr<CDrawObject> made = CTimeCursor(0, 0, 1, 1).CreateAt(0, 0);
    // A new cursor has its own fixed size, 10 by 1200, whatever the size of the object that made
    // it.
    EXPECT_EQ(made->GetBounds(), CRect(0, 0, 10, 1200));

    CTimeCursor cursor(0, 0, 10, 1200);
    // 19 is a position, not a distance, and it falls to its column at 10; the nearest column would
    // have been 20.
    cursor.MoveBy(19, 500);
    EXPECT_EQ(cursor.GetX(), 10);
    EXPECT_EQ(cursor.GetY(), 0);
    cursor.MoveBy(0, 0);
    EXPECT_EQ(cursor.GetX(), 0);
    // Only the move to 10 is in the log; the one to 0 changed the cursor without a report.
    EXPECT_EQ(editor.cursorMovedTo, (std::vector<int>{10}));
    // Setting bounds takes x as given, without the grid, so 37 stays 37, and y and size are kept.
    cursor.SetBoundsChecked(37, 5, 3, 3);
    EXPECT_EQ(cursor.GetBounds(), CRect(37, 0, 47, 1200));
}

TEST_F(TimelineTest, APastedFrameLandsOnTheGridWithTheViewButNoThumbnail)
{
    CPathFrame* frame = AddFrame(2, 1, "/tour/hall.jpg");
    frame->SetPan(-45.9f);
    frame->SetTilt(10.2f);
    frame->SetFov(60.7f);
    frame->SetDirection(false);
    frame->ToggleLock();
    std::unique_ptr<CDrawObject> pasted = frame->Duplicate(57, 45);
    auto* copy = static_cast<CPathFrame*>(pasted.get());
    // The paste point falls to the start of its cell: 57 to 50, though 60 is nearer, and 45 to the
    // row at 40.
    EXPECT_EQ(copy->GetBounds(), CRect(50, 40, 60, 60));
    EXPECT_EQ(copy->GetFileName(), "/tour/hall.jpg");
    EXPECT_EQ(copy->GetPan(), -45.0f);
    EXPECT_EQ(copy->GetTilt(), 10.0f);
    EXPECT_EQ(copy->GetFov(), 60.0f);
    EXPECT_FALSE(copy->GetDirection());
    EXPECT_FALSE(copy->IsLocked());
    EXPECT_FALSE(copy->IsThumbnailValid());
}

TEST_F(TimelineTest, KeyframesAreNamedByTheirPlaceInTheirRow)
{
    // Placed in row 1 at the first column, so the cursor would count as "Keyframe 1" if it were
    // taken for a frame.
    CTimeCursor* cursor = static_cast<CTimeCursor*>(frames.Add(std::make_unique<CTimeCursor>(0, 20, 10, 1200)));
    editor.timeCursor = cursor;
    CPathFrame* late = AddFrame(6, 1);
    CPathFrame* early = AddFrame(2, 1);
    CPathFrame* otherRow = AddFrame(1, 2);
    EXPECT_EQ(early->GetName(), "Keyframe 1");
    EXPECT_EQ(late->GetName(), "Keyframe 2");
    EXPECT_EQ(otherRow->GetName(), "Keyframe 1");

    // Names follow the current places and are not stored at creation: a frame at time 1 pushes the
    // others up by one.
    CPathFrame* inserted = AddFrame(1, 1);
    EXPECT_EQ(inserted->GetName(), "Keyframe 1");
    EXPECT_EQ(early->GetName(), "Keyframe 2");
    EXPECT_EQ(late->GetName(), "Keyframe 3");

    // Two frames at one time share the number of the first of them.
    CPathFrame* twin = AddFrame(6, 1);
    EXPECT_EQ(twin->GetName(), "Keyframe 3");
    // A frame not in the drawing and alone at its time has no place.
    CPathFrame loose(200, 20, 10, 20);
    EXPECT_EQ(loose.GetName(), "Keyframe 0");
}

TEST_F(TimelineTest, ANewTrackTakesOneMoreThanTheLargestNumberOfItsKind)
{
    AddTrack("Slide Show");
    AddTrack("Tour Path 1");
    AddTrack("Tour Path 4");
    AddTrack("Tour Path x"); // non-digits read as 0
    AddTrack("Garden walk");
    CPathTrack track;
    // The largest number, 4, decides, so the gap at 2 and 3 is not filled and the result is 5.
    track.AssignNumber();
    EXPECT_EQ(track.GetName(), "Tour Path 5");
    EXPECT_EQ(track.GetPathName(), "Tour Path 5");

    paths.RemoveAll();
    CPathTrack first;
    first.AssignNumber();
    EXPECT_EQ(first.GetName(), "Tour Path 1");
    EXPECT_TRUE(first.IsAutoPlay());
    EXPECT_TRUE(first.IsLoop());
    EXPECT_FALSE(first.IsDefaultPath());
}

TEST_F(TimelineTest, ViewAnglesAreStoredAsWholeDegreesTowardZero)
{
    CPathFrame frame(0, 20, 10, 20);
    // Fractions are cut, not rounded, and values beyond the int range stop at its limits. As a
    // float 2147483647 becomes 2147483648, on both sides of the comparison.
    const std::pair<float, float> cases[] = {
        {12.9f, 12.0f}, {-12.9f, -12.0f}, {0.5f, 0.0f}, {1e20f, 2147483647.0f}, {-1e20f, -2147483648.0f},
    };
    for (auto [given, stored] : cases) {
        frame.SetPan(given);
        EXPECT_EQ(frame.GetPan(), stored) << given;
    }
    // NaN has no whole part and is stored as 0.
    frame.SetFov(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(frame.GetFov(), 0.0f);
}
