#include "windows/pages/KeyframeCanvasDlg.h"

#include "windows/pages/TourPathPageIds.h"

CKeyframeCanvasDlg::CKeyframeCanvasDlg(const CTourPathEditor& editor, CDrawing& frames)
    : CDialog(IDD_KEYFRAME_CANVAS),
      m_frames(frames),
      m_view(editor)
{
}

bool CKeyframeCanvasDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetPaintsWholeBackground();
    m_surface.SetDrawing(&m_frames);
    m_surface.SetView(&m_view);
    m_surface.SetCanvasObject(&m_canvasObject);
    m_view.SetSurface(&m_surface);
    m_view.SetWnd(&m_canvasWindow);
    m_canvasObject.SetCanvas(&m_canvasWindow);
    m_canvasWindow.SetSurface(&m_surface);
    if (m_canvasWindow.Create(this)) {
        m_canvasWindow.MoveWindow(GetClientRect(), true);
        m_canvasWindow.ShowWindow(SW_SHOW);
    }
    return true;
}

void CKeyframeCanvasDlg::OnSize(int type, int cx, int cy)
{
    if (m_canvasWindow.HasWindow()) {
        m_canvasWindow.MoveWindow(0, 0, cx, cy, true);
    }
}

void CKeyframeCanvasDlg::Grow(int dw, int dh)
{
    SetCanvasSize(m_canvasWindow.GetWidth() + dw, m_canvasWindow.GetHeight() + dh);
}

void CKeyframeCanvasDlg::SetCanvasSize(int width, int height)
{
    m_canvasWindow.SetWidth(width);
    m_canvasWindow.SetHeight(height);
}
