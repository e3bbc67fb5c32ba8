#include "tourobjects/MapUrlHotspot.h"

#include "tourobjects/HotspotXml.h"

CMapHotspotElementType CMapUrlHotspot::SaveMapXml(const CString& projectPath) const
{
    CUrlHotspotType kind = UrlHotspotXml(*this, m_href, m_target, projectPath);
    CMapHotspotElementType element;
    element.AddUrlHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CMapUrlHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CMapUrlHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CMapUrlHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
