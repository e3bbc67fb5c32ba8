#pragma once

#include "editing/DocumentContext.h"
#include "editing/ScenePageServices.h"
#include "editing/WorkspacePageNumbers.h"
#include "projectfiles/ProjectFileServices.h"
#include "services/WorkspaceSync.h"
#include "ui/Dialog.h"
#include "windows/pages/HotspotPage.h"
#include "windows/pages/MapPage.h"
#include "windows/pages/SceneListPage.h"
#include "windows/pages/SceneViewPage.h"
#include "windows/pages/SkinPage.h"
#include "windows/pages/TourPathPage.h"
#include "windows/publish/PreviewPage.h"
#include "windows/publish/PublishPage.h"

#include <array>

class CDocumentOwner;

// The dialog that fills the main frame's client area and holds the eight
// work pages, one of them visible at a time. It makes the document context
// of the owner's document, with itself as the file services, and hands it
// to every page. Until their own classes fill them, the pages are empty
// child dialogs from their templates.
//
// As the project and skin files' services it passes each operation to the
// page that answers it; while that page is still empty the operation does
// nothing (and a question answers "none"). The password codec and the
// skin's single-instance flags are the owner's.
class CWorkspaceDlg : public CDialog,
                      public CWorkspaceSync,
                      public CProjectFileServices,
                      public CScenePageServices,
                      public CWorkspacePageNumbers {
public:
    explicit CWorkspaceDlg(CDocumentOwner& owner);

    // Creates every page over the page area (control 1001) grown by the
    // main window's extra room; the skin page is shown, the others hidden.
    bool OnInitDialog() override;
    // Enter and Escape never close the embedded dialog.
    void OnOK() override {}
    void OnCancel() override {}

    void HideAllPages();
    // Leaves the visible page (the publish and scene view pages write their
    // edits) and carries its scene, or that of the last scene page, to page
    // `page` (1 to 8), which is prepared and shown unless it is already the
    // visible one; another number shows no other page. The publish page is
    // filled from the project when it is shown.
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
    // after: the scene view and publish pages write their edits (visible or
    // not), and the design views of the hotspot and map pages hold picture
    // coordinates in between.
    void BeginModelSync() override;
    void EndModelSync() override;

    // The page of that number; null for another number.
    CDialog* GetPage(int page);
    // The number of the visible page, 0 when none is.
    int GetVisiblePage();
    // Which scene page was entered last: 1 scene list, 2 scene view,
    // 3 hotspot page, 0 none yet.
    int GetLastScenePage() const { return m_lastScenePage; }

    CSkinPage& GetSkinPage() { return m_skinPage; }
    CSceneViewPage& GetSceneViewPage() { return m_sceneViewPage; }
    CTourPathPage& GetTourPathPage() { return m_tourPathPage; }
    CMapPage& GetMapPage() { return m_mapPage; }
    CHotspotPage& GetHotspotPage() { return m_hotspotPage; }
    CPreviewPage& GetPreviewPage() { return m_previewPage; }
    CPublishPage& GetPublishPage() { return m_publishPage; }
    CSceneListPage& GetSceneListPage() { return m_sceneListPage; }

    // CScenePageServices: the scene list page's calls on the other pages.
    // The hotspot page places a link-map node and lets go of a scene.
    void AddLinkMapNode(const CString& imagePath) override { m_hotspotPage.AddLinkMapNode(imagePath); }
    void ReleaseScene(const CString& imagePath) override { m_hotspotPage.ReleaseScene(imagePath); }
    // The tour-path page's keyframes of the author's paths.
    bool IsSceneUsed(const CString& imagePath) override { return m_tourPathPage.IsSceneUsed(imagePath); }
    void RemoveSceneFrames(const CString& imagePath) override { m_tourPathPage.RemoveSceneFrames(imagePath); }
    // The panes of the scene view and tour-path pages.
    void MarkScenePanesStale() override;
    CSceneViewGeometry GetSceneViewGeometry() override { return m_sceneViewPage.GetViewGeometry(); }

    // What every page, tool and dialog of the document reaches.
    CDocumentContext& GetContext() { return m_context; }

    // CProjectFileServices
    // The skin page's window element.
    CWindowElement& GetSkinWindow() override { return m_skinPage.GetSkinWindowElement(); }
    // The map page's picture.
    CString GetMapFilePath() const override { return m_mapPage.GetMapFilePath(); }
    // The tour-path page's timeline width.
    int GetTimelineWidth() const override { return m_tourPathPage.GetTimelineWidth(); }
    CPasswordCodec& GetPasswordCodec() override;
    CString GetRecentFilesPath() const override;
    // The skin page lets go of its selection.
    void ClearSkinSelection() override { m_skinPage.ResetSelection(); }
    void SetSkinElementFlags(const CSkinElementFlags& flags) override;
    // The design surfaces and scene lists of the pages let go of the
    // objects; the scene view page edits no scene, the hotspot page shows
    // none.
    void ReleaseProjectObjects() override;
    // The tour-path page answers these.
    void ResetTimeline(CDrawing&) override { m_tourPathPage.ResetTimeline(); }
    void SetSpecialPath(CPathTrack* track) override { m_tourPathPage.SetSpecialPath(track); }
    void EnsureTimelineRows(int rows) override { m_tourPathPage.EnsureTimelineRows(rows); }
    void EnsureTimelineWidth(int x) override { m_tourPathPage.EnsureTimelineWidth(x); }
    void ActivatePathSelectTool() override { m_tourPathPage.ActivateSelectTool(); }
    // The map page shows its picture (keeping a path that does not load).
    void LoadMapImage(const CString& path) override { m_mapPage.SetMapImage(path); }
    // The scene list page rebuilds its list.
    void RefreshSceneList() override { m_sceneListPage.RefreshList(); }

private:
    // The pages in member order.
    std::array<CDialog*, 8> Pages();
    // The scene to carry to the next page: the visible scene page's, else
    // the last scene page's.
    CString CarriedScene(bool sceneListVisible, bool sceneViewVisible, bool hotspotVisible) const;
    // Readies the page before it is shown; the scene view page was visible
    // before when `fromSceneView`.
    void PreparePage(int page, const CString& carried, bool fromSceneView);

    CDocumentOwner& m_owner;
    // Before the pages, which are made with it.
    CDocumentContext m_context;
    int m_lastScenePage = 0;
    CSkinPage m_skinPage;
    CSceneViewPage m_sceneViewPage;
    CTourPathPage m_tourPathPage;
    CMapPage m_mapPage;
    CHotspotPage m_hotspotPage;
    CPreviewPage m_previewPage;
    CPublishPage m_publishPage;
    CSceneListPage m_sceneListPage;
};
