/*
 * Creates the top-level wxFrame with its menu bar and connects it to command routing. Create and
 * LoadFrame set up the window, the menu wrapper and a hook on menu opening; the hook calls
 * UpdateMenuState, which asks for the state of each command and writes the answers into the menu.
 * OnCmdMsg passes a message along until one target accepts it.
 */
#include "ui/FrameWnd.h"

#include "ui/CreateStruct.h"
#include "ui/ResourceSource.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/frame.h>
#include <wx/menu.h>

namespace {

// Only the bits tested here have an effect. For example, WS_SYSMENU with WS_THICKFRAME gives a
// system menu, a close box and a resizable border.
long FrameStyleOf(unsigned style)
{
    long wxStyle = wxCLIP_CHILDREN;
    if (style & WS_CAPTION)
        wxStyle |= wxCAPTION;
    if (style & WS_SYSMENU)
        wxStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (style & WS_THICKFRAME)
        wxStyle |= wxRESIZE_BORDER;
    if (style & WS_MINIMIZEBOX)
        wxStyle |= wxMINIMIZE_BOX;
    if (style & WS_MAXIMIZEBOX)
        wxStyle |= wxMAXIMIZE_BOX;
    if (style & WS_MAXIMIZE)
        wxStyle |= wxMAXIMIZE;
    return wxStyle;
}

} // namespace

bool CFrameWnd::Create(const CString& title, const CMenuTemplate* menu, const CRect& rect)
{
    if (HasWindow())
        return false;
    CCreateStruct cs;
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.rect = rect;
    // PreCreateWindow may change the structure, so position, size and style are read back from cs,
    // not from the arguments.
    if (!PreCreateWindow(cs))
        return false;
    auto* frame = new wxFrame(nullptr, wxID_ANY, ToWx(title), wxPoint(cs.rect.left, cs.rect.top),
                              wxSize(cs.rect.Width(), cs.rect.Height()), FrameStyleOf(cs.style));
    AttachOwned(frame);
    if (menu) {
        frame->SetMenuBar(CMenu::CreateMenuBar(*menu));
        // The frame owns the bar; m_menu only points at it.
        m_menu.Attach(frame->GetMenuBar());
    }
    // The handler keeps the hook token instead of `this` and does nothing once its window pointer
    // is null.
    frame->Bind(wxEVT_MENU_OPEN, [hook = HookToken()](wxMenuEvent& e) {
        if (hook->wnd && e.GetMenu())
            static_cast<CFrameWnd*>(hook->wnd)->UpdateMenuState(e.GetMenu());
        e.Skip();
    });
    if (OnCreate() == -1) {
        DestroyWindow();
        return false;
    }
    return true;
}

bool CFrameWnd::LoadFrame(int resourceId, const CString& title)
{
    const CMenuTemplate* menu = FindMenuTemplate(resourceId);
    return menu && Create(title, menu);
}

CMenu* CFrameWnd::GetMenu()
{
    return m_menu.GetWxBar() ? &m_menu : nullptr;
}

void CFrameWnd::DrawMenuBar()
{
    if (wxMenuBar* bar = m_menu.GetWxBar())
        bar->Refresh();
}

void CFrameWnd::UpdateMenuState(wxMenu* menu)
{
    // Checking an item may replace it, so the items are listed first.
    std::vector<int> ids;
    std::vector<wxMenu*> subMenus;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu())
            subMenus.push_back(item->GetSubMenu());
        else if (!item->IsSeparator() && FromWxId(item->GetId()) > 0)
            ids.push_back(FromWxId(item->GetId()));
    }
    CMenu wrapper;
    wrapper.Attach(menu);
    for (int id : ids) {
        // Each answer is optional, and an unset one leaves that part of the item as it was.
        const CCmdUI ui = RouteUpdate(id);
        if (ui.Enabled())
            wrapper.EnableMenuItem(id, *ui.Enabled() ? MF_ENABLED : MF_GRAYED);
        if (ui.Checked())
            wrapper.CheckMenuItem(id, *ui.Checked() ? MF_CHECKED : MF_UNCHECKED);
        if (ui.Text()) {
            // Looked up anew because CheckMenuItem may just have replaced the item.
            if (wxMenuItem* item = menu->FindChildItem(ToWxId(id)))
                item->SetItemLabel(ToWx(*ui.Text()));
        }
    }
    for (wxMenu* subMenu : subMenus)
        UpdateMenuState(subMenu);
}

void CFrameWnd::SetMessageText(const CString& text)
{
    if (auto* frame = dynamic_cast<wxFrame*>(GetWx()); frame && frame->GetStatusBar())
        frame->SetStatusText(ToWx(text), 0);
}

bool CFrameWnd::OnCmdMsg(const CCmdMsg& msg)
{
    // A client that is the frame itself would call this method without end.
    if (m_client && m_client != this && m_client->OnCmdMsg(msg))
        return true;
    if (CWnd::OnCmdMsg(msg))
        return true;
    CWinApp* app = CWinApp::Current();
    return app && app->OnCmdMsg(msg);
}

bool CFrameWnd::OnChildCommand(int id, int code, const CNotifyInfo* notify)
{
    RouteCommand(id, code, notify);
    return true;
}
