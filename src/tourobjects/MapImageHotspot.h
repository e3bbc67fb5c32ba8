#pragma once

#include "tourobjects/ImageHotspotKind.h"
#include "tourobjects/MapHotspot.h"

// A map hotspot that shows a scene when clicked.
class CMapImageHotspot : public CImageHotspotKind<CMapHotspot> {
public:
    CMapImageHotspot() : CImageHotspotKind<CMapHotspot>(EHotspotKind::MapImage) {}

    // ImageHotspot: Hotspot, Image (the linked scene, relative).
    CMapHotspotElementType SaveMapXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
