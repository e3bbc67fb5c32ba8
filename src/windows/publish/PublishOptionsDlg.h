#pragma once

#include "editing/ImageAreaSelectTool.h"
#include "editing/ImageAreaSurface.h"
#include "layout/ElementView.h"
#include "surface/CanvasObject.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "ui/Dialog.h"
#include "windows/canvas/CanvasWnd.h"
#include "windows/inspector/PropertyPanel.h"

class CDocumentContext;
class CWindowPreviewBox;

// The pop-up window options of a publication (template 220): a preview of
// the tour window's frame, title and close button with their properties;
// OK writes them into the project's publish options, Cancel leaves them.
// The preview box is the one drawable of the dialog's own design surface
// (locked, always selected) and fills the dialog's own property panel;
// nothing is registered beyond the dialog.
class CPublishOptionsDlg : public CDialog {
public:
    explicit CPublishOptionsDlg(CDocumentContext& context, CWnd* parent = nullptr);
    ~CPublishOptionsDlg() override;

    CCanvasWnd& GetCanvas() { return m_canvas; }
    CPropertyPanel& GetPanel() { return m_panel; }
    // Null before the dialog opens.
    CWindowPreviewBox* GetPreviewBox() const { return m_box; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    // The skin page's design view, which the box shows reduced; a view of
    // nothing when the skin window has no canvas.
    CDesignView& SkinView();

    CDocumentContext& m_context;
    CCanvasObject m_canvasObject;
    CCanvasWnd m_canvas;
    CElementView m_view;
    CDrawing m_drawing;
    // The surface and tool of a dialog that edits one drawable: the rows go
    // back to it and it shows them again after every change, selected or
    // not.
    CImageAreaSurface m_surface;
    CImageAreaSelectTool m_tool;
    CPropertyPanel m_panel;
    CDesignView m_noSkin;
    CWindowPreviewBox* m_box = nullptr;
};
