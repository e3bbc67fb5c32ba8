/*
 * Forwards editor commands to the pages of a workspace dialog that may not exist. Each method
 * calls m_workspace() afresh, so nothing here holds a pointer that could outlast the dialog.
 * Commands without a dialog do nothing and queries answer false. Operations without an argument or
 * result can share OnPage, which takes the page getter and the operation as member pointers; the
 * others test the workspace themselves.
 */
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
    // Two nulls are possible here, no workspace and no dialog for this page number, and both read
    // as not visible.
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
    // Only marks the surface for repainting; nothing here forces the paint before returning.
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

// Page is deduced from both arguments, so a getter and an operation of different pages do not
// compile. MapFitView, for example, becomes workspace->GetMapPage().ApplyFitViewMode().
template <class Page>
void CWorkspacePages::OnPage(Page& (CWorkspaceDlg::*page)(), void (Page::*operation)())
{
    if (CWorkspaceDlg* workspace = m_workspace())
        ((workspace->*page)().*operation)();
}

bool CWorkspacePages::MapHasImage() const
{
    CWorkspaceDlg* workspace = m_workspace();
    // The test for a workspace comes first, so the page is not touched without one.
    return workspace && workspace->GetMapPage().HasMapImage();
}

void CWorkspacePages::MapSelectTool()
{
    OnPage(&CWorkspaceDlg::GetMapPage, &CMapPage::OnSelectTool);
}

void CWorkspacePages::MapLoadImage()
{
    OnPage(&CWorkspaceDlg::GetMapPage, &CMapPage::LoadMapImage);
}

void CWorkspacePages::MapRemoveImage()
{
    OnPage(&CWorkspaceDlg::GetMapPage, &CMapPage::RemoveMapImage);
}

void CWorkspacePages::MapFitView()
{
    OnPage(&CWorkspaceDlg::GetMapPage, &CMapPage::ApplyFitViewMode);
}

void CWorkspacePages::MapActualSize()
{
    OnPage(&CWorkspaceDlg::GetMapPage, &CMapPage::ApplyActualSizeMode);
}

void CWorkspacePages::HotspotSelectTool()
{
    OnPage(&CWorkspaceDlg::GetHotspotPage, &CHotspotPage::OnSelectTool);
}

void CWorkspacePages::HotspotFitView()
{
    OnPage(&CWorkspaceDlg::GetHotspotPage, &CHotspotPage::ApplyFitViewMode);
}

void CWorkspacePages::HotspotActualSize()
{
    OnPage(&CWorkspaceDlg::GetHotspotPage, &CHotspotPage::ApplyActualSizeMode);
}
