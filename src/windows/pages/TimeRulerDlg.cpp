/*
 * Creates the ruler as a child that fills the dialog and follows its size. The template's control
 * supplies only the starting content width.
 */
#include "windows/pages/TimeRulerDlg.h"

#include "windows/pages/TourPathPageIds.h"
#include "windows/shell/WindowEdges.h"

CTimeRulerDlg::CTimeRulerDlg() : CPaneDialog(IDD_TIME_RULER_DIALOG) {}

bool CTimeRulerDlg::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SetPaintsWholeBackground();
    if (m_ruler.Create(this)) {
        const CWnd* place = GetDlgItem(IDC_TIME_RULER);
        const CRect rect = place ? GetRectInParent(*place) : GetClientRect();
        m_ruler.MoveWindow(GetClientRect(), true);
        // A control 600 wide gives a content width of 1800.
        m_ruler.SetRulerWidth(rect.Width() + kExtraWidth);
        m_ruler.ShowWindow(SW_SHOW);
    }
    return true;
}

void CTimeRulerDlg::OnSize(int type, int cx, int cy)
{
    // A size message may come before the ruler's window exists.
    if (m_ruler.HasWindow()) {
        m_ruler.MoveWindow(0, 0, cx, cy, true);
    }
}
