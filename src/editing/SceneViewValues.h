#pragma once

#include "base/CString.h"
#include "services/NamedList.h"
#include "xml/LoadingMode.h"

#include <optional>

class CSceneRecord;

// The scene view page's nine sliders, in whole degrees: minimum, initial
// and maximum of pan, tilt and field of view.
struct CSceneViewValues {
    int panMin = 0;
    int pan = 0;
    int panMax = 0;
    int tiltMin = 0;
    int tilt = 0;
    int tiltMax = 0;
    int fovMin = 0;
    int fov = 0;
    int fovMax = 0;

    bool operator==(const CSceneViewValues&) const = default;
};

// The nine sliders, in the order above.
enum class EViewSlider { PanMin, Pan, PanMax, TiltMin, Tilt, TiltMax, FovMin, Fov, FovMax };

// The scene's values truncated to whole numbers.
CSceneViewValues SceneViewValuesOf(const CSceneRecord& scene);

// The view data that the viewer shows while a slider moves: `data` (the
// scene's) with the sliders' values, and while a minimum or maximum slider
// is dragged its value as the quantity's initial one, so that the viewer
// shows the limit under the author's hand.
CNamedList DraggedViewData(CNamedList data, const CSceneViewValues& sliders, EViewSlider dragged);

// What the scene view page writes into its scene: the texts, the transition
// and either the nine sliders or, for a flat scene, only the initial pan and
// tilt that its sub-dialog sets (pixels on the picture).
struct CSceneViewEdits {
    CString name;
    CString sound;
    CString description;
    ELoadingMode transition = ELoadingMode::Fade;
    std::optional<CSceneViewValues> sliders;
    int flatPan = 0;
    int flatTilt = 0;
};

void CommitSceneViewEdits(CSceneRecord& scene, const CSceneViewEdits& edits);
