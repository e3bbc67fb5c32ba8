#include "tourobjects/LinkMapView.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "surface/DesignSurface.h"
#include "surface/Drawing.h"
#include "surface/LinkVisitor.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"

namespace {

// Answers the link visitor's question (image hotspots only) and keeps the
// scene that an accepted hotspot leads to.
class CLinkTargetVisitor : public CLinkVisitor {
public:
    bool VisitSceneImageHotspot(CSceneImageHotspot& hotspot) override
    {
        m_target = hotspot.GetLinkedScene();
        return true;
    }
    const CString& GetTarget() const { return m_target; }

private:
    CString m_target;
};

CPoint CentreOf(const CDrawObject& object)
{
    return {object.GetX() + object.GetWidth() / 2, object.GetY() + object.GetHeight() / 2};
}

} // namespace

CLinkMapView::CLinkMapView(const CTourProject& project) : m_project(project) {}

CLinkMapView::~CLinkMapView() = default;

void CLinkMapView::Render(CDC& dc)
{
    DrawBackground(dc);
    DrawLinks(dc);
    DrawObjects(dc);
    if (const CLinkMapNode* node = SelectedNode()) {
        node->DrawFilled(dc);
    }
}

const CLinkMapNode* CLinkMapView::SelectedNode() const
{
    const CDesignSurface* surface = GetSurface();
    return surface ? dynamic_cast<const CLinkMapNode*>(surface->GetFirstSelected()) : nullptr;
}

void CLinkMapView::DrawLinks(CDC& dc)
{
    const CLinkMapNode* selected = SelectedNode();
    const CDrawing* nodes = GetSurface() ? GetSurface()->GetDrawing() : nullptr;
    if (!selected || !nodes) {
        return;
    }
    const CSceneRecord* scene = m_project.FindSceneRecord(selected->GetSceneName());
    if (!scene) {
        return;
    }
    const CHotspotEditor* hotspotPage = GetHotspotEditor();
    const CPen black(PS_SOLID, 0, kLinkColor);
    const CPen red(PS_SOLID, 0, kSelectedLinkColor);
    const CPoint from = CentreOf(*selected);
    for (int h = 0; h < scene->hotspots.GetCount(); ++h) {
        CDrawObject* hotspot = scene->hotspots.GetAt(h);
        CLinkTargetVisitor link;
        if (!hotspot->Accept(link)) {
            continue;
        }
        const bool chosen = hotspotPage && hotspotPage->IsHotspotSelected(hotspot);
        for (int n = 0; n < nodes->GetCount(); ++n) {
            const auto* node = dynamic_cast<const CLinkMapNode*>(nodes->GetAt(n));
            if (!node || node->GetSceneName() != link.GetTarget()) {
                continue;
            }
            dc.MoveTo(from);
            CPen oldPen = dc.SelectObject(chosen ? red : black);
            dc.LineTo(CentreOf(*node));
            dc.SelectObject(oldPen);
        }
    }
}
