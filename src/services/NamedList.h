#pragma once

#include "base/CString.h"
#include "services/HotspotPoint.h"
#include "xml/LoadingMode.h"
#include "xml/ProjectionKind.h"

#include <vector>

// The scene view data that the pages hand a panorama viewer: one scene with
// its view values as whole numbers (degrees, or pixels for a flat picture)
// and its hotspot centres.
class CNamedList {
public:
    CString name; // the image path, the scene's key
    EProjectionKind kind = EProjectionKind::Sphere;
    int initialPan = 0;
    int initialTilt = 0;
    int initialFov = 0;
    int panMax = 0;
    int panMin = 0;
    int tiltMax = 0;
    int tiltMin = 0;
    int fovMax = 0;
    int fovMin = 0;
    ELoadingMode transition = ELoadingMode::Fade; // the scene's loading mode
    std::vector<CHotspotPoint> hotspots;
};
