#pragma once

#include "base/Size.h"
#include "editing/ImageAreaSelectTool.h"
#include "editing/ImageAreaSurface.h"
#include "editing/ImageAreaView.h"
#include "editing/PropertyDialogResults.h"
#include "surface/CanvasObject.h"
#include "surface/Drawing.h"
#include "ui/Dialog.h"
#include "windows/canvas/CanvasWnd.h"
#include "windows/inspector/PropertyPanel.h"

class CDocumentContext;
class CFilledRectObject;

// The image area dialog of the tour window's waiting screen (template 174):
// the tour window shrunk into control 1139 with the picture behind and the
// area's rectangle on it, which the user moves and sizes on the canvas or
// in the dialog's own property panel (over 1140). The area is set before
// DoModal and read back after IDOK, in tour-window pixels.
class CImageAreaDlg : public CDialog {
public:
    static constexpr int kTemplateId = 174;
    static constexpr int kAreaId = 1139;
    static constexpr int kPanelPlaceId = 1140;

    // `tourWindow`: the size of the skin's tour window; `document` reaches
    // the folders for the picture row (none: the file dialog starts
    // anywhere). Not owned.
    CImageAreaDlg(CSize tourWindow, CDocumentContext* document, CWnd* parent = nullptr);

    void SetArea(const CImageArea& area) { m_area = area; }
    const CImageArea& GetArea() const { return m_area; }

    CCanvasWnd& GetCanvas() { return m_canvas; }
    CPropertyPanel& GetPanel() { return m_panel; }
    // The area's rectangle on the canvas; null before the dialog opens.
    CFilledRectObject* GetRectangle() const { return m_rect; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    CCanvasObject m_canvasObject;
    CCanvasWnd m_canvas;
    CImageAreaView m_view;
    CDrawing m_drawing;
    CImageAreaSurface m_surface;
    CImageAreaSelectTool m_tool;
    CPropertyPanel m_panel;
    CFilledRectObject* m_rect = nullptr;
    CImageArea m_area;
    CSize m_tourWindow;
    CDocumentContext* m_document;
};
