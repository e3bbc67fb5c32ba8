/*
 * Builds a small design surface with a single preview box, seeds the box from the project's
 * settings and lets the property panel edit it. The box holds the working values while the dialog
 * is open: OnInitDialog copies colours and images into it, and OnOK copies the same seven values
 * back. A setting added to one of the two lists therefore needs its counterpart in the other.
 */
#include "windows/publish/PublishOptionsDlg.h"

#include "editing/DocumentContext.h"
#include "editing/PopupPreviewScale.h"
#include "editing/WindowPreviewBox.h"
#include "editing/WindowPreviewStringIds.h"
#include "res/ResourceLibrary.h"
#include "skin/WindowElement.h"
#include "surface/Canvas.h"
#include "surface/CanvasWiring.h"
#include "surface/DesignSurface.h"
#include "tourproject/TourProject.h"
#include "windows/publish/PublishDialogIds.h"
#include "windows/shell/WindowEdges.h"

CPublishOptionsDlg::CPublishOptionsDlg(CDocumentContext& context, CWnd* parent)
    : CDialog(IDD_PUBLISH_OPTIONS, parent),
      m_context(context)
{
}

CPublishOptionsDlg::~CPublishOptionsDlg() = default;

// Each step from the skin window to its view can yield null, and any null ends at m_noSkin, so the
// caller always gets a view it can refer to.
CDesignView& CPublishOptionsDlg::SkinView()
{
    const CCanvas* canvas = m_context.GetSkinWindow().GetCanvas();
    const CDesignSurface* surface = canvas ? canvas->GetSurface() : nullptr;
    CDesignView* view = surface ? surface->GetView() : nullptr;
    return view ? *view : m_noSkin;
}

bool CPublishOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    WireCanvas(m_surface, m_drawing, m_view, m_canvas, m_canvasObject, m_tool);
    m_surface.SetShowCoordinates(false);
    // The box is the only object here and m_box is a plain pointer to it, so the Delete key must
    // not remove it.
    m_surface.SetDeleteKeyEnabled(false);

    const CWindowElement& window = m_context.GetSkinWindow();
    const CWnd* area = GetDlgItem(IDC_OPTIONS_PREVIEW_AREA);
    const CRect place = area ? GetRectInParent(*area) : CRect();
    const CPopupPreviewScale scale(place.Size(), CSize(window.GetWidth(), window.GetHeight()));
    // The rectangle is relative to the preview area, so the area's corner is added when the canvas
    // is placed: an area at (20, 30) and a canvas rectangle starting at (5, 0) put the window at
    // (25, 30).
    const CRect canvas = scale.GetCanvasRect();
    if (m_canvas.Create(this)) {
        m_canvas.MoveWindow(place.left + canvas.left, place.top + canvas.top, canvas.Width(), canvas.Height());
        m_canvas.ShowWindow(SW_SHOW);
    }

    m_surface.ClearSelection();
    m_drawing.RemoveAll();
    const CProjectSettings& settings = m_context.GetProject().GetProjectSettings();
    auto box = std::make_unique<CWindowPreviewBox>(m_context, SkinView());
    box->SetBoundsChecked(0, 0, canvas.Width(), canvas.Height());
    // This flips the lock instead of setting it, so a second call would undo the first.
    box->ToggleLock();
    box->SetPropertyPanel(&m_panel);
    box->SetBorderColor(settings.borderColor);
    box->SetBorderDragColor(settings.borderDragColor);
    box->SetTitleColor(settings.titleColor);
    box->SetTitleDragColor(settings.titleDragColor);
    // The numbers 0 to 2 must stay matched with those OnOK reads back.
    box->SetImage(0, settings.closeButtonImage);
    box->SetImage(1, settings.closeButtonMOImage);
    box->SetImage(2, settings.closeButtonMDImage);
    box->ReloadResources();
    // Ownership leaves the local pointer here; m_box only refers to the box.
    m_box = static_cast<CWindowPreviewBox*>(m_surface.AddObject(std::move(box)));
    m_surface.Select(m_box);

    m_panel.SetOwner(&m_surface);
    m_panel.SetDocument(&m_context);
    m_panel.KeepTemplateLayout();
    if (CWnd* panelPlace = GetDlgItem(IDC_OPTIONS_PANEL_PLACE); panelPlace && m_panel.Create(this)) {
        m_panel.MoveWindow(GetRectInParent(*panelPlace));
        m_panel.ShowWindow(SW_SHOW);
        const CString name = LoadResString(IDS_WINDOW_PREVIEW_NAME);
        m_panel.AddObjectName(name);
        m_panel.SelectObjectName(name);
    }
    // The box fills the panel it was given above, so this waits until the panel has its owner,
    // document and object name.
    m_box->FillProperties();
    return true;
}

void CPublishOptionsDlg::OnOK()
{
    // A value still in the grid's editor belongs to the box.
    m_panel.GetGrid().EndEdit();
    if (m_box) {
        CProjectSettings& settings = m_context.GetProject().GetProjectSettings();
        settings.borderColor = m_box->GetBorderColor();
        settings.borderDragColor = m_box->GetBorderDragColor();
        settings.titleColor = m_box->GetTitleColor();
        settings.titleDragColor = m_box->GetTitleDragColor();
        settings.closeButtonImage = m_box->GetImage(0);
        settings.closeButtonMOImage = m_box->GetImage(1);
        settings.closeButtonMDImage = m_box->GetImage(2);
    }
    EndDialog(IDOK);
}
