#pragma once

#include "base/CString.h"

#include <vector>

class CTourProject;

// One keyframe of the automatic path, which the tour-path page builds on its
// first row from the scene list: the scene's image path, its column (x is
// the column times the grid step) and its view in degrees.
struct CAutomaticKeyframe {
    CString imagePath;
    int column = 0;
    float pan = 0;
    float tilt = 0;
    float fov = 0;
};

// Two keyframes per scene in array order, with the scene's initial view:
// the first three columns after the previous scene's second (the first
// scene's at column 0), the second 6 columns after it for a flat scene and
// 21 for another. A scene that is not flat and whose pan is limited (its
// minimum pan is not -180 or its maximum not 180) pans from its minimum to
// its maximum instead.
std::vector<CAutomaticKeyframe> AutomaticPathKeyframes(const CTourProject& project);
