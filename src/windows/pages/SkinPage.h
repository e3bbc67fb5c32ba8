#pragma once

#include "base/Rect.h"
#include "editing/SkinPlaceTool.h"
#include "editing/SkinPrototypes.h"
#include "props/CurrentPropertyPanel.h"
#include "windows/common/CaptionLabel.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/pages/DocumentPage.h"
#include "windows/pages/SkinButtonToolDlg.h"
#include "windows/pages/SkinCanvasWnd.h"
#include "windows/pages/SkinSelectTool.h"
#include "windows/pages/SkinToolDlg.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/SplitterBar.h"

#include <optional>

struct CSkinTool;

// The skin page (template 132), on which the user designs the tour window:
// the element tools and the button tools, one tool bar of them shown at a
// time; the canvas around the tour window, which is the skin's window
// element; the property inspector of the selected element, or of the
// window when nothing is selected, which is the current property panel
// while the page exists; and a splitter between canvas and inspector. It holds one prototype of every placeable kind,
// the select tool and the place tool. The skin it edits is the project's
// skin drawing. The application's skin tool commands call its select and
// place operations; after each placement the select tool is current again
// and its tool flag set.
class CSkinPage : public CDocumentPage {
public:
    explicit CSkinPage(CDocumentContext& context);
    ~CSkinPage() override;

    // The select tool becomes current; the selector is refreshed.
    void SelectTool();
    // The same once a project or a skin has been opened, and the tour
    // window takes the focus.
    void ActivateSelectTool();
    // The place tool becomes current with the prototype of that kind (a
    // button of kind 1 to 17, whose number advances at once).
    void PlaceViewer() { Place(ESkinPlace::Viewer); }
    void PlaceMap() { Place(ESkinPlace::Map); }
    void PlaceImageSet() { Place(ESkinPlace::ImageSet); }
    void PlaceListbox() { Place(ESkinPlace::Listbox); }
    void PlaceCombobox() { Place(ESkinPlace::Combobox); }
    void PlaceThumbnail() { Place(ESkinPlace::Thumbnail); }
    void PlaceAgentInfo() { Place(ESkinPlace::AgentInfo); }
    void PlaceTextLinkSet() { Place(ESkinPlace::TextLinkSet); }
    void PlaceSceneDescription() { Place(ESkinPlace::SceneDescription); }
    void PlaceStatusbar() { Place(ESkinPlace::Statusbar); }
    void PlaceLabelSet() { Place(ESkinPlace::LabelSet); }
    void PlaceButtonSet(int kind);
    // Nothing selected; the selector and the inspector show the window.
    void ResetSelection();

    CSkinCanvasWnd& GetCanvas() { return m_canvas; }
    // The design surface, which holds the tool state.
    CSkinDesignSurface& GetSurface() { return m_canvas.GetSurface(); }
    CSkinDesignSurface& GetToolStateHolder() { return GetSurface(); }
    CWindowElement& GetSkinWindowElement() { return m_canvas.GetWindowElement(); }
    CSkinSelectTool& GetSelectTool() { return m_selectTool; }
    CSkinPlaceTool& GetPlaceTool() { return m_placeTool; }
    CSkinButtonToolDlg& GetElementTools() { return m_elementTools; }
    CSkinToolDlg& GetButtonTools() { return m_buttonTools; }
    CPropertyPanel& GetPropertyPanel() { return m_panel; }
    CSplitterBar& GetSplitter() { return m_splitter; }

protected:
    bool OnInitDialog() override;

private:
    void MapCommands();
    void Place(ESkinPlace place);
    void PlaceWith(CDrawObject* prototype);
    // After a placement: the select tool's flag and the select tool.
    void OnPlacementDone();
    // The selector lists the window and the elements; the first selected
    // element, or the window, shows its rows.
    void RefreshSelector();
    void ShowElementTools();
    void ShowButtonTools();
    void OnSplitterMoved(int distance);
    // Control `id`'s rectangle in the page's client coordinates.
    CRect ControlRect(int id) const;
    void FocusWindow();

    CCaptionLabel m_toolsCaption;
    CCaptionLabel m_canvasCaption;
    CSplitterBar m_splitter;
    CSkinButtonToolDlg m_elementTools;
    CSkinToolDlg m_buttonTools;
    CRect m_buttonToolsButton;
    CSkinPrototypes m_prototypes;
    CSkinSelectTool m_selectTool;
    CSkinPlaceTool m_placeTool;
    CSkinCanvasWnd m_canvas;
    CPropertyPanel m_panel;
    // The panel is the one that elements fill, from its creation on.
    std::optional<CScopedCurrentPropertyPanel> m_panelScope;
};
