#pragma once

#include "tourobjects/MapHotspot.h"
#include "tourobjects/TourHotspotKind.h"

// A map hotspot that plays a tour path when clicked.
class CMapTourHotspot : public CTourHotspotKind<CMapHotspot> {
public:
    CMapTourHotspot() : CTourHotspotKind<CMapHotspot>(EHotspotKind::MapTour) {}

    // TourHotspot: Hotspot, TourPath.
    CMapHotspotElementType SaveMapXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
