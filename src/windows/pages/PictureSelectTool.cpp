/*
 * Turns mouse actions on a picture page into a context menu or a pan of the design view, and
 * answers a selection change by refilling the object name list from the surface.
 */
#include "windows/pages/PictureSelectTool.h"

#include "editing/ObjectNameList.h"
#include "surface/DesignSurface.h"
#include "windows/pages/DesignViewDlg.h"
#include "windows/pages/HotspotMapPageIds.h"

CPictureSelectTool::CPictureSelectTool(CDesignViewDlg& designView, CObjectNameList& objectList)
    : m_designView(designView),
      m_objectList(objectList)
{
    m_menu.LoadMenu(IDR_OBJECT_MENU);
}

CPictureSelectTool::~CPictureSelectTool() = default;

void CPictureSelectTool::OnRButtonDown(int x, int y)
{
    CCanvasWnd& canvas = m_designView.GetCanvasWindow();
    CMenu* popup = m_menu.GetSubMenu(0);
    if (!popup || !canvas.HasWindow()) {
        return;
    }
    CPoint at(x, y);
    // The mouse position is relative to the canvas, but TrackPopupMenu takes screen coordinates.
    canvas.ClientToScreen(at);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, &canvas);
}

void CPictureSelectTool::OnDragEmpty(int dx, int dy)
{
    m_designView.Pan(dx, dy);
}

void CPictureSelectTool::OnChanged()
{
    // Without a surface there is no selection to list.
    if (!m_surface) {
        return;
    }
    FillObjectNameList(m_objectList, *m_surface);
    if (m_repaintOnChange) {
        m_surface->Invalidate();
    }
}
