#include "tourobjects/LinkMapTool.h"

#include "surface/DesignSurface.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourProjectQueries.h"

CLinkMapTool::CLinkMapTool(const CTourProject& project) : m_project(project) {}

CLinkMapTool::~CLinkMapTool() = default;

void CLinkMapTool::OnMouseMove(int x, int y)
{
    if (!m_surface) {
        return;
    }
    if (const auto* node = dynamic_cast<const CLinkMapNode*>(HitTest(x, y))) {
        m_surface->ShowTip(SceneNameOf(&m_project, node->GetSceneName()), x, y + 20);
    } else {
        m_surface->HideTip();
        m_surface->Invalidate();
    }
}

void CLinkMapTool::OnDoubleClickObject(int x, int y, CDrawObject* object)
{
    const auto* node = dynamic_cast<const CLinkMapNode*>(object);
    CHotspotEditor* hotspotPage = GetHotspotEditor();
    if (node && hotspotPage) {
        hotspotPage->SelectSceneInList(node->GetSceneName());
    }
}
