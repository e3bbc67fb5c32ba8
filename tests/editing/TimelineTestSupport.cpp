/*
 * Sets up the timeline for its tests and offers short ways to add scenes, paths and keyframes, to
 * read a row back as times and to click. The grid step, the row height and the editor flag are
 * global, so they are set on the way in and put back on the way out.
 */
#include "tests/editing/TimelineTestSupport.h"

#include "surface/CanvasWiring.h"
#include "tourobjects/PathRows.h"

namespace timelinetest {

TimelineRig::TimelineRig()
{
    UseEnglishLibrary();
    SetPathGridStep(kDefaultPathGridStep);
    SetPathRowHeight(kDefaultPathRowHeight);
    SetPathEditorFlag(false);
    pathCanvas.width = 100;
    WireCanvas(frames, project.GetKeyframeDrawing(), frameView, frameCanvas, frameObject, frameTool);
    WireCanvas(paths, project.GetPathDrawing(), pathView, pathCanvas, pathObject, pathTool);
    // The order matters: the surfaces are wired to their drawings first, then attached, and only
    // then does the timeline fill them.
    timeline.Attach(frames, frameTool, paths, pathTool);
    timeline.Initialise();
    timeline.ActivateSelectTool();
}

TimelineRig::~TimelineRig()
{
    SetPathGridStep(kDefaultPathGridStep);
    SetPathRowHeight(kDefaultPathRowHeight);
    SetPathEditorFlag(false);
}

CSceneRecord& TimelineRig::AddScene(const char* path, EProjectionKind kind)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = path;
    scene->sceneName = path;
    scene->imageType = kind;
    scene->minPan = -180;
    scene->maxPan = 180;
    scene->initialFov = 60;
    return *project.AddScene(std::move(scene));
}

CPathTrack* TimelineRig::AddPath()
{
    // NewPath leaves the new path selected, which is how it is found here.
    timeline.NewPath();
    return timeline.GetSelectedPath();
}

CPathFrame* TimelineRig::AddFrame(const CPathTrack& path, int time, const char* scene)
{
    // Goes straight to the drawing, so it needs no scene in the viewer and moves no other
    // keyframe. At step 10, time 5 becomes x 40.
    auto frame = std::make_unique<CPathFrame>(PathTimeToX(time), path.GetY(), GetPathGridStep(), GetPathRowHeight());
    frame->SetFileName(scene);
    frame->SetProject(&project);
    return static_cast<CPathFrame*>(project.GetKeyframeDrawing().Add(std::move(frame)));
}

std::vector<int> TimelineRig::TimesOfRow(int y) const
{
    std::vector<int> times;
    // The keyframe drawing also holds the time cursor, which is passed in to be left out.
    for (const CDrawObject* frame : FramesOfRow(project.GetKeyframeDrawing(), timeline.GetTimeCursor(), y)) {
        times.push_back(PathXToTime(frame->GetX()));
    }
    return times;
}

void TimelineRig::ClickCanvas(int x, int y)
{
    frames.LButtonDown(x, y);
    frames.LButtonUp(x, y);
}

} // namespace timelinetest
