#include "tourobjects/MapTourHotspot.h"

#include "tourobjects/HotspotXml.h"

CMapHotspotElementType CMapTourHotspot::SaveMapXml(const CString& projectPath) const
{
    CTourHotspotType kind = TourHotspotXml(*this, m_tourPath, projectPath);
    CMapHotspotElementType element;
    element.AddTourHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CMapTourHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CMapTourHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CMapTourHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
