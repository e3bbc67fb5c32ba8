#pragma once

#include "base/CString.h"
#include "services/HotspotPoint.h"

#include <vector>

// The scene view data that the pages hand a panorama viewer: one scene with
// its view values as whole numbers (degrees, or pixels for a flat picture)
// and its hotspot centres. The projection kind is numbered as the documents
// number it: 0 sphere, 1 cylinder, 2 flat.
class CNamedList {
public:
    CString name; // the image path, the scene's key
    int kind = 0;
    int initialPan = 0;
    int initialTilt = 0;
    int initialFov = 0;
    int panMax = 0;
    int panMin = 0;
    int tiltMax = 0;
    int tiltMin = 0;
    int fovMax = 0;
    int fovMin = 0;
    int transition = 0; // the scene's transition index (loading mode)
    std::vector<CHotspotPoint> hotspots;
};
