/*
 * Opens the context menu that fits the selection and passes changes on to the page. The menus are
 * kept between clicks, so each right click sets their check and grey states anew before showing
 * one.
 */
#include "windows/pages/SkinSelectTool.h"

#include "editing/SkinContextMenu.h"
#include "surface/Canvas.h"
#include "surface/CanvasCommandIds.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "ui/Wnd.h"
#include "windows/pages/SkinPageIds.h"

CSkinSelectTool::CSkinSelectTool(std::function<void()> refreshSelector) : m_refreshSelector(std::move(refreshSelector))
{
    LoadMenus();
}

// A menu without a first pop-up counts as not loaded, so the call on each right click retries what
// failed and leaves loaded menus alone.
void CSkinSelectTool::LoadMenus()
{
    // Missing at construction only when the library was not there yet.
    if (!m_selectionMenu.GetSubMenu(0))
        m_selectionMenu.LoadMenu(IDR_SKIN_SELECTION_MENU);
    if (!m_windowMenu.GetSubMenu(0))
        m_windowMenu.LoadMenu(IDR_SKIN_WINDOW_MENU);
}

void CSkinSelectTool::OnChanged()
{
    if (m_refreshSelector)
        m_refreshSelector();
}

void CSkinSelectTool::OnRButtonDown(int x, int y)
{
    CCanvasObject* canvasObject = m_surface ? m_surface->GetCanvasObject() : nullptr;
    CDesignView* view = m_surface ? m_surface->GetView() : nullptr;
    // The pop-up needs a real window as its owner; a view on anything else opens no menu.
    auto* window = view ? dynamic_cast<CWnd*>(view->GetWnd()) : nullptr;
    if (!canvasObject || !window)
        return;
    LoadMenus();
    const CSkinContextMenu state = SkinContextMenuFor(m_surface->GetSelection(), *canvasObject);
    CMenu& menu = state.forSelection ? m_selectionMenu : m_windowMenu;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (state.forSelection)
        popup->EnableMenuItem(ID_CANVAS_COPY, MF_BYCOMMAND | (state.copyEnabled ? MF_ENABLED : MF_GRAYED));
    popup->CheckMenuItem(ID_CANVAS_LOCK, MF_BYCOMMAND | (state.lockChecked ? MF_CHECKED : MF_UNCHECKED));
    CPoint point(x, y);
    // The click comes in the canvas window's client coordinates, while the pop-up is placed in
    // screen coordinates.
    window->ClientToScreen(point);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, window);
}
