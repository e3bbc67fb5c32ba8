#include "windows/shell/WorkspaceHostWnd.h"

#include "layout/ExtraRoom.h"
#include "ui/CreateStruct.h"
#include "ui/FrameWnd.h"
#include "windows/shell/TourEditorApp.h"
#include "windows/shell/WindowEdges.h"

#include <wx/window.h>

bool CWorkspaceHostWnd::Create(CWnd* frame)
{
    return CreateChild(frame, CRect(), AFX_IDW_PANE_FIRST, WS_VISIBLE | WS_BORDER);
}

bool CWorkspaceHostWnd::PreCreateWindow(CCreateStruct& cs)
{
    if (!CWnd::PreCreateWindow(cs))
        return false;
    cs.style &= ~WS_BORDER;
    cs.cursor = EStandardCursor::Arrow;
    cs.windowColourBackground = true;
    return true;
}

void CWorkspaceHostWnd::OnPaint(CWindowPaint& paint)
{
    if (m_created)
        return;
    m_created = true;
    // Windows are not made inside a paint: the workspace follows at once
    // after it, unless the host has gone by then.
    GetWx()->CallAfter([hook = HookToken()] {
        if (hook->wnd)
            static_cast<CWorkspaceHostWnd*>(hook->wnd)->CreateWorkspace();
    });
}

void CWorkspaceHostWnd::CreateWorkspace()
{
    if (CTourEditorApp* app = CTourEditorApp::Get())
        app->SetWorkspace(&m_workspace);
    if (!m_workspace.Create(this))
        return; // the client area stays empty
    CRect rect = GetRectInParent(m_workspace);
    GrowRectByExtraRoom(rect, true, true);
    m_workspace.MoveWindow(rect, true);
    m_workspace.ShowWindow(SW_SHOW);
}
