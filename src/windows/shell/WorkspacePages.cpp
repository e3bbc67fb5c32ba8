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

void CWorkspacePages::SkinSelectTool()
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetSkinPage().SelectTool();
}

void CWorkspacePages::SkinActivateSelectTool()
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetSkinPage().ActivateSelectTool();
}

void CWorkspacePages::SkinPlaceButtonSet(int kind)
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetSkinPage().PlaceButtonSet(kind);
}

void CWorkspacePages::SkinRedraw()
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetSkinPage().GetSurface().Invalidate();
}

void CWorkspacePages::TourPathCommit()
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetTourPathPage().CommitToProject();
}

void CWorkspacePages::TourPathPlaySelected()
{
    if (CWorkspaceDlg* workspace = m_workspace())
        workspace->GetTourPathPage().PlaySelectedPath();
}
