/*
 * Drives the tour-path timeline the way its page does, through commands, mouse presses on the two
 * canvases and play positions, and then reads the drawings, the selections and what the window
 * double recorded. Keyframes and paths are tied by geometry: a keyframe belongs to the path whose
 * row has its y, and its x gives its time. At the first scale a cell is 10 wide and 20 high and
 * times count from 1, so x 30 is time 4. Row 0 belongs to the automatic path, and added paths
 * follow at y 20, 40 and 60.
 */
#include "tests/editing/TimelineTestSupport.h"

#include "editing/PlayPositionReport.h"
#include "editing/TimelineIds.h"
#include "editing/TimelineMenus.h"
#include "editing/TimelineScale.h"
#include "services/ScrollStep.h"
#include "surface/CanvasCommandIds.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/TourStringIds.h"
#include "tourobjects/TruncatedInt.h"

using namespace timelinetest;

namespace {

class TourPathTimeline : public TimelineRig {
protected:
    // Shows a scene in the path viewer, as the scene list pane does, so
    // that a new keyframe takes it.
    void ShowSceneOfFile()
    {
        // Uses a real picture from the test data, since the viewer has to show it before a
        // keyframe can take its view.
        const std::string picture = std::string(QM_TEST_DATA_DIR) + "/imaging/sphere.png";
        AddScene(picture.c_str()).initialPan = 30;
        timeline.ShowSceneInViewer(picture.c_str());
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(pathViewer.GetImagePath(), picture.c_str());
    }
    // Takes an x and not a time.
    void MoveCursorTo(int x) { timeline.PlaceTimeCursor(x); }
    CTimeCursor& Cursor() { return *timeline.GetCursor(); }
};

} // namespace

TEST_F(TourPathTimeline, StartsWithTheCursorAndTheSelectedAutomaticPath)
{
    // The time cursor is an object of the keyframe drawing, so a drawing without keyframes has a
    // count of 1.
    ASSERT_EQ(project.GetKeyframeDrawing().GetCount(), 1);
    EXPECT_EQ(project.GetKeyframeDrawing().GetAt(0), timeline.GetTimeCursor());
    ASSERT_EQ(project.GetPathDrawing().GetCount(), 1);
    CPathTrack* automatic = timeline.GetAutomaticPath();
    EXPECT_EQ(automatic->GetPathName(), LoadResString(IDS_SPECIAL_PATH));
    EXPECT_TRUE(automatic->IsDefaultPath());
    EXPECT_TRUE(automatic->IsLocked());
    EXPECT_EQ(automatic->GetBounds(), CRect(0, 0, 999, 20));
    EXPECT_EQ(timeline.GetSelectedPath(), automatic);
    EXPECT_EQ(frameCanvas.width, 1000);
    EXPECT_EQ(windows.rulerWidth, 1000);
    // The cursor stands at x 0, which already reads as second 1.
    EXPECT_EQ(windows.timeText, "1s");
    EXPECT_EQ(windows.objectList, std::vector<std::string>{"Slide Show"});
    // The automatic path is no path to edit.
    EXPECT_EQ(windows.buttons, CTimelineButtonStates{});
}

TEST_F(TourPathTimeline, AutomaticPathHoldsTwoKeyframesPerSceneAtFixedGaps)
{
    AddScene("/tour/hall.jpg");
    AddScene("/tour/plan.jpg", EProjectionKind::Flat).initialPan = 12;
    CSceneRecord& limited = AddScene("/tour/yard.jpg");
    limited.minPan = -40;
    limited.maxPan = 75;
    limited.initialPan = 10;
    // With 5.7 the two ways of making whole degrees differ: cutting off gives the 5 expected
    // below, rounding would give 6.
    limited.initialTilt = 5.7f;
    // The gaps are times and not pixels, so both steps give the same list. A panorama's two
    // keyframes lie 21 apart, those of a flat scene 6, and 3 pass between scenes: 1 and 22, 25 and
    // 31, 34 and 55.
    for (int step : {10, 20}) {
        SetPathGridStep(step);
        timeline.CommitToProject();
        EXPECT_EQ(TimesOfRow(0), (std::vector<int>{1, 22, 25, 31, 34, 55})) << step;
    }
    // Two keys per scene in project order: 0 and 1 for the hall, 2 and 3 for the plan, 4 and 5 for
    // the yard.
    const auto keys = timeline.MakePathKeys(0);
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[2]->text, "/tour/plan.jpg");
    EXPECT_EQ(keys[2]->pan, 12);
    EXPECT_EQ(keys[3]->pan, 12);  // a flat scene keeps its pan
    EXPECT_EQ(keys[4]->pan, -40); // a limited panorama pans from its minimum...
    EXPECT_EQ(keys[5]->pan, 75);  // ...to its maximum
    EXPECT_EQ(keys[5]->tilt, 5);  // whole degrees
    EXPECT_TRUE(keys[5]->flag);
    for (const CDrawObject* frame : FramesOfRow(project.GetKeyframeDrawing(), timeline.GetTimeCursor(), 0)) {
        EXPECT_TRUE(frame->IsLocked());
    }
    // Built again, not added to.
    timeline.CommitToProject();
    EXPECT_EQ(TimesOfRow(0).size(), 6u);
}

TEST_F(TourPathTimeline, CommittingLetsGoOfSelectedAutomaticKeyframes)
{
    // One scene gives the automatic path keyframes in row 0, the first in the cell from x 0 to 10,
    // where the click lands.
    AddScene("/tour/hall.jpg");
    timeline.CommitToProject();
    ClickCanvas(5, 5); // selects the first keyframe of the automatic path
    ASSERT_EQ(frames.GetSelectionCount(), 1);
    timeline.CommitToProject(); // deletes it
    EXPECT_EQ(frames.GetSelectionCount(), 0);
    // Drawing reads the selection: nothing refers to the deleted keyframe.
    CBitmap bitmap;
    bitmap.CreateBitmap(300, 100);
    CDC dc(bitmap);
    frameView.Render(dc);
}

TEST_F(TourPathTimeline, ScaleCommandsRescaleEveryCellAndTheContent)
{
    CPathTrack* first = AddPath();
    CPathTrack* second = AddPath();
    CPathFrame* frame = AddFrame(*second, 5); // x 40, y 40
    ASSERT_EQ(frame->GetBounds(), CRect(40, 40, 50, 60));
    MoveCursorTo(30);
    // Step and row height both double: x 40 and y 40 become 80 and 80, and the cell grows to 20 by
    // 40. The cursor moves from 30 to 60 and still reads as second 4, because a rescale keeps
    // times and changes pixels.
    timeline.SetTimeScale(*TimelineScaleOfCommand(ID_SCALE_DOUBLE));
    EXPECT_EQ(frame->GetBounds(), CRect(80, 80, 100, 120));
    // Path tracks scale in height alone, and their right edge stays at 999.
    EXPECT_EQ(second->GetBounds(), CRect(0, 80, 999, 120));
    EXPECT_EQ(first->GetY(), 40);
    EXPECT_EQ(Cursor().GetX(), 60);
    EXPECT_EQ(frameCanvas.width, 2000);
    EXPECT_EQ(frameCanvas.height, 200);
    EXPECT_EQ(pathCanvas.height, 200);
    EXPECT_EQ(windows.rulerWidth, 2000);
    EXPECT_EQ(windows.rulerCursor, 60);
    EXPECT_EQ(windows.timeText, "4s");
    EXPECT_EQ(CheckedScaleCommand(timeline.GetTimeScale()), ID_SCALE_DOUBLE);

    // This scale has a step of 40 with rows of 40, so time 5 in the third row starts at (160, 80).
    // It also sets the global editor flag, which the next change of scale has to clear.
    timeline.SetTimeScale(*TimelineScaleOfCommand(ID_SCALE_THUMBNAILS));
    EXPECT_EQ(frame->GetBounds(), CRect(160, 80, 200, 120));
    EXPECT_TRUE(GetPathEditorFlag());
    EXPECT_EQ(CheckedScaleCommand(timeline.GetTimeScale()), ID_SCALE_THUMBNAILS);
    timeline.SetTimeScale(*TimelineScaleOfCommand(ID_SCALE_SECONDS));
    // Back at the first scale the keyframe has exactly its old bounds, so nothing is lost on the
    // way through the larger ones.
    EXPECT_EQ(frame->GetBounds(), CRect(40, 40, 50, 60));
    EXPECT_FALSE(GetPathEditorFlag());
    // An id that is no scale command gives an empty result. The calls above dereference without a
    // check because their ids are known scales.
    EXPECT_FALSE(TimelineScaleOfCommand(32889));
}

TEST_F(TourPathTimeline, NewKeyframeTakesTheViewAndShiftsATakenCell)
{
    ShowSceneOfFile();
    CPathTrack* path = AddPath();
    AddFrame(*path, 3);
    AddFrame(*path, 4);
    AddFrame(*path, 7);
    MoveCursorTo(30); // time 4, taken
    timeline.NewKeyframe();
    // The new keyframe takes time 4, and the ones from there on move by one cell: 4 to 5 and 7 to
    // 8. The free cells between do not absorb the shift. Time 3 lies before the cursor and stays.
    EXPECT_EQ(TimesOfRow(path->GetY()), (std::vector<int>{3, 4, 5, 8}));
    auto* added = static_cast<CPathFrame*>(frames.GetFirstSelected());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetBounds(), CRect(30, 20, 40, 40));
    EXPECT_EQ(added->GetFileName(), pathViewer.GetImagePath());
    EXPECT_EQ(added->GetPan(), TruncatedInt(pathViewer.GetPanDegrees())); // whole degrees
    EXPECT_TRUE(added->GetDirection());
    EXPECT_EQ(frames.GetSelectionCount(), 1);
    // Names count by place in the row and not by age: the keyframe added last is second in x
    // order.
    EXPECT_EQ(windows.selectedName, "Keyframe 2");
    EXPECT_TRUE(windows.buttons.deleteKeyframes);

    MoveCursorTo(100); // a free cell shifts nothing
    timeline.NewKeyframe();
    EXPECT_EQ(TimesOfRow(path->GetY()), (std::vector<int>{3, 4, 5, 8, 11}));

    // Neither on the automatic path's row, nor without a scene in the viewer.
    timeline.ActivateSelectTool();
    // The automatic path is the selected one again, so the call adds nothing, although the viewer
    // still has its scene. Row 0 is empty here because nothing has been committed in this test.
    timeline.NewKeyframe();
    EXPECT_TRUE(TimesOfRow(0).empty());
}

TEST_F(TourPathTimeline, NewKeyframeNeedsASceneInTheViewer)
{
    // The new path is selected and can be edited, so the viewer without a scene is what stops the
    // command.
    CPathTrack* path = AddPath();
    timeline.NewKeyframe();
    EXPECT_TRUE(TimesOfRow(path->GetY()).empty());
}

TEST_F(TourPathTimeline, DroppedKeyframeGoesToTheNextFreeCell)
{
    CPathTrack* path = AddPath();
    AddFrame(*path, 2);
    AddFrame(*path, 3);
    CPathFrame* moving = AddFrame(*path, 6);
    // The press lands in the cell of time 6, from x 50 to 60. After the drop the keyframe passes
    // the taken times 2 and 3 and settles at x 30, time 4. Unlike a new keyframe, a dropped one
    // leaves the others where they are.
    frames.LButtonDown(55, 25);
    ASSERT_EQ(frames.GetFirstSelected(), moving);
    frames.Drag(40, 25);
    frames.Drag(16, 25); // dropped on time 2, taken as is time 3
    frames.LButtonUp(16, 25);
    EXPECT_EQ(moving->GetX(), 30);
    EXPECT_EQ(TimesOfRow(path->GetY()), (std::vector<int>{2, 3, 4}));
}

TEST_F(TourPathTimeline, PasteLeavesOneKeyframePerCell)
{
    CPathTrack* path = AddPath();
    for (int time : {1, 2, 3, 6}) {
        AddFrame(*path, time);
    }
    // One keyframe copied onto its own cell: the row makes room for it.
    ClickCanvas(5, 25);
    frames.CopyCmd();
    frames.ClearSelection();
    frames.PasteCmd(3, 25);
    // The copy takes time 1, and the keyframes already there move up by one: 1, 2, 3, 6 become 2,
    // 3, 4, 7.
    EXPECT_EQ(TimesOfRow(path->GetY()), (std::vector<int>{1, 2, 3, 4, 7}));

    // Three keyframes pasted at time 2: the later ones go past the last copy.
    frames.ClearSelection();
    for (CDrawObject* frame : FramesOfRow(project.GetKeyframeDrawing(), timeline.GetTimeCursor(), path->GetY())) {
        // At step 10, x up to 20 covers times 1 to 3.
        if (frame->GetX() <= 20) {
            frames.Select(frame);
        }
    }
    frames.CopyCmd();
    frames.ClearSelection();
    // x 12 is time 2, so the copies take 2, 3 and 4. The keyframes that stood at 2, 3, 4 and 7
    // move by three, to 5, 6, 7 and 10, while time 1 lies before the paste and stays.
    frames.PasteCmd(12, 27);
    EXPECT_EQ(TimesOfRow(path->GetY()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 10}));
}

TEST_F(TourPathTimeline, CutKeepsCopiesToPasteAndSparesTheAutomaticPath)
{
    CPathTrack* path = AddPath();
    AddFrame(*path, 2);
    ClickCanvas(15, 25);
    // This command removes the selected keyframe and keeps a copy with the tool. No copy command
    // runs in this test, so the paste below lives on that copy. Its x 45 lies in the cell of time
    // 5.
    frameTool.OnCmd32859();
    EXPECT_TRUE(TimesOfRow(path->GetY()).empty());
    ASSERT_EQ(frameTool.GetCutCopies().size(), 1u);
    frames.PasteCmd(45, 25);
    EXPECT_EQ(TimesOfRow(path->GetY()), std::vector<int>{5});
}

TEST_F(TourPathTimeline, DeletingAPathLiftsTheRowsBelow)
{
    AddPath();
    CPathTrack* second = AddPath();
    CPathTrack* third = AddPath();
    AddFrame(*second, 2);
    CPathFrame* lower = AddFrame(*third, 4);
    // AddPath leaves the newest path selected, so this acts on the path at y 60 and not on the one
    // deleted below.
    timeline.MakeSelectedPathDefault(); // the third
    // The second path is selected, with its keyframe.
    ClickCanvas(15, second->GetY() + 5);
    ASSERT_EQ(timeline.GetSelectedPath(), second);
    ASSERT_EQ(frames.GetSelectionCount(), 1);

    // The answer is queued before the call because DeletePath puts its question while it runs.
    // After Cancel there are still four paths: the automatic one and three added.
    presenter.QueueAnswer(IDCANCEL);
    timeline.DeletePath();
    EXPECT_EQ(project.GetPathDrawing().GetCount(), 4);

    presenter.QueueAnswer(IDOK);
    timeline.DeletePath();
    ASSERT_EQ(project.GetPathDrawing().GetCount(), 3);
    EXPECT_EQ(presenter.Boxes().back().caption, LoadResString(IDS_DELETE_PATH_CAPTION));
    EXPECT_EQ(presenter.Boxes().back().type, mb::OKCANCEL | mb::ICONQUESTION | mb::DEFBUTTON2);
    // The path at y 40 is gone, so the third path moves from 60 to 40 and its keyframe must move
    // with it. If just one of them moved, the keyframe would no longer be in its path's row.
    EXPECT_EQ(third->GetY(), 40);
    EXPECT_TRUE(third->IsLocked());
    EXPECT_EQ(lower->GetY(), 40);
    EXPECT_TRUE(TimesOfRow(60).empty());
    EXPECT_EQ(TimesOfRow(40), std::vector<int>{4});
    EXPECT_EQ(frames.GetSelectionCount(), 0);
    EXPECT_EQ(timeline.GetSelectedPath(), timeline.GetAutomaticPath());
    // Deleting another path leaves the default mark where it was.
    EXPECT_TRUE(third->IsDefaultPath());

    // The default path deleted: the automatic path becomes the default.
    paths.ClearSelection();
    // Selecting the track is enough for DeletePath to act on it. Its keyframe is not selected but
    // goes with the path, as the empty row shows.
    paths.Select(third);
    presenter.QueueAnswer(IDOK);
    timeline.DeletePath();
    EXPECT_TRUE(timeline.GetAutomaticPath()->IsDefaultPath());
    EXPECT_TRUE(TimesOfRow(40).empty());

    // The automatic path is never deleted, nor asked about.
    const size_t asked = presenter.Boxes().size();
    // The automatic path becomes the selected one, and DeletePath has to return before it asks. An
    // unchanged number of boxes proves that.
    timeline.ActivateSelectTool();
    timeline.DeletePath();
    EXPECT_EQ(project.GetPathDrawing().GetCount(), 2);
    EXPECT_EQ(presenter.Boxes().size(), asked);
}

TEST_F(TourPathTimeline, PlayPositionsMoveTheCursorByWholeSecondsAndScroll)
{
    CPathTrack* path = AddPath();
    AddFrame(*path, 80);
    timeline.EnsureTimelineWidth(790);
    // The range of the bar is the canvas width less the 300 visible, here 700.
    ASSERT_EQ(windows.hBar.maximum, frameCanvas.width - 300);
    // Positions are in milliseconds and count in whole seconds: 999 leaves the cursor at x 0,
    // while 1000 moves it by one step to 10. Any position from 0 on also shows the cursor filled,
    // as a sign of playing.
    timeline.ShowPlayPosition(999);
    EXPECT_EQ(Cursor().GetX(), 0);
    EXPECT_TRUE(Cursor().IsFilled());
    EXPECT_TRUE(windows.rulerFilled);
    timeline.ShowPlayPosition(1000);
    EXPECT_EQ(Cursor().GetX(), 10);
    EXPECT_EQ(windows.rulerCursor, 10);
    EXPECT_EQ(windows.timeText, "2s");
    EXPECT_EQ(timeline.GetHorizontalOffset(), 0);
    // Past the visible part (300 px): the timeline scrolls by 290.
    timeline.ShowPlayPosition(30000);
    EXPECT_EQ(Cursor().GetX(), 300);
    // The scroll is the visible width less one step, 300 - 10, so the cursor stays in view near
    // the left edge.
    EXPECT_EQ(timeline.GetHorizontalOffset(), 290);
    EXPECT_EQ(windows.offsets, CPoint(290, 0));
    EXPECT_EQ(windows.hBar.position, 290);
    // The visible range starts 50 before the offset, 290 - 50, and ends at the right edge, 290 +
    // 300.
    EXPECT_EQ(timeline.GetVisibleLeft(), 240);
    EXPECT_EQ(timeline.GetVisibleRight(), 590);
    const int repaints = windows.rulerRepaints;
    // A negative position ends playing: the fill goes and the ruler is repainted once, but the
    // cursor stays at the last place shown.
    timeline.ShowPlayPosition(-1);
    EXPECT_FALSE(Cursor().IsFilled());
    EXPECT_FALSE(windows.rulerFilled);
    EXPECT_EQ(windows.rulerRepaints, repaints + 1);
    EXPECT_EQ(Cursor().GetX(), 300);
}

TEST_F(TourPathTimeline, PlayPositionStepsStopAtTheContentsEnd)
{
    // Visible 300 of 1000, offset 690 of 700: 290 more would pass the end.
    CPlayPositionStep step = ComputePlayPositionStep(99000, 10, 980, 300, 690, 700);
    EXPECT_EQ(step.newOffset, 700);
    // Second 5 is x 50, inside the visible 300, so the offset stays at 0.
    step = ComputePlayPositionStep(5000, 10, 0, 300, 0, 700);
    EXPECT_EQ(*step.cursorX, 50);
    EXPECT_EQ(step.newOffset, 0);
    step = ComputePlayPositionStep(5500, 10, 50, 300, 0, 700); // the same second
    // Position 5500 is still second 5 and the cursor is already at 50, so no new x is given. Check
    // cursorX before reading it.
    EXPECT_FALSE(step.cursorX);
}

TEST_F(TourPathTimeline, RulerClickSnapsTheCursorDownAndShowsItsTime)
{
    // Snaps to the start of the cell: 37 goes down to 30 and not to the nearer 40. An x below 0
    // stops at 0.
    timeline.MoveTimeCursorTo(37);
    EXPECT_EQ(Cursor().GetX(), 30);
    EXPECT_EQ(windows.rulerCursor, 30);
    EXPECT_EQ(windows.timeText, "4s");
    timeline.MoveTimeCursorTo(-25);
    EXPECT_EQ(Cursor().GetX(), 0);
}

TEST_F(TourPathTimeline, ClickingAKeyframeShowsItsViewAndSelectsItsPath)
{
    ShowSceneOfFile();
    timeline.SendScenesToViewers();
    CPathTrack* path = AddPath();
    CPathFrame* frame = AddFrame(*path, 3, pathViewer.GetImagePath().str().c_str());
    // Differs from the scene's own initial pan of 30, so the 90 read from the viewer must come
    // from the keyframe.
    frame->SetPan(90);
    timeline.ActivateSelectTool();
    // The point lies in the cell from x 20 to 30 in the row at y 20. One click moves the cursor to
    // the cell's start, turns the viewer, and selects both the keyframe and the path of its row.
    ClickCanvas(25, 25);
    EXPECT_EQ(Cursor().GetX(), 20);
    EXPECT_EQ(timeline.GetSelectedPath(), path);
    EXPECT_EQ(frames.GetFirstSelected(), frame);
    EXPECT_NEAR(pathViewer.GetPanDegrees(), 90, 0.01);
    EXPECT_EQ(windows.objectList, (std::vector<std::string>{"Tour Path 1", "Keyframe 1"}));
    EXPECT_EQ(windows.selectedName, "Keyframe 1");
    EXPECT_EQ(windows.boundSurface, &frames);

    // Only keyframes of one row are selected together; the cursor never.
    CPathTrack* other = AddPath();
    CPathFrame* lower = AddFrame(*other, 3);
    // With Control down a click could extend the selection, but this one hits a keyframe at y 40
    // while one at y 20 is selected, so the selection stays as it was.
    frames.SetControlDown(true);
    frames.LButtonDown(25, 45);
    EXPECT_EQ(frames.GetSelection(), std::vector<CDrawObject*>{frame});
    EXPECT_FALSE(frameTool.CanSelect(timeline.GetCursor()));
    EXPECT_TRUE(frameTool.CanSelect(frame));
    // The answer depends on the current selection: this keyframe is refused because the selected
    // one is in another row.
    EXPECT_FALSE(frameTool.CanSelect(lower));
}

TEST_F(TourPathTimeline, ContextMenusGreyByPlace)
{
    CPathTrack* path = AddPath();
    AddFrame(*path, 3);
    frames.RButtonDown(25, 25); // on a keyframe: it is selected
    ASSERT_EQ(windows.menus.size(), 1u);
    EXPECT_EQ(windows.menus[0].id, 192);
    EXPECT_EQ(windows.menus[0].states, KeyframeMenuStates(true, false));
    EXPECT_EQ(windows.menus[0].point, CPoint(25, 25));
    frames.RButtonDown(200, 5); // the automatic path's row
    EXPECT_EQ(windows.menus[1].states, KeyframeMenuStates(false, true));
    frames.RButtonDown(200, 39); // below the last row: no menu
    EXPECT_EQ(windows.menus.size(), 2u);

    // The vectors are compared entry by entry, so the order of the commands counts as well as
    // their states.
    const std::vector<CMenuItemState> onKeyframe = {{ID_CANVAS_COMMAND_32857, true},
                                                    {ID_CANVAS_COMMAND_32858, true},
                                                    {ID_CANVAS_COMMAND_32859, true},
                                                    {ID_CANVAS_COPY, true},
                                                    {ID_CANVAS_PASTE, false}};
    EXPECT_EQ(KeyframeMenuStates(true, false), onKeyframe);
    const std::vector<CMenuItemState> firstRow = {{ID_CANVAS_COMMAND_32857, false},
                                                  {ID_CANVAS_COMMAND_32858, false},
                                                  {ID_CANVAS_COMMAND_32859, false},
                                                  {ID_CANVAS_COPY, false},
                                                  {ID_CANVAS_PASTE, false}};
    EXPECT_EQ(KeyframeMenuStates(false, true), firstRow);
    // Index 4 is the paste entry. It is enabled over a free place in an ordinary row, but neither
    // on a keyframe nor in the first row.
    EXPECT_TRUE(KeyframeMenuStates(false, false)[4].enabled);

    paths.RButtonDown(20, 25); // over a path
    EXPECT_EQ(windows.menus.back().id, 294);
    const std::vector<CMenuItemState> overPath = {{ID_CANVAS_COMMAND_32857, false},
                                                  {ID_CANVAS_COMMAND_32858, true},
                                                  {ID_CANVAS_COPY, true},
                                                  {ID_CANVAS_PASTE, false}};
    EXPECT_EQ(windows.menus.back().states, overPath);
    // Below the paths the states turn round: what needs a path under the pointer is off, and paste
    // is on.
    paths.RButtonDown(20, 80); // below the paths
    const std::vector<CMenuItemState> empty = {{ID_CANVAS_COMMAND_32857, true},
                                               {ID_CANVAS_COMMAND_32858, false},
                                               {ID_CANVAS_COPY, false},
                                               {ID_CANVAS_PASTE, true}};
    EXPECT_EQ(windows.menus.back().states, empty);
    EXPECT_FALSE(PathMenuStates(true, true, false)[1].enabled); // the automatic path
    EXPECT_FALSE(PathMenuStates(true, false, true)[1].enabled); // while it is selected
}

TEST_F(TourPathTimeline, OnePathIsSelectedAtMost)
{
    CPathTrack* first = AddPath();
    CPathTrack* second = AddPath();
    paths.LButtonDown(20, first->GetY() + 5);
    paths.LButtonUp(20, first->GetY() + 5);
    EXPECT_EQ(paths.GetSelection(), std::vector<CDrawObject*>{first});
    // Even with Control down, the second path replaces the first instead of joining it.
    paths.SetControlDown(true);
    paths.LButtonDown(20, second->GetY() + 5);
    EXPECT_EQ(paths.GetSelection(), std::vector<CDrawObject*>{second});
    paths.SetControlDown(false);
    paths.LButtonDown(20, 95); // empty column: the path stays selected
    paths.LButtonUp(20, 95);
    EXPECT_EQ(paths.GetSelection(), std::vector<CDrawObject*>{second});
    EXPECT_EQ(windows.objectList, std::vector<std::string>{"Tour Path 2"});
    EXPECT_TRUE(windows.buttons.deletePath);
    // This state follows from the selected path alone. No scene is in the viewer here, so the
    // command itself would still add nothing.
    EXPECT_TRUE(windows.buttons.newKeyframe);
    EXPECT_FALSE(windows.buttons.deleteKeyframes);
    EXPECT_EQ(windows.boundSurface, &paths);
}

TEST_F(TourPathTimeline, DoubleClickSelectsThePathsKeyframesAndPasteCopiesThem)
{
    CPathTrack* path = AddPath();
    path->SetSound("/tour/chime.au");
    path->SetLoop(false);
    AddFrame(*path, 2);
    AddFrame(*path, 5);
    // The double click goes to the path column, but what it selects are the two keyframes on the
    // other surface.
    paths.LButtonDblClk(20, 25);
    EXPECT_EQ(frames.GetSelectionCount(), 2);

    paths.CopyCmd();
    paths.PasteCmd(20, 80);
    ASSERT_EQ(project.GetPathDrawing().GetCount(), 3);
    auto* copy = static_cast<CPathTrack*>(project.GetPathDrawing().GetAt(2));
    // The copy goes into the next row after the last path, y 40, and not to the y 80 of the paste.
    EXPECT_EQ(copy->GetY(), 40);
    // The copy gets a fresh name with the next number. Sound, loop setting and the times of the
    // keyframes come from the source.
    EXPECT_EQ(copy->GetPathName(), "Tour Path 2");
    EXPECT_EQ(copy->GetSound(), "/tour/chime.au");
    EXPECT_FALSE(copy->IsLoop());
    EXPECT_EQ(TimesOfRow(40), (std::vector<int>{2, 5}));
}

TEST_F(TourPathTimeline, NamesInTheObjectListSelectWithinThePathsRow)
{
    CPathTrack* first = AddPath();
    CPathTrack* second = AddPath();
    AddFrame(*first, 2);
    CPathFrame* wanted = AddFrame(*second, 2);
    paths.SelectByName("Tour Path 2");
    EXPECT_EQ(timeline.GetSelectedPath(), second);
    // Both rows have a "Keyframe 1". The selected path decides, so the one at y 40 is found, and
    // it becomes selected on the keyframe surface although the path surface was asked.
    paths.SelectByName("Keyframe 1");
    EXPECT_EQ(frames.GetSelection(), std::vector<CDrawObject*>{wanted});
    EXPECT_TRUE(windows.buttons.deleteKeyframes);
    // A name that is not found clears the selection instead of keeping the old one.
    frames.SelectByName("Keyframe 9");
    EXPECT_EQ(frames.GetSelectionCount(), 0);
}

TEST_F(TourPathTimeline, RemovingAScenesKeyframesLetsGoOfTheSelection)
{
    AddScene("/tour/a.jpg");
    timeline.CommitToProject();
    CPathTrack* path = AddPath();
    AddFrame(*path, 2, "/tour/a.jpg");
    AddFrame(*path, 4, "/tour/b.jpg");
    EXPECT_TRUE(timeline.IsSceneUsed("/tour/a.jpg"));
    // Selects the keyframe at time 2, which the removal deletes, so the selection must let go of
    // it. The one for the other scene, at time 4, stays.
    ClickCanvas(15, 25);
    ASSERT_EQ(frames.GetSelectionCount(), 1);
    timeline.RemoveSceneFrames("/tour/a.jpg");
    EXPECT_EQ(frames.GetSelectionCount(), 0);
    EXPECT_EQ(TimesOfRow(20), std::vector<int>{4});
    // False although row 0 still holds two keyframes of the scene: those of the automatic path do
    // not count as use.
    EXPECT_FALSE(timeline.IsSceneUsed("/tour/a.jpg"));
    EXPECT_EQ(TimesOfRow(0).size(), 2u); // the automatic path's stay until the next commit
}

TEST_F(TourPathTimeline, DeleteKeyframesSparesTheAutomaticPath)
{
    CPathTrack* path = AddPath();
    AddFrame(*path, 2);
    AddFrame(*path, 3);
    paths.LButtonDblClk(20, 25);
    timeline.DeleteKeyframes();
    EXPECT_TRUE(TimesOfRow(20).empty());
    EXPECT_EQ(frames.GetSelectionCount(), 0);
    // With its keyframes gone, the object list falls back to the name of the path, which is still
    // selected.
    EXPECT_EQ(windows.selectedName, "Tour Path 1");
}

TEST_F(TourPathTimeline, TimelineWidensNearItsEndAndGrowsByRows)
{
    // A canvas of 1000 has room enough for 850 but not for 950. Widening reaches the canvas, the
    // ruler and the scroll bar together: 2050 less the 300 visible gives 1750.
    timeline.EnsureTimelineWidth(850);
    EXPECT_EQ(frameCanvas.width, 1000);
    timeline.EnsureTimelineWidth(950);
    EXPECT_EQ(frameCanvas.width, 2050);
    EXPECT_EQ(windows.rulerWidth, 2050);
    EXPECT_EQ(windows.hBar.maximum, 1750);
    EXPECT_TRUE(windows.hBar.enabled);
    for (int i = 0; i < 6; ++i) {
        AddPath();
    }
    // Six paths and the automatic one make seven rows of 20. Of these 140 pixels 100 are visible,
    // which leaves 40 to scroll.
    EXPECT_EQ(frameCanvas.height, 140);
    EXPECT_EQ(pathCanvas.height, 140);
    EXPECT_EQ(windows.vBar.maximum, 40);
    EXPECT_TRUE(windows.vBar.enabled);
    timeline.ScrollVertically(SCROLL_LINEDOWN, 0);
    EXPECT_EQ(windows.offsets, CPoint(0, 4));
    timeline.ScrollBackVertically();
    EXPECT_EQ(windows.offsets, CPoint(0, 0));
}
