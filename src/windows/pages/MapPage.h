#pragma once

#include "base/CString.h"
#include "editing/MapPicture.h"
#include "editing/MapPlaceTool.h"
#include "editing/MapSurface.h"
#include "skin/ImageCanvasElement.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapImageHotspot.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/TourObjectServices.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/pages/DesignViewDlg.h"
#include "windows/pages/DocumentPage.h"
#include "windows/pages/MapSelectTool.h"
#include "windows/pages/MapToolbarDlg.h"
#include "windows/pages/PanelObjectList.h"

#include <optional>

// The map page (template 194): the map picture in a design view with the
// map hotspots and compasses on it, the tool-bar dialog and the property
// inspector. The objects are the project's map drawing, so editing them
// edits the project; the picture's path is the page's, and the project file
// stores it. While its window exists, its inspector is the panel that map
// hotspots fill.
class CMapPage : public CDocumentPage {
public:
    explicit CMapPage(CDocumentContext& context);
    ~CMapPage() override;

    bool HasMapImage() const { return m_picture.HasPicture(); }
    // The path the project file stores (kept also while the picture does
    // not load).
    CString GetMapFilePath() const { return m_picture.GetPath(); }
    // Shows the picture at the path (empty: none) without touching the
    // map's objects; a picture that does not load is kept as the path, and
    // the map shows no picture. Answers whether the picture shows.
    bool SetMapImage(const CString& path);
    // Removes the picture and every object of the map.
    void ClearMap();

    // The commands (the application sets the flags). Loading asks before it
    // replaces a picture, lets the user choose the file, and only once that
    // decodes replaces the map and its objects; a file that does not decode
    // is reported and the map kept. Removing asks first.
    void LoadMapImage();
    void RemoveMapImage();
    void ApplyFitViewMode();
    void ApplyActualSizeMode();
    void OnSelectTool();
    void PlaceImageHotspot() { Place(m_imagePrototype); }
    void PlaceUrlHotspot() { Place(m_urlPrototype); }
    void PlaceSoundHotspot() { Place(m_soundPrototype); }
    void PlaceTourHotspot() { Place(m_tourPrototype); }
    void PlaceCompass() { Place(m_compassPrototype); }

    // Before the project's objects are replaced: no selection on the map,
    // its objects back in picture coordinates.
    void ReleaseProjectObjects();

    CDesignViewDlg& GetDesignView() { return m_designView; }
    CDesignSurface& GetSurface() { return m_surface; }
    CPropertyPanel& GetPropertyPanel() { return m_panel; }
    CMapToolbarDlg& GetToolbarDialog() { return m_toolbar; }
    CSelectTool& GetSelectTool() { return m_selectTool; }
    CPlaceTool& GetPlaceTool() { return m_placeTool; }

protected:
    bool OnInitDialog() override;

private:
    void Place(CDrawObject& prototype);
    // The picture shown by the view, laid out in the view's mode.
    void ShowPicture(const CString& path);
    // Before the map's objects go: no selection, nothing copied.
    void ReleaseObjects();

    CCaptionLabel m_caption;
    CMapPicture m_picture;
    CMapImageHotspot m_imagePrototype;
    CMapUrlHotspot m_urlPrototype;
    CMapSoundHotspot m_soundPrototype;
    CMapTourHotspot m_tourPrototype;
    CCompassHotspot m_compassPrototype;
    CMapSurface m_surface;
    CImageCanvasElement m_canvasElement;
    CDesignViewDlg m_designView;
    // The inspector's object selector, which the select tool fills.
    CPanelObjectList m_objectList;
    CMapSelectTool m_selectTool;
    CMapPlaceTool m_placeTool;
    CPropertyPanel m_panel;
    CMapToolbarDlg m_toolbar;
    CToolTipCtrl m_tips;
    // Last: gone first, before the panel it registers.
    std::optional<CScopedMapPropertyPanel> m_panelScope;
};
