#pragma once

#include "base/CString.h"

// One playback step of a tour path as the viewer prepares it from the path's
// keyframes: the scene's image path, the view in degrees, how the pan turns
// and the step's time in seconds.
struct CPathStep {
    CString scene;
    float pan = 0;
    float tilt = 0;
    float fov = 0;
    bool increasingPan = false; // direction flag: pan turns towards larger angles
    bool zoomOnly = false;      // only the field of view changes
    int seconds = 0;
};
