#pragma once

#include "base/CString.h"

struct CPathStep;

// How the pan moves from one keyframe to the next.
enum EPanMode {
    PAN_INCREASING = 1,
    PAN_DECREASING = 2,
    PAN_DIRECT = 3,
};

// A keyframe of a playing tour path: scene, view in degrees, pan mode and
// time in milliseconds.
class CPathKeyframe {
public:
    CPathKeyframe() = default;
    virtual ~CPathKeyframe() = default;

    // Takes scene and view from the step, its time in milliseconds, and the
    // pan mode from its flags; a missing step changes nothing.
    void Assign(const CPathStep* step);

    CString scene;
    float pan = 0;
    float tilt = 0;
    float fov = 0;
    int panMode = PAN_DECREASING;
    int time = 0;
};
