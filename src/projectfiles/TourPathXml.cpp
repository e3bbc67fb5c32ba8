/*
 * Translates the timeline between its drawings and the TourPathSet element. Tracks and keyframes
 * live in separate drawings and are tied together only by their y position, so saving gathers the
 * keyframes whose y equals the track's, and loading gives both the same y again. A keyframe's time
 * is likewise not saved from a field but derived from its x, and turned back into an x on loading.
 */
#include "projectfiles/TourPathXml.h"

#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/StoredPath.h"
#include "res/ResourceLibrary.h"
#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathTrack.h"

#include <algorithm>
#include <limits>

namespace {

// The keyframes of the row at y, ordered by x; keyframes of equal x keep
// their drawing order.
std::vector<const CPathFrame*> KeyframesOfRow(const CDrawing& keyframes, int y)
{
    std::vector<const CPathFrame*> row;
    for (int i = 0; i < keyframes.GetCount(); ++i) {
        // The cast gives null for anything in the drawing that is not a keyframe, and the test
        // below skips it.
        const auto* frame = dynamic_cast<const CPathFrame*>(keyframes.GetAt(i));
        // The match is exact: a keyframe even one unit off its track's y belongs to no row and is
        // not saved with it.
        if (frame && frame->GetY() == y)
            row.push_back(frame);
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const CPathFrame* a, const CPathFrame* b) { return a->GetX() < b->GetX(); });
    return row;
}

CFrameType SaveKeyframe(const CPathFrame& frame, const CString& projectPath)
{
    CFrameType element;
    element.AddFileName(RelativeValue(projectPath, frame.GetFileName()));
    element.AddFov(CSchemaFloat(frame.GetFov()));
    element.AddDirection(CSchemaBoolean(frame.GetDirection()));
    element.AddPan(CSchemaFloat(frame.GetPan()));
    element.AddTilt(CSchemaFloat(frame.GetTilt()));
    // The horizontal position is the source of the time, so moving a keyframe is enough to change
    // what is stored.
    element.AddTime(CSchemaInt(PathXToTime(frame.GetX())));
    return element;
}

CPathType SavePath(const CPathTrack& track, const CDrawing& keyframes, const CString& projectPath)
{
    CPathType path;
    path.AddPathName(CSchemaString(track.GetPathName()));
    path.AddSound(RelativeValue(projectPath, track.GetSound()));
    path.AddLoop(CSchemaBoolean(track.IsLoop()));
    path.AddAutoPlay(CSchemaBoolean(track.IsAutoPlay()));
    for (const CPathFrame* frame : KeyframesOfRow(keyframes, track.GetY())) {
        CFrameType element = SaveKeyframe(*frame, projectPath);
        path.AddFrameSet(element);
    }
    return path;
}

// The x of a keyframe's time, as PathTimeToX, but a time so far out that
// its x is no int (a damaged file) stays at the end of the int range.
int KeyframeX(int time)
{
    // Times count from 1: with a grid step of 10, time 1 gives x 0 and time 5 gives x 40. Widening
    // before the subtraction keeps the smallest int from overflowing when 1 is taken off.
    const long long x = (static_cast<long long>(time) - 1) * GetPathGridStep();
    return static_cast<int>(std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::unique_ptr<CPathFrame> LoadKeyframe(const CFrameType& element, int y, const CString& projectPath,
                                         const CTourProject& owner)
{
    auto frame = std::make_unique<CPathFrame>(KeyframeX(element.GetTime()), y, GetPathGridStep(), GetPathRowHeight());
    frame->SetProject(&owner);
    frame->SetFileName(AbsoluteValue(projectPath, element.GetFileName()));
    frame->SetDirection(element.GetDirection());
    frame->SetFov(element.GetFov());
    frame->SetPan(element.GetPan());
    frame->SetTilt(element.GetTilt());
    return frame;
}

} // namespace

CTourPathSetType SaveTourPaths(const CDrawing& paths, const CDrawing& keyframes, const CString& projectPath)
{
    CTourPathSetType pathSet;
    CString defaultPath;
    // A separate flag, because a default track with an empty name must still count as found.
    bool haveDefault = false;
    for (int i = 0; i < paths.GetCount(); ++i) {
        const auto* track = dynamic_cast<const CPathTrack*>(paths.GetAt(i));
        if (!track)
            continue;
        CPathType path = SavePath(*track, keyframes, projectPath);
        pathSet.AddPath(path);
        if (!haveDefault && track->IsDefaultPath()) {
            defaultPath = track->GetPathName();
            haveDefault = true;
        }
    }
    pathSet.AddDefaultPath(CSchemaString(haveDefault ? defaultPath : LoadResString(IDS_SLIDE_SHOW_PATH_NAME)));
    return pathSet;
}

CStagedTimeline LoadProjectTourPaths(const CTourPathSetType& pathSet, const CString& projectPath, int timelineWidth,
                                     const CTourProject& owner)
{
    // The timeline owns everything read so far, so an exception from a later path frees it all and
    // leaves the project untouched.
    CStagedTimeline timeline;
    const CString defaultPath = pathSet.GetDefaultPath();
    const CString slideShow = LoadResString(IDS_SLIDE_SHOW_PATH_NAME);
    const int rowHeight = GetPathRowHeight();
    int i = 0;
    for (const CPathType& path : pathSet.EachPath()) {
        auto track = std::make_unique<CPathTrack>();
        // The row number sets the y: with a row height of 20 the third path has i = 2 and lies at
        // y 40, where its keyframes are placed too.
        track->SetBounds(0, i * rowHeight, timelineWidth, rowHeight);
        track->SetPathName(path.GetPathName());
        track->SetSound(AbsoluteValue(projectPath, path.GetSound()));
        // Paths that share the default name are all marked; SaveTourPaths then uses the first of
        // them.
        track->SetDefaultPath(track->GetPathName() == defaultPath);
        track->SetAutoPlay(path.GetAutoPlay());
        track->SetLoop(path.GetLoop());
        // If several paths bear this name, the last one read is kept.
        if (track->GetPathName() == slideShow)
            timeline.specialPath = track.get();
        // There is only a toggle, so the state is tested first; toggling a track that is already
        // locked would unlock it.
        if (!track->IsLocked())
            track->ToggleLock();
        for (const CFrameType& frame : path.EachFrameSet()) {
            timeline.keyframes.push_back(LoadKeyframe(frame, track->GetY(), projectPath, owner));
        }
        // Last use of track, which is null after the move. The object itself stays where it is, so
        // specialPath remains valid.
        timeline.tracks.push_back(std::move(track));
        ++i;
    }
    return timeline;
}
