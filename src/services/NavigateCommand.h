#pragma once

#include "base/CString.h"

// One keyframe of a tour path as the tour-path page hands it to the path
// player.
class CNavigateCommand {
public:
    CString text;
    float pan = 0.0f;
    float tilt = 0.0f;
    float fov = 0.0f;
    bool flag = false;
    int value = 0;
};
