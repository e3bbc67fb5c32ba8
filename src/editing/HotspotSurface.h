#pragma once

#include "editing/PlacingSurface.h"

// The design surface of the hotspot page: the cursors of the tour, sound,
// web-link and image hotspot tools, tested in that order.
class CHotspotSurface : public CPlacingSurface {
public:
    explicit CHotspotSurface(const CCommandChecks& checks);
};
