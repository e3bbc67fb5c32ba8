#pragma once

#include "editing/PlacingSurface.h"

// The design surface of the map page: the cursors of the tour, sound, URL
// and image hotspot tools and of the compass tool, tested in that order.
class CMapSurface : public CPlacingSurface {
public:
    explicit CMapSurface(const CCommandChecks& checks);
};
