/*
 * Edits the area as a rectangle on a scaled-down canvas, with a property panel bound to the same
 * object. Opening wires the canvas, fits it into its place, converts the area to canvas pixels and
 * hands the rectangle to the surface; OnOK converts its bounds back. The drawing, view, panel and
 * rectangle refer to one another, so the order of setup matters.
 */
#include "windows/inspector/ImageAreaDlg.h"

#include "editing/FilledRectObject.h"
#include "editing/ImageAreaScale.h"
#include "editing/InspectorStringIds.h"
#include "res/ResourceLibrary.h"
#include "surface/CanvasWiring.h"
#include "windows/shell/WindowEdges.h"

CImageAreaDlg::CImageAreaDlg(CSize tourWindow, CDocumentContext* document, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_tourWindow(tourWindow),
      m_document(document)
{
}

bool CImageAreaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    WireCanvas(m_surface, m_drawing, m_view, m_canvas, m_canvasObject, m_tool);
    m_surface.SetShowCoordinates(false);
    // The dialog edits its one rectangle: Delete must not take it away.
    m_surface.SetDeleteKeyEnabled(false);

    CWnd* area = GetDlgItem(kAreaId);
    const CRect place = area ? GetRectInParent(*area) : CRect();
    const CImageAreaScale scale(place.Size(), m_tourWindow);
    if (m_canvas.Create(this)) {
        const CRect canvas = scale.GetCanvasRect();
        // The canvas rectangle is relative to the placeholder: with the placeholder at (10, 20)
        // and a canvas rectangle starting at (0, 15), the window goes to (10, 35).
        m_canvas.MoveWindow(place.left + canvas.left, place.top + canvas.top, canvas.Width(), canvas.Height());
        m_canvas.ShowWindow(SW_SHOW);
    }
    m_view.SetScale(scale.GetScale());

    m_drawing.RemoveAll();
    const CRect shown = scale.ToCanvas(m_area);
    auto rect = std::make_unique<CFilledRectObject>();
    rect->SetBoundsChecked(shown.left, shown.top, shown.Width(), shown.Height());
    rect->SetColor(m_area.color);
    rect->SetImagePath(m_area.imagePath);
    rect->SetView(&m_view);
    rect->SetPanel(&m_panel);
    rect->SetTourWindowSize(m_tourWindow);
    // The surface takes the object over; m_rect only points at it.
    m_rect = static_cast<CFilledRectObject*>(m_surface.AddObject(std::move(rect)));
    m_view.SetBackgroundPath(m_area.imagePath);
    m_view.ReloadBackground();

    m_panel.SetOwner(&m_surface);
    m_panel.SetDocument(m_document);
    if (CWnd* panelPlace = GetDlgItem(kPanelPlaceId); panelPlace && m_panel.Create(this)) {
        m_panel.MoveWindow(GetRectInParent(*panelPlace));
        m_panel.HideObjectSelector();
        m_panel.ShowWindow(SW_SHOW);
        m_panel.AddObjectName(LoadResString(IDS_AREA_NAME));
        m_panel.SelectObjectName(LoadResString(IDS_AREA_NAME));
    }
    if (m_rect) {
        // Comes after the panel has its owner, document and object name, as the rectangle fills
        // its properties into that panel.
        m_rect->FillProperties();
        m_surface.ClearSelection();
        m_surface.Select(m_rect);
    }
    return true;
}

void CImageAreaDlg::OnOK()
{
    // A value still in the grid's editor belongs to the rectangle.
    m_panel.GetGrid().EndEdit();
    if (m_rect) {
        CWnd* area = GetDlgItem(kAreaId);
        // Built from the same control and tour window size as on opening, so the bounds go back by
        // the scale they were shown at.
        const CImageAreaScale scale(area ? GetRectInParent(*area).Size() : CSize(), m_tourWindow);
        m_area = scale.FromCanvas(m_rect->GetBounds(), m_area);
        m_area.color = m_rect->GetColor();
        m_area.imagePath = m_rect->GetImagePath();
    }
    EndDialog(IDOK);
}
