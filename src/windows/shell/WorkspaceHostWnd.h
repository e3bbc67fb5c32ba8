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

    // A visible child of the frame with the frame's first pane id.
    bool Create(CWnd* frame);

    CWorkspaceDlg& GetWorkspace() { return m_workspace; }
    // True once the first paint has asked for the workspace.
    bool IsWorkspaceCreated() const { return m_created; }

protected:
    void OnPaint(CWindowPaint& paint) override;

private:
    // Hands the workspace to the application, creates the dialog from
    // template 130, grows it by the extra room and shows it.
    void CreateWorkspace();

    bool m_created = false;
    CWorkspaceDlg m_workspace;
};
