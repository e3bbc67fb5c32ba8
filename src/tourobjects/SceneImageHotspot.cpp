/*
 * Connects the scene-linking hotspot to the visitor, the XML writer and the hotspot page. The link
 * itself is stored by the shared kind template, and this code supplies what differs for a scene:
 * the hint, the element it is saved in and the repaint after an edit.
 */
#include "tourobjects/SceneImageHotspot.h"

#include "surface/SkinElementVisitor.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/HotspotXml.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourProjectQueries.h"

bool CSceneImageHotspot::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitSceneImageHotspot(*this);
}

CString CSceneImageHotspot::GetHintText() const
{
    // The name is looked up in the project at each call, so it is not stored with the hotspot.
    return GetHint().IsEmpty() ? SceneNameOf(GetProject(), m_linkedScene) : GetHint();
}

CSceneHotspotElementType CSceneImageHotspot::SaveSceneXml(const CString& projectPath) const
{
    CSceneImageHotspotType kind = ImageHotspotXml<CSceneImageHotspotType>(*this, m_linkedScene, projectPath);
    CSceneHotspotElementType element;
    element.AddImageHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CSceneImageHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CSceneImageHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CSceneImageHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}

void CSceneImageHotspot::ApplyTypeProperties()
{
    // The base applies its rows first, so that the repaint requested below comes after the change.
    // Without a registered page the values are still applied and only the repaint is left out.
    CImageHotspotKind<CSceneHotspot>::ApplyTypeProperties();
    if (CHotspotEditor* hotspotPage = GetHotspotEditor()) {
        hotspotPage->InvalidateSceneSurface();
    }
}
