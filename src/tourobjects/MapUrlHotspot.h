#pragma once

#include "tourobjects/MapHotspot.h"
#include "tourobjects/UrlHotspotKind.h"

// A map hotspot that opens a web address when clicked.
class CMapUrlHotspot : public CUrlHotspotKind<CMapHotspot> {
public:
    CMapUrlHotspot() : CUrlHotspotKind<CMapHotspot>(EHotspotKind::MapUrl) {}

    // UrlHotspot: Hotspot, Href, Target.
    CMapHotspotElementType SaveMapXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
