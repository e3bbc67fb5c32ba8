#include "windows/shell/WorkspaceDlg.h"

#include "editing/DocumentOwner.h"
#include "layout/ExtraRoom.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

CWorkspaceDlg::CWorkspaceDlg(CDocumentOwner& owner)
    : CDialog(IDD_WORKSPACE),
      m_owner(owner),
      m_context(owner.GetProject(), owner.GetMainWindowServices(), owner.GetFolderServices(), owner.GetCommandChecks(),
                owner.GetVisitor(), *this),
      m_skinPage(m_context),
      m_sceneViewPage(m_context),
      m_tourPathPage(m_context, owner.GetPathViewer(), owner.GetViewerHolder()),
      m_mapPage(m_context),
      m_hotspotPage(m_context),
      m_previewPage(m_context),
      m_publishPage(m_context),
      m_sceneListPage(m_context)
{
}

CPasswordCodec& CWorkspaceDlg::GetPasswordCodec()
{
    return m_owner.GetPasswordCodec();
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

void CWorkspaceDlg::SwitchToPage(int page)
{
    CDialog* target = GetPage(page);
    if (!target || target->IsWindowVisible())
        return;
    if (m_previewPage.IsWindowVisible())
        m_previewPage.CloseBrowser();
    HideAllPages();
    if (page == kTourPathPage)
        m_tourPathPage.PrepareToShow();
    target->ShowWindow(SW_SHOW);
    if (page == kTourPathPage)
        m_tourPathPage.UpdateButtons();
    if (page == kSceneViewPage)
        m_lastScenePage = 2;
    if (page == kHotspotPage)
        m_lastScenePage = 3;
    if (page == kSceneListPage)
        m_lastScenePage = 1;
}
