#pragma once

#include "services/WorkspaceSync.h"
#include "ui/Dialog.h"

#include <array>

// The dialog that fills the main frame's client area and holds the eight
// work pages, one of them visible at a time. Until their own classes fill
// them, the pages are empty child dialogs from their templates.
class CWorkspaceDlg : public CDialog, public CWorkspaceSync {
public:
    // Page numbers of SwitchToPage.
    static constexpr int kSceneViewPage = 1;
    static constexpr int kTourPathPage = 2;
    static constexpr int kHotspotPage = 3;
    static constexpr int kMapPage = 4;
    static constexpr int kPreviewPage = 5;
    static constexpr int kPublishPage = 6;
    static constexpr int kSceneListPage = 7;
    static constexpr int kSkinPage = 8;

    CWorkspaceDlg();

    // Creates every page over the page area (control 1001) grown by the
    // main window's extra room; the skin page is shown, the others hidden.
    bool OnInitDialog() override;
    // Enter and Escape never close the embedded dialog.
    void OnOK() override {}
    void OnCancel() override {}

    void HideAllPages();
    // Hides every page and shows page `page` (1 to 8) unless it is already
    // the visible one; another number changes nothing.
    void SwitchToPage(int page);
    void ShowSceneViewPage() { SwitchToPage(kSceneViewPage); }
    void ShowTourPathPage() { SwitchToPage(kTourPathPage); }
    void ShowHotspotPage() { SwitchToPage(kHotspotPage); }
    void ShowMapPage() { SwitchToPage(kMapPage); }
    void ShowPreviewPage() { SwitchToPage(kPreviewPage); }
    void ShowPublishPage() { SwitchToPage(kPublishPage); }
    void ShowSceneListPage() { SwitchToPage(kSceneListPage); }
    void ShowSkinPage() { SwitchToPage(kSkinPage); }

    // Bring the project up to date before saving or publishing, and back
    // after. The empty pages hold no edits and no fit scale yet.
    void BeginModelSync() override {}
    void EndModelSync() override {}

    // The page of that number; null for another number.
    CDialog* GetPage(int page);
    // The number of the visible page, 0 when none is.
    int GetVisiblePage();
    // Which scene page was entered last: 1 scene list, 2 scene view,
    // 3 hotspot page, 0 none yet.
    int GetLastScenePage() const { return m_lastScenePage; }

    CDialog& GetSkinPage() { return m_skinPage; }
    CDialog& GetSceneViewPage() { return m_sceneViewPage; }
    CDialog& GetTourPathPage() { return m_tourPathPage; }
    CDialog& GetMapPage() { return m_mapPage; }
    CDialog& GetHotspotPage() { return m_hotspotPage; }
    CDialog& GetPreviewPage() { return m_previewPage; }
    CDialog& GetPublishPage() { return m_publishPage; }
    CDialog& GetSceneListPage() { return m_sceneListPage; }

private:
    // The pages in member order.
    std::array<CDialog*, 8> Pages();

    int m_lastScenePage = 0;
    CDialog m_skinPage;
    CDialog m_sceneViewPage;
    CDialog m_tourPathPage;
    CDialog m_mapPage;
    CDialog m_hotspotPage;
    CDialog m_previewPage;
    CDialog m_publishPage;
    CDialog m_sceneListPage;
};
