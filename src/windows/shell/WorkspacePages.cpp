#include "windows/shell/WorkspacePages.h"

#include "windows/shell/WorkspaceDlg.h"

void CWorkspacePages::ShowPage(int page)
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->SwitchToPage(page);
}

bool CWorkspacePages::IsPageVisible(int page) const
{
    CWorkspaceDlg* workspace = m_workspace();
    CDialog* shown = workspace ? workspace->GetPage(page) : nullptr;
    return shown && shown->IsWindowVisible();
}
