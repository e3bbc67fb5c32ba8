/*
 * Turns a press into a new object, hands it to the surface, then selects it and tells the derived
 * tool.
 */
#include "surface/PlaceTool.h"

#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/DrawObject.h"

bool CPlaceTool::OnLButtonDown(int x, int y)
{
    if (!m_surface) {
        return false;
    }
    if (CDesignView* view = m_surface->GetView()) {
        view->SetFocus();
    }
    std::unique_ptr<CDrawObject> created = m_prototype ? m_prototype->CreateAt(x, y) : nullptr;
    if (!created) {
        return false;
    }
    created->AssignNumber();
    created->ReloadResources();
    // The unique_ptr is given up here, so the steps below work with the pointer that AddObject
    // answers.
    CDrawObject* object = m_surface->AddObject(std::move(created));
    if (!object) {
        return false;
    }
    m_surface->ClearSelection();
    m_surface->Select(object);
    m_surface->Invalidate();
    OnObjectPlaced(object);
    return true;
}
