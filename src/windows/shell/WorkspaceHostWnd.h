#pragma once

#include "ui/Wnd.h"
#include "windows/shell/WorkspaceDlg.h"

// The main frame's client window. It owns the workspace dialog and creates
// it right after its first paint, when the maximised frame has its final
// size, so that the pages grow by the room the frame really has.
class CWorkspaceHostWnd : public CWnd {
public:
    // The workspace shows the owner's document.
    explicit CWorkspaceHostWnd(CDocumentOwner& owner) : m_workspace(owner) {}

    // A visible child of the frame with the frame's first pane id, asked
    // for with a border as the frame's client windows are.
    bool Create(CWnd* frame);

    CWorkspaceDlg& GetWorkspace() { return m_workspace; }
    // True once the first paint has asked for the workspace.
    bool IsWorkspaceCreated() const { return m_created; }

protected:
    // Without the border it is asked for; the arrow cursor and the system's
    // window colour.
    bool PreCreateWindow(CCreateStruct& cs) override;
    // The workspace covers the host: nothing is erased under it.
    bool OnEraseBkgnd() override { return true; }
    void OnPaint(CWindowPaint& paint) override;

private:
    // Hands the workspace to the application, creates the dialog from
    // template 130, grows it by the extra room and shows it.
    void CreateWorkspace();

    bool m_created = false;
    CWorkspaceDlg m_workspace;
};
