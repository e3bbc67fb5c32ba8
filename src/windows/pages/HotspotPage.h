#pragma once

#include "base/CString.h"
#include "editing/HotspotPlaceTool.h"
#include "editing/HotspotSceneSwitch.h"
#include "editing/HotspotSceneWindows.h"
#include "editing/HotspotSurface.h"
#include "editing/LinkMapPlacement.h"
#include "skin/ImageCanvasElement.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/LinkMapTool.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/TourObjectServices.h"
#include "ui/ToolTipCtrl.h"
#include "windows/canvas/LinkMapCanvas.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/SceneListPane.h"
#include "windows/common/SceneListPaneOwner.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/pages/DesignViewDlg.h"
#include "windows/pages/DocumentPage.h"
#include "windows/pages/HotspotSelectTool.h"
#include "windows/pages/PageToolBar.h"
#include "windows/pages/PanelObjectList.h"

#include <optional>

class CDrawing;

// The scene hotspot page with the link map (template 200): the scene list
// pane, the design view with the picture and the hotspots of the scene
// chosen, the link map with one node per scene, the property inspector and
// a tool bar of the view modes and tools. The hotspots are the scene's own
// drawing in the project, so editing them edits the project. Scenes go by
// the image path of their picture. While its window exists the page is
// the hotspot editor that the hotspots and the link map call, and its
// inspector the panel that scene hotspots fill.
class CHotspotPage : public CDocumentPage,
                     public CHotspotEditor,
                     public CSceneListPaneOwner,
                     private CHotspotSceneWindows {
public:
    explicit CHotspotPage(CDocumentContext& context);
    ~CHotspotPage() override;

    // The tool and view-mode commands (the application sets the flags).
    void OnSelectTool();
    void ApplyFitViewMode();
    void ApplyActualSizeMode();
    void PlaceImageHotspot() { Place(m_imagePrototype); }
    void PlaceUrlHotspot() { Place(m_urlPrototype); }
    void PlaceSoundHotspot() { Place(m_soundPrototype); }
    void PlaceTourHotspot() { Place(m_tourPrototype); }

    // Shows the scene of that picture: its picture, its hotspots, its node
    // selected on the link map. A path that no scene has changes nothing.
    void SelectScene(const CString& imagePath);
    // The scene shown is left: its hotspots go back to picture coordinates
    // when it is shown fitted.
    void RefitScene();
    // Puts a node for the scene of that picture on top of the link map, at
    // the next placement point. The scene list page calls it for every
    // picture it imports.
    void AddLinkMapNode(const CString& imagePath);
    // Drops the link-map nodes of scenes that are gone, and the second node
    // of a scene.
    void SyncLinkMap();
    // The scene chosen in the scene list pane, by image path (empty: none).
    CString GetCurrentSceneName() const;
    // The pane chooses the scene of that picture, which the page then shows.
    void SelectSceneInList(const CString& imagePath) override;
    // The link map's nodes: the project's link-map drawing.
    CDrawing& GetLinkMapElements();

    // Before the workspace shows the page: the scene list pane follows the
    // project's scenes, the link map drops its stale nodes, and the scene
    // carried over from the page left is chosen (none: the pane's own).
    void PrepareToShow(const CString& carriedScene);

    // When the page shows the scene of that picture, it lets go of the
    // scene's hotspots (back in picture coordinates) and shows no scene:
    // the scene is about to be destroyed.
    void ReleaseScene(const CString& imagePath);
    // Before the project's objects are replaced: no selection on the scene
    // surface or the link map, the pane's rows forgotten, no scene shown.
    void ReleaseProjectObjects();

    // The image path of the scene shown; the text of byte 0xFF when none is.
    const CString& GetShownScene() const { return m_sceneSwitch.GetShownScene(); }
    CDesignViewDlg& GetDesignView() { return m_designView; }
    CDesignSurface& GetSurface() { return m_surface; }
    CPropertyPanel& GetPropertyPanel() { return m_panel; }
    CSceneListPane& GetSceneListPane() { return m_scenes; }
    CLinkMapCanvas& GetLinkMap() { return m_linkMap; }
    CToolBar& GetToolBar() { return m_toolBar.GetBar(); }
    CSelectTool& GetSelectTool() { return m_selectTool; }
    CPlaceTool& GetPlaceTool() { return m_placeTool; }

    // CHotspotEditor
    bool IsHotspotSelected(const CDrawObject* hotspot) const override;
    void InvalidateSceneSurface() override;
    // Around a walk over the hotspots in picture coordinates (the viewer's
    // data): the fit scale removed, then restored.
    void FitOn() override;
    void FitOff() override;

    // CSceneListPaneOwner
    void LeaveScene() override { RefitScene(); }
    void ShowScene(const CString& imagePath) override { SelectScene(imagePath); }

protected:
    bool OnInitDialog() override;

private:
    void Place(CDrawObject& prototype);
    int LinkMapWidth() const;

    // CHotspotSceneWindows
    void SetRedraw(bool redraw) override;
    void ShowDrawing(CDrawing* hotspots, const CString& imagePath) override;
    void SelectLinkMapNode(const CString& imagePath) override;
    void Relayout() override;
    void SelectionReset() override;

    CCaptionLabel m_caption;
    CCaptionLabel m_linkMapCaption;
    CLinkMapNode m_nodePrototype;
    CLinkMapPlacement m_nodePlacement;
    CSceneImageHotspot m_imagePrototype;
    CSceneUrlHotspot m_urlPrototype;
    CSceneSoundHotspot m_soundPrototype;
    CSceneTourHotspot m_tourPrototype;
    CHotspotSurface m_surface;
    CImageCanvasElement m_canvasElement;
    CDesignViewDlg m_designView;
    // The inspector's object selector, which the select tool fills.
    CPanelObjectList m_objectList;
    CHotspotSelectTool m_selectTool;
    CHotspotPlaceTool m_placeTool;
    CLinkMapCanvas m_linkMap;
    CLinkMapTool m_linkMapTool;
    CPropertyPanel m_panel;
    CSceneListPane m_scenes;
    CPageToolBar m_toolBar;
    CToolTipCtrl m_tips;
    CHotspotSceneSwitch m_sceneSwitch;
    // Last: gone first, before what they register.
    std::optional<CScopedHotspotEditor> m_editorScope;
    std::optional<CScopedHotspotPropertyPanel> m_panelScope;
};
