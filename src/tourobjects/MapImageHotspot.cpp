#include "tourobjects/MapImageHotspot.h"

#include "tourobjects/HotspotXml.h"

CMapHotspotElementType CMapImageHotspot::SaveMapXml(const CString& projectPath) const
{
    CMapImageHotspotType kind = ImageHotspotXml<CMapImageHotspotType>(*this, m_linkedScene, projectPath);
    CMapHotspotElementType element;
    element.AddImageHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CMapImageHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CMapImageHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CMapImageHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
