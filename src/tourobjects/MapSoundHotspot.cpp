#include "tourobjects/MapSoundHotspot.h"

#include "tourobjects/HotspotXml.h"

CMapHotspotElementType CMapSoundHotspot::SaveMapXml(const CString& projectPath) const
{
    CSoundHotspotType kind = SoundHotspotXml(*this, m_soundFile, projectPath);
    CMapHotspotElementType element;
    element.AddSoundHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CMapSoundHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CMapSoundHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CMapSoundHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
