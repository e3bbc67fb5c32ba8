/*
 * Shows the frame drawing on a canvas window that starts out filling the dialog. Initialisation
 * wires drawing, view, surface and tool together before that window is created.
 */
#include "windows/pages/KeyframeCanvasDlg.h"

#include "surface/CanvasWiring.h"
#include "windows/pages/TourPathPageIds.h"

CKeyframeCanvasDlg::CKeyframeCanvasDlg(const CTourPathEditor& editor, CDrawing& frames, CDesignTool& tool)
    : CPaneDialog(IDD_KEYFRAME_CANVAS),
      m_frames(frames),
      m_tool(tool),
      m_view(editor)
{
}

bool CKeyframeCanvasDlg::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SetPaintsWholeBackground();
    WireCanvas(m_surface, m_frames, m_view, m_canvasWindow, m_canvasObject, m_tool);
    if (m_canvasWindow.Create(this)) {
        m_canvasWindow.MoveWindow(GetClientRect(), true);
        m_canvasWindow.ShowWindow(SW_SHOW);
    }
    return true;
}

// A size message can arrive before the canvas window exists, hence the check.
void CKeyframeCanvasDlg::OnSize(int type, int cx, int cy)
{
    if (m_canvasWindow.HasWindow()) {
        m_canvasWindow.MoveWindow(0, 0, cx, cy, true);
    }
}

// Works from the present size: 800 by 120 grown by (50, 0) becomes 850 by 120.
void CKeyframeCanvasDlg::Grow(int dw, int dh)
{
    SetCanvasSize(m_canvasWindow.GetWidth() + dw, m_canvasWindow.GetHeight() + dh);
}

void CKeyframeCanvasDlg::SetCanvasSize(int width, int height)
{
    m_canvasWindow.SetWidth(width);
    m_canvasWindow.SetHeight(height);
}
