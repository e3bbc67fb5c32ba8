/*
 * Coordinates the keyframe canvas, the path-name column, the time cursor and the viewers around
 * the project's two drawings. A path and its keyframes are tied only by their y: each path is a
 * row, and the row at y 0 is the automatic path. Edits change the drawings, then go through
 * OnKeyframeSelectionChanged or OnPathSelectionChanged, which refresh the object list, the
 * inspector and the buttons. Selections hold plain pointers into the drawings, so they are
 * released before objects are removed. Attach connects the surfaces and tools and comes before
 * Initialise, which sizes their canvases.
 */
#include "editing/TourPathTimeline.h"

#include "editing/AutomaticPath.h"
#include "editing/KeyframeSurface.h"
#include "editing/PathEditTool.h"
#include "editing/PathNameSurface.h"
#include "editing/PathNameTool.h"
#include "editing/PlayPositionReport.h"
#include "editing/TimelineCells.h"
#include "editing/TimelineIds.h"
#include "editing/TimelineWindows.h"
#include "gdi/DC.h"
#include "panorama/PanoViewer.h"
#include "res/ResourceLibrary.h"
#include "services/DibSection.h"
#include "services/MessageBoxes.h"
#include "services/NavigateCommand.h"
#include "services/ScrollStep.h"
#include "surface/Canvas.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneFrames.h"
#include "tourobjects/SceneViewData.h"
#include "tourobjects/TimeCursor.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourStringIds.h"
#include "tourproject/TourProject.h"

#include <algorithm>
#include <cstdlib>

// The starting scale is read from the grid functions, which hold the step and row height outside
// this object; SetTimeScale later changes both together.
CTourPathTimeline::CTourPathTimeline(CTourProject& project, CTimelineWindows& windows, CPanoViewer& pathViewer,
                                     CPanoViewer& thumbnailViewer)
    : m_project(project),
      m_windows(windows),
      m_pathViewer(pathViewer),
      m_thumbnailViewer(thumbnailViewer),
      m_scale{GetPathGridStep(), GetPathRowHeight(), GetPathEditorFlag()}
{
}

CTourPathTimeline::~CTourPathTimeline() = default;

// Keeps plain pointers, so the surfaces and tools must live as long as the timeline uses them.
// Until this call the four members are unset, which is why many methods test them first.
void CTourPathTimeline::Attach(CKeyframeSurface& frames, CPathEditTool& frameTool, CPathNameSurface& paths,
                               CPathNameTool& pathTool)
{
    m_frameSurface = &frames;
    m_frameTool = &frameTool;
    m_pathSurface = &paths;
    m_pathTool = &pathTool;
    frames.SetTimeline(this);
    frameTool.SetTimeline(this);
    paths.SetTimeline(this);
    pathTool.SetTimeline(this);
    frames.SetDrawing(&m_project.GetKeyframeDrawing());
    frames.SetTool(&frameTool);
    paths.SetDrawing(&m_project.GetPathDrawing());
    paths.SetTool(&pathTool);
}

void CTourPathTimeline::Initialise()
{
    // The canvases get their size first, because a new automatic path takes its width from the
    // frame canvas.
    if (CCanvas* canvas = FrameCanvas()) {
        canvas->SetWidth(kInitialWidth);
        canvas->SetHeight(kInitialHeight);
    }
    if (CCanvas* canvas = PathCanvas()) {
        canvas->SetHeight(kInitialHeight);
    }
    m_windows.SetRulerWidth(kInitialWidth);
    // The cursor must exist before its time is shown below, where it is read without a check.
    if (!GetCursor()) {
        CreateTimeCursor();
    }
    if (!GetAutomaticPath()) {
        CreateAutomaticPath();
    }
    ShowCursorTime(GetCursor()->GetX());
    UpdateHorizontalScrollRange();
    // Counts the rows of the path drawing, so it follows the creation of the automatic path.
    UpdateVerticalScrollRange();
}

// Null until a surface is attached and its view has a canvas; GetContentWidth and GetContentHeight
// then fall back to the initial size.
CCanvas* CTourPathTimeline::FrameCanvas() const
{
    return m_frameSurface && m_frameSurface->GetView() ? m_frameSurface->GetView()->GetWnd() : nullptr;
}

CCanvas* CTourPathTimeline::PathCanvas() const
{
    return m_pathSurface && m_pathSurface->GetView() ? m_pathSurface->GetView()->GetWnd() : nullptr;
}

CTimeCursor* CTourPathTimeline::GetCursor() const
{
    // Only time cursors are kept in the reference.
    return static_cast<CTimeCursor*>(m_cursor.Get());
}

const CDrawObject* CTourPathTimeline::GetTimeCursor() const
{
    return GetCursor();
}

CPathTrack* CTourPathTimeline::GetAutomaticPath() const
{
    // Only tracks are kept in the reference.
    return static_cast<CPathTrack*>(m_automaticPath.Get());
}

// A result other than null also means that m_pathSurface is set, which DeletePath and
// MakeSelectedPathDefault rely on when they use it unchecked.
CPathTrack* CTourPathTimeline::GetSelectedPath() const
{
    // The path drawing holds tracks only.
    return m_pathSurface ? dynamic_cast<CPathTrack*>(m_pathSurface->GetFirstSelected()) : nullptr;
}

void CTourPathTimeline::CreateTimeCursor()
{
    CTimeCursor prototype(0, 0, GetPathGridStep(), CTimeCursor::kNewHeight);
    CDrawObject* cursor = GetFrameDrawing()->Add(prototype.CreateAt(0, 0));
    // At the back of the drawing, the cursor lies behind the keyframes instead of covering them.
    GetFrameDrawing()->SendToBack(cursor);
    m_cursor = CDrawObjectRef(cursor);
}

void CTourPathTimeline::CreateAutomaticPath()
{
    CDrawing& paths = *GetPathDrawing();
    // A drawing that already has a path in the first row keeps it: it is adopted as the automatic
    // path, so no second one is put at y 0.
    for (int i = 0; i < paths.GetCount(); ++i) {
        if (paths.GetAt(i)->GetY() == 0) {
            m_automaticPath = CDrawObjectRef(paths.GetAt(i));
            return;
        }
    }
    auto track = std::make_unique<CPathTrack>();
    track->SetBounds(0, 0, GetContentWidth() - 1, GetPathRowHeight());
    track->SetDefaultPath(true);
    track->SetPathName(LoadResString(IDS_SPECIAL_PATH));
    track->ToggleLock();
    m_automaticPath = CDrawObjectRef(paths.Add(std::move(track)));
}

int CTourPathTimeline::GetContentWidth() const
{
    const CCanvas* canvas = FrameCanvas();
    return canvas ? canvas->GetWidth() : kInitialWidth;
}

int CTourPathTimeline::GetContentHeight() const
{
    const CCanvas* canvas = FrameCanvas();
    return canvas ? canvas->GetHeight() : kInitialHeight;
}

CDrawing* CTourPathTimeline::GetFrameDrawing() const
{
    return &m_project.GetKeyframeDrawing();
}

CDrawing* CTourPathTimeline::GetPathDrawing() const
{
    return &m_project.GetPathDrawing();
}

bool CTourPathTimeline::IsFrameSelected(const CDrawObject* object) const
{
    return m_frameSurface && m_frameSurface->IsSelected(object);
}

const CDrawObject* CTourPathTimeline::GetSelectedPathObject() const
{
    return m_pathSurface ? m_pathSurface->GetFirstSelected() : nullptr;
}

// When scrolled, the band starts kBandMargin before the offset; at offset 0 there is nothing to
// the left to include.
int CTourPathTimeline::GetVisibleLeft() const
{
    return m_horizontalOffset == 0 ? 0 : m_horizontalOffset - kBandMargin;
}

// Once scrolled, the margin taken off the left cancels the one added here: offset 100 with 500
// visible pixels ends at 600. At offset 0 the band reaches kBandMargin past the visible part.
int CTourPathTimeline::GetVisibleRight() const
{
    return GetVisibleLeft() + m_windows.GetVisibleCanvasSize().cx + kBandMargin;
}

CPropertyPanelInterface* CTourPathTimeline::GetFramePropertyPanel()
{
    return m_frameSurface ? m_windows.BindPropertyPanel(*m_frameSurface) : nullptr;
}

CPropertyPanelInterface* CTourPathTimeline::GetTrackPropertyPanel()
{
    return m_pathSurface ? m_windows.BindPropertyPanel(*m_pathSurface) : nullptr;
}

void CTourPathTimeline::InvalidateSurfaces()
{
    if (m_frameSurface) {
        m_frameSurface->Invalidate();
    }
    if (m_pathSurface) {
        m_pathSurface->Invalidate();
    }
}

void CTourPathTimeline::ReleaseFrameSelection()
{
    if (m_frameSurface) {
        m_frameSurface->ClearSelection();
    }
}

// Leaves the selection alone: DeletePath and CommitToProject call ReleaseFrameSelection before it,
// and a new caller has to do the same.
void CTourPathTimeline::RemoveRowFrames(int y)
{
    CDrawing& frames = *GetFrameDrawing();
    for (CDrawObject* frame : FramesOfRow(frames, GetCursor(), y)) {
        frames.Remove(frame);
    }
}

void CTourPathTimeline::NewKeyframe()
{
    CPathTrack* path = GetSelectedPath();
    CTimeCursor* cursor = GetCursor();
    const CString scene = m_pathViewer.GetImagePath();
    // Neither the automatic path's row nor a keyframe without a scene.
    if (!path || path->GetY() == 0 || !cursor || scene.IsEmpty()) {
        return;
    }
    const int x = cursor->GetX();
    const int y = path->GetY();
    CDrawing& frames = *GetFrameDrawing();
    // Inserting pushes instead of overwriting: at step 10, with keyframes at 30, 40 and 70 and the
    // cursor at 30, they move to 40, 50 and 80 and the new one takes 30.
    if (IsTimelineCellTaken(frames, cursor, nullptr, y, x)) {
        ShiftRowFrames(frames, cursor, y, x, GetPathGridStep());
    }
    auto frame = std::make_unique<CPathFrame>(x, y, GetPathGridStep(), GetPathRowHeight());
    frame->SetProject(&m_project);
    frame->SetFileName(scene);
    // The keyframe records the view that the path viewer shows at this moment.
    frame->SetPan(m_pathViewer.GetPanDegrees());
    frame->SetTilt(m_pathViewer.GetTiltDegrees());
    frame->SetFov(m_pathViewer.GetFovDegrees());
    frame->SetDirection(true);
    // The drawing takes the keyframe over; the returned pointer serves to select it below.
    CDrawObject* added = m_frameSurface->AddObject(std::move(frame));
    EnsureTimelineWidth(x);
    m_frameSurface->ClearSelection();
    m_frameSurface->Select(added);
    added->FillProperties();
    OnKeyframeSelectionChanged();
    m_frameSurface->Invalidate();
}

// Needs a selected path other than the automatic one, but then deletes the selected keyframes of
// whatever row they lie in, except the first row's and the time cursor.
void CTourPathTimeline::DeleteKeyframes()
{
    CPathTrack* path = GetSelectedPath();
    if (!path || path->GetY() == 0) {
        return;
    }
    // Gathered in a list of its own, because Deselect below changes the selection this loop reads.
    std::vector<CDrawObject*> doomed;
    for (CDrawObject* object : m_frameSurface->GetSelection()) {
        if (object != GetCursor() && object->GetY() != 0) {
            doomed.push_back(object);
        }
    }
    for (CDrawObject* object : doomed) {
        // Deselected before removal, so the selection is not left with a pointer to an object the
        // drawing has given up.
        m_frameSurface->Deselect(object);
        GetFrameDrawing()->Remove(object);
    }
    OnKeyframeSelectionChanged();
    InvalidateSurfaces();
    // The inspector ends on the path, even if other keyframes are still selected.
    path->FillProperties();
}

// The new row goes below the last one, at the path count times the row height: with 3 paths 20
// high it gets y 60. This holds because DeletePath closes the gap a deleted row leaves.
void CTourPathTimeline::NewPath()
{
    CDrawing& paths = *GetPathDrawing();
    const int rows = paths.GetCount();
    auto track = std::make_unique<CPathTrack>();
    track->SetBounds(0, rows * GetPathRowHeight(), GetContentWidth() - 1, GetPathRowHeight());
    track->AssignNumber();
    track->ToggleLock();
    CDrawObject* added = m_pathSurface->AddObject(std::move(track));
    m_pathSurface->ClearSelection();
    m_pathSurface->Select(added);
    // One more than the count taken before the path was added, so the canvases have room for the
    // new row.
    EnsureTimelineRows(rows + 1);
    OnPathSelectionChanged();
    InvalidateSurfaces();
}

void CTourPathTimeline::DeletePath()
{
    CPathTrack* path = GetSelectedPath();
    // The automatic path stays.
    if (!path || path->GetY() == 0) {
        return;
    }
    // The second button, Cancel, is the default, so pressing Enter at once does not delete.
    if (ShowMessageBox(IDS_DELETE_PATH_CAPTION, IDS_DELETE_PATH_TEXT,
                       mb::OKCANCEL | mb::ICONQUESTION | mb::DEFBUTTON2) != IDOK) {
        return;
    }
    // The row is taken before the path goes, and the selections let go of
    // what is about to be deleted.
    const int y = path->GetY();
    const bool wasDefault = path->IsDefaultPath();
    ReleaseFrameSelection();
    m_pathSurface->ClearSelection();
    CPathTrack* automatic = GetAutomaticPath();
    // The default mark passes to the automatic path; otherwise deleting the default path would
    // leave no path marked.
    if (wasDefault && automatic) {
        automatic->SetDefaultPath(true);
    }
    GetPathDrawing()->Remove(path);
    if (automatic) {
        m_pathSurface->Select(automatic);
    }
    // Must come before the rows below move up: with rows 20 high and the path at y 40 deleted, the
    // keyframes at 60 move to 40 and would be removed as well.
    RemoveRowFrames(y);
    const int rowHeight = GetPathRowHeight();
    CDrawing& paths = *GetPathDrawing();
    // Closes the gap in the path column; the loop after it moves the keyframes by the same height,
    // so each keeps the row of its path.
    for (int i = 0; i < paths.GetCount(); ++i) {
        if (paths.GetAt(i)->GetY() > y) {
            paths.GetAt(i)->SetY(paths.GetAt(i)->GetY() - rowHeight);
        }
    }
    CDrawing& frames = *GetFrameDrawing();
    for (int i = 0; i < frames.GetCount(); ++i) {
        CDrawObject* frame = frames.GetAt(i);
        if (frame != GetCursor() && frame->GetY() > y) {
            frame->SetY(frame->GetY() - rowHeight);
        }
    }
    OnPathSelectionChanged();
    InvalidateSurfaces();
    // One row fewer may shorten the range, and the offset is pulled back with it.
    UpdateVerticalScrollRange();
}

// Clears the mark on each track before setting it on the selected one, so a single path is the
// default afterwards. Without a selected path the marks stay as they are.
void CTourPathTimeline::MakeSelectedPathDefault()
{
    CPathTrack* selected = GetSelectedPath();
    if (!selected) {
        return;
    }
    CDrawing& paths = *GetPathDrawing();
    for (int i = 0; i < paths.GetCount(); ++i) {
        if (auto* track = dynamic_cast<CPathTrack*>(paths.GetAt(i))) {
            track->SetDefaultPath(false);
        }
    }
    selected->SetDefaultPath(true);
    m_pathSurface->Invalidate();
}

// Scrolls back to the start even when no path is selected; only the playing itself needs one.
void CTourPathTimeline::PlaySelectedPath()
{
    m_horizontalOffset = 0;
    ShowScrollOffsets();
    UpdateHorizontalScrollRange();
    if (const CPathTrack* path = GetSelectedPath()) {
        m_pathViewer.PlayPath(MakePathKeys(path->GetY()));
    }
}

void CTourPathTimeline::SetTimeScale(const CTimelineScale& scale)
{
    // Read before the setters below overwrite these values: the old step and row height are needed
    // to find each object's column and row.
    const CTimelineScale from{GetPathGridStep(), GetPathRowHeight(), GetPathEditorFlag()};
    SetPathEditorFlag(scale.thumbnails);
    SetPathGridStep(scale.step);
    SetPathRowHeight(scale.rowHeight);
    m_scale = {GetPathGridStep(), GetPathRowHeight(), scale.thumbnails};
    RescaleTimeline(*GetFrameDrawing(), *GetPathDrawing(), from, m_scale);

    m_horizontalOffset = 0;
    m_verticalOffset = 0;
    ShowScrollOffsets();
    // Keeps the number of columns rather than of pixels: 1000 pixels at step 10 are 100 columns
    // and become 2000 at step 20. The height keeps its rows in the same way.
    const int width = m_scale.step * (GetContentWidth() / from.step);
    const int height = m_scale.rowHeight * (GetContentHeight() / from.rowHeight);
    if (CCanvas* canvas = FrameCanvas()) {
        canvas->SetWidth(width);
        canvas->SetHeight(height);
    }
    if (CCanvas* canvas = PathCanvas()) {
        canvas->SetHeight(height);
    }
    m_windows.SetRulerWidth(width);
    // The ranges depend on the new canvas width and row height, so both are worked out after those
    // are set.
    UpdateHorizontalScrollRange();
    UpdateVerticalScrollRange();
    m_windows.SetRulerFilled(false);
    if (const CTimeCursor* cursor = GetCursor()) {
        // The cursor lies in the frame drawing and was rescaled with the keyframes, so the ruler's
        // indicator and the time text have to follow its new x.
        OnTimeCursorMoved(cursor->GetX());
    }
    InvalidateSurfaces();
}

// Rebuilds the first row from the project's present state: the old keyframes go before the new
// ones are added, so repeated calls do not pile them up. A key's column becomes its x through the
// grid step, so column 3 at step 10 lies at 30.
void CTourPathTimeline::CommitToProject()
{
    // The keyframes of the first row go: nothing may keep them selected.
    ReleaseFrameSelection();
    RemoveRowFrames(0);
    for (const CAutomaticKeyframe& key : AutomaticPathKeyframes(m_project)) {
        const int x = key.column * GetPathGridStep();
        auto frame = std::make_unique<CPathFrame>(x, 0, GetPathGridStep(), GetPathRowHeight());
        frame->SetProject(&m_project);
        frame->SetFileName(key.imagePath);
        frame->SetPan(key.pan);
        frame->SetTilt(key.tilt);
        frame->SetFov(key.fov);
        frame->SetDirection(true);
        frame->ToggleLock();
        GetFrameDrawing()->Add(std::move(frame));
        // Called for each keyframe, as the last of them may lie beyond the canvas.
        EnsureTimelineWidth(x);
    }
    if (m_frameTool) {
        m_frameTool->ResetArrays();
        OnKeyframeSelectionChanged();
    }
    InvalidateSurfaces();
}

bool CTourPathTimeline::IsSceneUsed(const CString& imagePath) const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes other arguments.
    return ::IsSceneUsed(*GetFrameDrawing(), imagePath);
}

void CTourPathTimeline::RemoveSceneFrames(const CString& imagePath)
{
    // The keyframes go: nothing may keep them selected.
    ReleaseFrameSelection();
    ::RemoveSceneFrames(*GetFrameDrawing(), imagePath);
    // With no keyframe selected any more, this puts the selected path into the inspector.
    OnKeyframeSelectionChanged();
    InvalidateSurfaces();
}

// Goes back to the automatic path as the selected one, whatever was selected before.
void CTourPathTimeline::ActivateSelectTool()
{
    if (!m_pathSurface) {
        return;
    }
    m_pathSurface->ClearSelection();
    if (CPathTrack* automatic = GetAutomaticPath()) {
        m_pathSurface->Select(automatic);
    }
    OnPathSelectionChanged();
}

// Keeps the first selected track and drops the rest. Index 1 is taken each time, because the later
// entries move down as one goes.
void CTourPathTimeline::ClearTrackSelection()
{
    while (m_pathSurface && m_pathSurface->GetSelectionCount() > 1) {
        m_pathSurface->DeselectAt(1);
    }
}

void CTourPathTimeline::UpdateButtons()
{
    const CDrawObject* path = GetSelectedPathObject();
    // The automatic path cannot be edited, so all three buttons stay off while it is the selected
    // path or the only one.
    const bool editable = GetPathDrawing()->GetCount() > 1 && path && path->GetY() != 0;
    const CDrawObject* frame = m_frameSurface ? m_frameSurface->GetFirstSelected() : nullptr;
    CTimelineButtonStates states;
    states.deletePath = editable;
    states.newKeyframe = editable;
    // Looks at the first selected keyframe only.
    states.deleteKeyframes = editable && frame && frame->GetY() != 0;
    m_windows.EnableButtons(states);
}

void CTourPathTimeline::SendScenesToViewers()
{
    std::vector<std::unique_ptr<CNamedList>> scenes;
    for (int i = 0; i < m_project.GetSceneCount(); ++i) {
        std::optional<CNamedList> data =
            MakeSceneViewData(m_project, m_project.GetSceneAt(i)->imagePath, GetHotspotEditor());
        // A scene without view data is left out, so positions in this list need not match the
        // project's scene indices.
        if (data) {
            scenes.push_back(std::make_unique<CNamedList>(std::move(*data)));
        }
    }
    m_pathViewer.SetPathScenes(scenes);
    m_thumbnailViewer.SetPathScenes(scenes);
}

void CTourPathTimeline::ShowSceneInViewer(const CString& imagePath)
{
    BuildSceneViewData(m_project, imagePath, m_pathViewer, GetHotspotEditor());
}

// Turns a row's keyframes into the commands a viewer plays: the image path goes into the text, and
// the x becomes a time through PathXToTime. A row without keyframes gives an empty list.
std::vector<std::unique_ptr<CNavigateCommand>> CTourPathTimeline::MakePathKeys(int rowY) const
{
    std::vector<std::unique_ptr<CNavigateCommand>> keys;
    for (const CDrawObject* object : FramesOfRow(*GetFrameDrawing(), GetCursor(), rowY)) {
        // Besides the time cursor, the frame drawing holds keyframes only.
        const auto* frame = dynamic_cast<const CPathFrame*>(object);
        if (!frame) {
            continue;
        }
        auto key = std::make_unique<CNavigateCommand>();
        key->text = frame->GetFileName();
        key->pan = frame->GetPan();
        key->tilt = frame->GetTilt();
        key->fov = frame->GetFov();
        key->flag = frame->GetDirection();
        key->value = PathXToTime(frame->GetX());
        keys.push_back(std::move(key));
    }
    return keys;
}

// Without a viewer the keys go to the path viewer; MakeThumbnail names the thumbnail viewer, so
// the path viewer keeps the keys it has.
void CTourPathTimeline::SendPathToViewer(int rowY, CPanoViewer* viewer)
{
    (viewer ? *viewer : m_pathViewer).SetPathKeys(MakePathKeys(rowY));
}

void CTourPathTimeline::ShowViewerTime(int seconds)
{
    m_pathViewer.ShowPathTime(seconds);
}

void CTourPathTimeline::ShowPlayPosition(int milliseconds)
{
    CTimeCursor* cursor = GetCursor();
    if (!cursor) {
        return;
    }
    // The step is worked out from the present cursor, offset and range before any of them changes,
    // and the code below only applies it.
    const CPlayPositionStep step =
        ComputePlayPositionStep(milliseconds, GetPathGridStep(), cursor->GetX(), m_windows.GetVisibleCanvasSize().cx,
                                m_horizontalOffset, m_horizontalRange);
    cursor->SetFilled(step.playing);
    m_windows.SetRulerFilled(step.playing);
    if (!step.playing) {
        m_windows.InvalidateRuler();
    }
    // Without a new x, the cursor and the scroll position stay where they are.
    if (step.cursorX) {
        cursor->MoveBy(*step.cursorX, 0);
        // Scrolls only when the offset really changes, not at each report of the playing position.
        if (step.newOffset != m_horizontalOffset) {
            m_horizontalOffset = step.newOffset;
            ShowScrollOffsets();
            UpdateHorizontalScrollRange();
        }
        m_windows.InvalidateRuler();
    }
    if (m_frameSurface) {
        m_frameSurface->Invalidate();
    }
}

void CTourPathTimeline::MoveTimeCursorTo(int x)
{
    CTimeCursor* cursor = GetCursor();
    if (!cursor) {
        return;
    }
    // A drag left of the ruler stops at the start of time.
    cursor->SetX(std::max(x, 0));
    cursor->OnMoved();
    m_windows.InvalidateRuler();
    if (m_frameSurface) {
        m_frameSurface->Invalidate();
    }
}

void CTourPathTimeline::PlaceTimeCursor(int x)
{
    if (CTimeCursor* cursor = GetCursor()) {
        cursor->MoveBy(x, 0);
    }
}

// Brings the ruler's indicator and the time text to the same x; the cursor object itself is not
// moved here.
void CTourPathTimeline::OnTimeCursorMoved(int x)
{
    m_windows.SetRulerCursor(x);
    ShowCursorTime(x);
}

void CTourPathTimeline::ShowCursorTime(int x)
{
    m_windows.SetCursorTimeText(PathTimeLabel(x));
}

void CTourPathTimeline::ShowScrollOffsets()
{
    m_windows.ShowScrollOffsets(m_horizontalOffset, m_verticalOffset);
}

// Stores the new offset, shows it in the windows, then sets the scroll bar again so that its thumb
// matches. A request that changes nothing leaves the windows alone.
void CTourPathTimeline::ScrollHorizontally(int code, int thumb)
{
    const CScrollStep step = ComputeScrollStep(code, thumb, kScrollLine, m_horizontalOffset, m_horizontalRange);
    if (!step.changed) {
        return;
    }
    m_horizontalOffset = step.position;
    ShowScrollOffsets();
    UpdateHorizontalScrollRange();
}

void CTourPathTimeline::ScrollVertically(int code, int thumb)
{
    const CScrollStep step = ComputeScrollStep(code, thumb, kScrollLine, m_verticalOffset, m_verticalRange);
    if (!step.changed) {
        return;
    }
    m_verticalOffset = step.position;
    ShowScrollOffsets();
    UpdateVerticalScrollRange();
}

void CTourPathTimeline::ScrollBackVertically()
{
    m_verticalOffset = 0;
    ShowScrollOffsets();
    UpdateVerticalScrollRange();
}

// The range is what does not fit: 1500 pixels of content in 600 visible ones give 900, and an
// offset of 1000 is pulled back to 900. When all fits, range and offset are 0 and the bar is
// disabled.
void CTourPathTimeline::UpdateHorizontalScrollRange()
{
    const int range = GetContentWidth() - m_windows.GetVisibleCanvasSize().cx;
    m_horizontalRange = std::max(range, 0);
    m_horizontalOffset = std::min(m_horizontalOffset, m_horizontalRange);
    m_windows.SetScrollBar(true, m_horizontalRange, m_horizontalOffset, range > 0);
}

// Measured by the paths present, not by the canvas height, which may be larger: 12 rows of 20 in a
// column 150 high give a range of 90.
void CTourPathTimeline::UpdateVerticalScrollRange()
{
    const int range = GetPathDrawing()->GetCount() * GetPathRowHeight() - m_windows.GetVisiblePathColumnHeight();
    m_verticalRange = std::max(range, 0);
    m_verticalOffset = std::min(m_verticalOffset, m_verticalRange);
    m_windows.SetScrollBar(false, m_verticalRange, m_verticalOffset, range > 0);
}

void CTourPathTimeline::EnsureTimelineWidth(int x)
{
    const int width = GetContentWidth();
    if (width - x < kWidenMargin) {
        // The distance to x is added as well, so one call is enough for an x beyond the edge:
        // width 1000 and x 1200 give 1200 plus kWidenBy. The timeline is never narrowed here.
        const int wider = width + std::abs(width - x) + kWidenBy;
        if (CCanvas* canvas = FrameCanvas()) {
            canvas->SetWidth(wider);
        }
        m_windows.SetRulerWidth(wider);
    }
    UpdateHorizontalScrollRange();
}

void CTourPathTimeline::EnsureTimelineRows(int rows)
{
    const int height = rows * GetPathRowHeight();
    // The canvases only grow here; the scroll range is updated in either case, since the number of
    // paths may have changed.
    if (GetContentHeight() < height) {
        if (CCanvas* canvas = FrameCanvas()) {
            canvas->SetHeight(height);
        }
        if (CCanvas* canvas = PathCanvas()) {
            canvas->SetHeight(height);
        }
    }
    UpdateVerticalScrollRange();
}

// Empties both selections and the tools' arrays, so that none of them refers to objects about to
// go. The references to the cursor and the automatic path are left as they are.
void CTourPathTimeline::ReleaseProjectObjects()
{
    ReleaseFrameSelection();
    if (m_pathSurface) {
        m_pathSurface->ClearSelection();
    }
    if (m_frameTool) {
        m_frameTool->ResetArrays();
    }
    if (m_pathTool) {
        m_pathTool->ResetArrays();
    }
}

void CTourPathTimeline::ResetTimeline()
{
    // Adds a cursor without looking for an old one, unlike Initialise, so the frame drawing must
    // hold none at this point.
    CreateTimeCursor();
    m_windows.SetRulerFilled(false);
    OnTimeCursorMoved(0);
}

// Null means that no track is known: CreateAutomaticPath then adopts the path of the first row or
// makes a new one.
void CTourPathTimeline::SetSpecialPath(CPathTrack* track)
{
    m_automaticPath = CDrawObjectRef(track);
    if (!track) {
        CreateAutomaticPath();
    }
}

// Lists the selected path first and then the keyframes of its row; without a selected path the
// list stays empty.
void CTourPathTimeline::FillObjectList()
{
    m_windows.ClearObjectList();
    const CDrawObject* path = GetSelectedPathObject();
    if (!path) {
        return;
    }
    m_windows.AddObjectName(path->GetName());
    for (const CDrawObject* frame : FramesOfRow(*GetFrameDrawing(), GetCursor(), path->GetY())) {
        m_windows.AddObjectName(frame->GetName());
    }
}

void CTourPathTimeline::ShowSelectedPathProperties()
{
    if (CPathTrack* path = GetSelectedPath()) {
        m_windows.SelectObjectName(path->GetName());
        path->FillProperties();
    }
}

// The list is filled before a name is selected in it. The inspector shows the first selected
// keyframe, or else the selected path.
void CTourPathTimeline::OnKeyframeSelectionChanged()
{
    FillObjectList();
    if (CDrawObject* first = m_frameSurface ? m_frameSurface->GetFirstSelected() : nullptr) {
        m_windows.SelectObjectName(first->GetName());
        m_frameSurface->ShowSelectedProperties();
    } else {
        ShowSelectedPathProperties();
    }
    UpdateButtons();
}

void CTourPathTimeline::OnPathSelectionChanged()
{
    if (!m_pathSurface) {
        return;
    }
    // An empty selection is not left standing: the automatic path takes its place, so that the
    // list and the inspector have something to show.
    if (m_pathSurface->GetSelectionCount() == 0) {
        CPathTrack* automatic = GetAutomaticPath();
        if (!automatic) {
            FillObjectList();
            UpdateButtons();
            return;
        }
        m_pathSurface->Select(automatic);
    }
    FillObjectList();
    ShowSelectedPathProperties();
    UpdateButtons();
    if (m_frameSurface) {
        m_frameSurface->Invalidate();
    }
}

void CTourPathTimeline::OnPathRenamed()
{
    // The rows that told it are still being read back: only the list and
    // the column follow now.
    FillObjectList();
    if (const CDrawObject* path = GetSelectedPathObject()) {
        m_windows.SelectObjectName(path->GetName());
    }
    if (m_pathSurface) {
        m_pathSurface->Invalidate();
    }
}

// Selects through the path tool and takes the first path whose y matches exactly; if none does,
// the selection stays as it was.
void CTourPathTimeline::SelectPathOfRow(int y)
{
    CDrawing& paths = *GetPathDrawing();
    for (int i = 0; i < paths.GetCount(); ++i) {
        if (paths.GetAt(i)->GetY() == y) {
            if (m_pathTool) {
                m_pathTool->AddToSelection(paths.GetAt(i));
            }
            break;
        }
    }
    if (m_pathSurface) {
        m_pathSurface->Invalidate();
    }
}

void CTourPathTimeline::ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas, int x,
                                        int y)
{
    m_windows.ShowContextMenu(menuId, states, canvas, CPoint(x, y));
}

CBitmap CTourPathTimeline::MakeThumbnail(const CPathFrame& frame, int width, int height)
{
    // The viewer gets the whole row and is then set to this keyframe's time, so the picture shows
    // the path at that moment.
    SendPathToViewer(frame.GetY(), &m_thumbnailViewer);
    m_thumbnailViewer.ShowPathTime(frame.GetTime());
    std::unique_ptr<CDibSection> view = m_thumbnailViewer.CaptureImage();
    CBitmap thumbnail;
    // Any failure gives an empty bitmap, which the caller has to expect.
    if (!view || view->IsEmpty() || !thumbnail.CreateBitmap(width, height)) {
        return {};
    }
    CDC dc(thumbnail);
    // The whole view is stretched to the requested size, so its proportions follow width and
    // height.
    dc.StretchDib(view->GetBuffer(), CRect(0, 0, width, height), DibFilter::Good);
    return thumbnail;
}
