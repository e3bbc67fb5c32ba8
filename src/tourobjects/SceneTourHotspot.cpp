/*
 * Gives the tour hotspot its hint, its visitor call, its XML element and its copies, all working
 * on the path name that the shared kind template holds.
 */
#include "tourobjects/SceneTourHotspot.h"

#include "surface/SkinElementVisitor.h"
#include "tourobjects/HotspotXml.h"

bool CSceneTourHotspot::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitSceneTourHotspot(*this);
}

CString CSceneTourHotspot::GetHintText() const
{
    // After AssignNumber the stored name is the automatic path's, so without a hint that name is
    // shown.
    return GetHint().IsEmpty() ? m_tourPath : GetHint();
}

CSceneHotspotElementType CSceneTourHotspot::SaveSceneXml(const CString& projectPath) const
{
    CTourHotspotType kind = TourHotspotXml(*this, m_tourPath, projectPath);
    CSceneHotspotElementType element;
    element.AddTourHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CSceneTourHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CSceneTourHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CSceneTourHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
