#include "windows/canvas/LinkMapCanvas.h"

#include "tourproject/TourProject.h"
#include "windows/canvas/CanvasResourceIds.h"

CLinkMapCanvas::CLinkMapCanvas(CTourProject& project) : CDialog(IDD_LINK_MAP), m_project(project), m_view(project) {}

CLinkMapCanvas::~CLinkMapCanvas() = default;

bool CLinkMapCanvas::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_drawing = &m_project.GetLinkMapPart();
    m_surface.SetDrawing(m_drawing);
    m_surface.SetView(&m_view);
    m_surface.SetCanvasObject(&m_canvasObject);
    m_view.SetSurface(&m_surface);
    m_view.SetWnd(&m_canvasWindow);
    m_canvasObject.SetCanvas(&m_canvasWindow);
    m_canvasWindow.SetSurface(&m_surface);
    if (m_canvasWindow.Create(this)) {
        m_canvasWindow.MoveWindow(PlaceholderArea(), true);
        m_canvasWindow.ShowWindow(SW_SHOW);
    }
    return true;
}

CRect CLinkMapCanvas::PlaceholderArea() const
{
    // The template's rectangle is in the dialog's client coordinates already,
    // and stays right before the dialog is first shown, when the screen
    // positions of its controls are not known yet.
    if (const CDialogTemplate* dialogTemplate = GetTemplate()) {
        for (const CControlTemplate& control : dialogTemplate->controls) {
            if (control.id == IDC_LINK_MAP_CANVAS) {
                return control.rect;
            }
        }
    }
    return GetClientRect();
}
