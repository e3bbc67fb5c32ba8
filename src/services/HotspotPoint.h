#pragma once

#include "base/CString.h"

// One hotspot handed to a panorama viewer: its centre in picture pixels and
// its name.
class CHotspotPoint {
public:
    CHotspotPoint() = default;
    CHotspotPoint(int centreX, int centreY, CString hotspotName) : x(centreX), y(centreY), name(std::move(hotspotName))
    {
    }

    int x = 0;
    int y = 0;
    CString name;
};
