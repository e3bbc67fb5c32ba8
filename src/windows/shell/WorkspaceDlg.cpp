#include "windows/shell/WorkspaceDlg.h"

#include "editing/DocumentOwner.h"
#include "editing/NoScene.h"
#include "layout/ExtraRoom.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

CWorkspaceDlg::CWorkspaceDlg(CDocumentOwner& owner)
    : CDialog(IDD_WORKSPACE),
      m_owner(owner),
      m_context(owner.GetProject(), owner.GetMainWindowServices(), owner.GetFolderServices(), owner.GetCommandChecks(),
                owner.GetVisitor(), *this, &owner.GetToolSelector()),
      m_skinPage(m_context),
      m_sceneViewPage(m_context, owner.GetSceneViewer()),
      m_tourPathPage(m_context, owner.GetPathViewer(), owner.GetViewerHolder()),
      m_mapPage(m_context),
      m_hotspotPage(m_context),
      m_previewPage(m_context),
      m_publishPage(m_context),
      m_sceneListPage(m_context)
{
    m_sceneListPage.SetScenePages(this);
}

CPasswordCodec& CWorkspaceDlg::GetPasswordCodec()
{
    return m_owner.GetPasswordCodec();
}

CString CWorkspaceDlg::GetRecentFilesPath() const
{
    return m_owner.GetRecentFilesPath();
}

void CWorkspaceDlg::SetSkinElementFlags(const CSkinElementFlags& flags)
{
    m_owner.SetSkinElementFlags(flags);
}

std::array<CDialog*, 8> CWorkspaceDlg::Pages()
{
    return {&m_skinPage,    &m_sceneViewPage, &m_tourPathPage, &m_mapPage,
            &m_hotspotPage, &m_previewPage,   &m_publishPage,  &m_sceneListPage};
}

bool CWorkspaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect area;
    if (CWnd* placeholder = GetDlgItem(IDC_PAGE_AREA))
        area = GetRectInParent(*placeholder);
    GrowRectByExtraRoom(area, true, true);
    // Created in member order; only the skin page is shown.
    for (CDialog* page : Pages()) {
        if (!page->Create(this))
            continue;
        page->MoveWindow(area, true);
        page->ShowWindow(page == &m_skinPage ? SW_SHOW : SW_HIDE);
    }
    return true;
}

void CWorkspaceDlg::HideAllPages()
{
    SetRedraw(false);
    for (CDialog* page : Pages())
        page->ShowWindow(SW_HIDE);
    SetRedraw(true);
}

CDialog* CWorkspaceDlg::GetPage(int page)
{
    switch (page) {
    case kSceneViewPage: return &m_sceneViewPage;
    case kTourPathPage: return &m_tourPathPage;
    case kHotspotPage: return &m_hotspotPage;
    case kMapPage: return &m_mapPage;
    case kPreviewPage: return &m_previewPage;
    case kPublishPage: return &m_publishPage;
    case kSceneListPage: return &m_sceneListPage;
    case kSkinPage: return &m_skinPage;
    default: return nullptr;
    }
}

int CWorkspaceDlg::GetVisiblePage()
{
    for (int page = kSceneViewPage; page <= kSkinPage; ++page) {
        if (GetPage(page)->IsWindowVisible())
            return page;
    }
    return 0;
}

void CWorkspaceDlg::MarkScenePanesStale()
{
    m_sceneViewPage.GetScenePane().EnableSelectionNotify();
    m_tourPathPage.GetSceneListPane().EnableSelectionNotify();
    m_hotspotPage.GetSceneListPane().EnableSelectionNotify();
}

void CWorkspaceDlg::ReleaseProjectObjects()
{
    m_tourPathPage.ReleaseProjectObjects();
    m_sceneViewPage.ForgetScene();
    m_sceneViewPage.GetScenePane().ClearItems();
    m_mapPage.ReleaseProjectObjects();
    m_hotspotPage.ReleaseProjectObjects();
}

void CWorkspaceDlg::BeginModelSync()
{
    m_sceneViewPage.CommitToScene();
    m_publishPage.SaveControls();
    m_hotspotPage.GetDesignView().UnscaleForSync();
    m_mapPage.GetDesignView().UnscaleForSync();
}

void CWorkspaceDlg::EndModelSync()
{
    m_hotspotPage.GetDesignView().RescaleAfterSync();
    m_mapPage.GetDesignView().RescaleAfterSync();
}

CString CWorkspaceDlg::CarriedScene(bool sceneListVisible, bool sceneViewVisible, bool hotspotVisible) const
{
    if (sceneListVisible)
        return m_sceneListPage.GetCurrentSceneName();
    if (sceneViewVisible)
        return m_sceneViewPage.GetListedScene();
    if (hotspotVisible)
        return m_hotspotPage.GetCurrentSceneName();
    switch (m_lastScenePage) {
    case 2: return m_sceneViewPage.GetListedScene();
    case 3: return m_hotspotPage.GetCurrentSceneName();
    default: return m_sceneListPage.GetCurrentSceneName();
    }
}

void CWorkspaceDlg::PreparePage(int page, const CString& carried, bool fromSceneView)
{
    switch (page) {
    case kSceneViewPage:
        m_sceneViewPage.SetSceneListStale(false);
        m_sceneViewPage.GetScenePane().SyncWithProject();
        m_sceneViewPage.SelectListedScene(carried);
        m_lastScenePage = 2;
        break;
    case kTourPathPage: m_tourPathPage.PrepareToShow(); break;
    case kPublishPage: m_publishPage.UpdateControls(); break;
    case kHotspotPage:
        m_hotspotPage.PrepareToShow(carried);
        m_lastScenePage = 3;
        break;
    case kSceneListPage:
        if (fromSceneView && m_sceneViewPage.IsSceneListStale())
            m_sceneListPage.RefreshList();
        m_sceneListPage.ResetDetails();
        m_sceneListPage.SelectScene(carried);
        m_lastScenePage = 1;
        break;
    default: break;
    }
}

void CWorkspaceDlg::SwitchToPage(int page)
{
    // Leaving: the publish and scene view pages write their edits, and the
    // scene shown goes along, also when the chosen page is the visible one.
    const bool sceneListVisible = m_sceneListPage.IsWindowVisible();
    const bool hotspotVisible = m_hotspotPage.IsWindowVisible();
    const bool sceneViewVisible = m_sceneViewPage.IsWindowVisible();
    if (m_publishPage.IsWindowVisible())
        m_publishPage.SaveControls();
    if (sceneViewVisible)
        m_sceneViewPage.CommitToScene();
    const CString carried = CarriedScene(sceneListVisible, sceneViewVisible, hotspotVisible);
    CDialog* target = GetPage(page);
    if (!target || target->IsWindowVisible())
        return;
    if (m_previewPage.IsWindowVisible())
        m_previewPage.CloseBrowser();
    HideAllPages();
    PreparePage(page, carried, sceneViewVisible);
    target->ShowWindow(SW_SHOW);
    if (page == kTourPathPage)
        m_tourPathPage.UpdateButtons();
}
