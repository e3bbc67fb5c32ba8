/*
 * Carries a scene's view limits and initial values between its record, the page's sliders and the
 * viewer. The record holds floats and the sliders whole numbers, so values are truncated on the
 * way in and cast back on the way out. While a slider moves, only a copy of the viewer's data is
 * changed; the record is written in the commit.
 */
#include "editing/SceneViewValues.h"

#include "tourobjects/TruncatedInt.h"
#include "tourproject/SceneRecord.h"

CSceneViewValues SceneViewValuesOf(const CSceneRecord& scene)
{
    // The braces fill the struct by position, so this order must match its fields: minimum,
    // initial, maximum for pan, then tilt, then field of view.
    return {TruncatedInt(scene.minPan),  TruncatedInt(scene.initialPan),  TruncatedInt(scene.maxPan),
            TruncatedInt(scene.minTilt), TruncatedInt(scene.initialTilt), TruncatedInt(scene.maxTilt),
            TruncatedInt(scene.minFov),  TruncatedInt(scene.initialFov),  TruncatedInt(scene.maxFov)};
}

CNamedList DraggedViewData(CNamedList data, const CSceneViewValues& sliders, EViewSlider dragged)
{
    data.panMin = sliders.panMin;
    data.panMax = sliders.panMax;
    data.tiltMin = sliders.tiltMin;
    data.tiltMax = sliders.tiltMax;
    data.fovMin = sliders.fovMin;
    data.fovMax = sliders.fovMax;
    // With limits -90 and 90 and a pan of 10, dragging PanMin makes this -90; dragging Pan or a
    // tilt slider leaves it 10.
    data.initialPan = dragged == EViewSlider::PanMin   ? sliders.panMin
                      : dragged == EViewSlider::PanMax ? sliders.panMax
                                                       : sliders.pan;
    data.initialTilt = dragged == EViewSlider::TiltMin   ? sliders.tiltMin
                       : dragged == EViewSlider::TiltMax ? sliders.tiltMax
                                                         : sliders.tilt;
    data.initialFov = dragged == EViewSlider::FovMin   ? sliders.fovMin
                      : dragged == EViewSlider::FovMax ? sliders.fovMax
                                                       : sliders.fov;
    return data;
}

void CommitSceneViewEdits(CSceneRecord& scene, const CSceneViewEdits& edits)
{
    scene.description = edits.description;
    scene.soundPath = edits.sound;
    scene.sceneName = edits.name;
    scene.loadingMode = edits.transition;
    // Without sliders the record's limits and field of view keep what they held.
    if (!edits.sliders) {
        scene.initialPan = static_cast<float>(edits.flatPan);
        scene.initialTilt = static_cast<float>(edits.flatTilt);
        return;
    }
    const CSceneViewValues& v = *edits.sliders;
    scene.minPan = static_cast<float>(v.panMin);
    scene.initialPan = static_cast<float>(v.pan);
    scene.maxPan = static_cast<float>(v.panMax);
    scene.minTilt = static_cast<float>(v.tiltMin);
    scene.initialTilt = static_cast<float>(v.tilt);
    scene.maxTilt = static_cast<float>(v.tiltMax);
    scene.minFov = static_cast<float>(v.fovMin);
    scene.initialFov = static_cast<float>(v.fov);
    scene.maxFov = static_cast<float>(v.fovMax);
}
