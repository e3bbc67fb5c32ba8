#pragma once

#include "tourobjects/MapHotspot.h"
#include "tourobjects/SoundHotspotKind.h"

// A map hotspot that plays a sound when clicked.
class CMapSoundHotspot : public CSoundHotspotKind<CMapHotspot> {
public:
    CMapSoundHotspot() : CSoundHotspotKind<CMapHotspot>(EHotspotKind::MapSound) {}

    // SoundHotspot: Hotspot, SoundFile (relative).
    CMapHotspotElementType SaveMapXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
