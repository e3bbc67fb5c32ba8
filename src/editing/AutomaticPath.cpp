/*
 * Lays the scenes of a project out along one row of keyframes, two for each scene. A running
 * column carries the end of one scene to the start of the next, so the order of the scenes fixes
 * their positions.
 */
#include "editing/AutomaticPath.h"

#include "tourproject/TourProject.h"

namespace {

// Columns a scene's keyframes are apart: its seconds of showing plus one.
constexpr int kFlatColumns = 6;
constexpr int kPanoramaColumns = 21;
// Columns between one scene's second keyframe and the next scene's first.
constexpr int kSceneGap = 3;

} // namespace

std::vector<CAutomaticKeyframe> AutomaticPathKeyframes(const CTourProject& project)
{
    std::vector<CAutomaticKeyframe> keyframes;
    // Starting one gap below zero puts the first keyframe at column 0. A flat scene followed by a
    // panorama gives columns 0 and 6, then 9 and 30; a third scene would start at 33.
    int column = -kSceneGap;
    for (int i = 0; i < project.GetSceneCount(); ++i) {
        const CSceneRecord& scene = *project.GetSceneAt(i);
        const bool flat = scene.imageType == EProjectionKind::Flat;
        const bool limited = !flat && (scene.minPan != -180.0f || scene.maxPan != 180.0f);
        CAutomaticKeyframe first;
        first.imagePath = scene.imagePath;
        first.column = column + kSceneGap;
        first.pan = limited ? scene.minPan : scene.initialPan;
        first.tilt = scene.initialTilt;
        first.fov = scene.initialFov;
        // The copy shares path, tilt and fov, so the two keyframes can differ only in column and
        // pan. Without a pan limit both pans are the initial one and the view stands still.
        CAutomaticKeyframe second = first;
        second.column = first.column + (flat ? kFlatColumns : kPanoramaColumns);
        second.pan = limited ? scene.maxPan : scene.initialPan;
        column = second.column;
        keyframes.push_back(first);
        keyframes.push_back(second);
    }
    return keyframes;
}
