/*
 * Gives the web-address hotspot its hint, its visitor call, its XML element and its copies, all
 * working on the address and target that the shared kind template holds.
 */
#include "tourobjects/SceneUrlHotspot.h"

#include "surface/SkinElementVisitor.h"
#include "tourobjects/HotspotXml.h"

bool CSceneUrlHotspot::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitSceneUrlHotspot(*this);
}

CString CSceneUrlHotspot::GetHintText() const
{
    return GetHint().IsEmpty() ? m_href : GetHint();
}

CSceneHotspotElementType CSceneUrlHotspot::SaveSceneXml(const CString& projectPath) const
{
    // The target is saved beside the address, although the hint shows only the address.
    CUrlHotspotType kind = UrlHotspotXml(*this, m_href, m_target, projectPath);
    CSceneHotspotElementType element;
    element.AddUrlHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CSceneUrlHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CSceneUrlHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CSceneUrlHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
