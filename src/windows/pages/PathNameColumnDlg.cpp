/*
 * Hosts the path-name canvas in a dialog: WireCanvas joins surface, drawing, view, window and tool
 * before the window is created, and resizing then carries the dialog's width to the canvas.
 */
#include "windows/pages/PathNameColumnDlg.h"

#include "surface/CanvasWiring.h"
#include "windows/pages/TourPathPageIds.h"

CPathNameColumnDlg::CPathNameColumnDlg(CDrawing& paths) : CPaneDialog(IDD_PATH_NAME_COLUMN), m_paths(paths) {}

bool CPathNameColumnDlg::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    WireCanvas(m_surface, m_paths, m_view, m_canvasWindow, m_canvasObject, m_tool);
    if (m_canvasWindow.Create(this)) {
        m_canvasWindow.MoveWindow(GetClientRect(), true);
        m_canvasWindow.ShowWindow(SW_SHOW);
    }
    return true;
}

void CPathNameColumnDlg::OnSize(int type, int cx, int cy)
{
    // A size message can arrive before OnInitDialog has made the canvas window.
    if (m_canvasWindow.HasWindow()) {
        m_canvasWindow.MoveWindow(0, 0, cx, cy, true);
        m_canvasWindow.SetWidth(cx);
    }
}

void CPathNameColumnDlg::GrowHeight(int dh)
{
    // Relative to the canvas's present height, so a negative dh shrinks it.
    SetColumnHeight(m_canvasWindow.GetHeight() + dh);
}

void CPathNameColumnDlg::SetColumnHeight(int height)
{
    m_canvasWindow.SetHeight(height);
}
