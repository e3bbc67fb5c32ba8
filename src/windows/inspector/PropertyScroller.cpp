/*
 * Keeps the grid window, the scroll position and the bar's range in step with the number of rows.
 * UpdateLayout sets the range and the grid's rectangle; it runs on a resize, when the grid reports
 * rows opened or closed, and when the panel asks. Each such layout returns to the top.
 */
#include "windows/inspector/PropertyScroller.h"

#include "editing/PropertyPanelLayout.h"
#include "windows/shell/ScrollHelper.h"

#include <wx/settings.h>

CPropertyScroller::CPropertyScroller() : CDialog(kTemplateId) {}

bool CPropertyScroller::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_grid.Create(this)) {
        m_grid.MoveWindow(GetClientRect());
        m_grid.ShowWindow(SW_SHOW);
        m_grid.SetRowsChanged([this] { UpdateLayout(); });
    }
    return true;
}

void CPropertyScroller::ScrollToTop()
{
    if (m_position != 0) {
        // Undoes the offset before it is forgotten: at position 40 the grid sits 40 pixels up, and
        // is moved down by 40.
        ScrollWindow(0, m_position);
    }
    m_position = 0;
    SetScrollPos(SB_VERT, 0);
}

void CPropertyScroller::ResetScroll()
{
    SetScrollPos(SB_VERT, 0);
    m_position = 0;
}

void CPropertyScroller::UpdateLayout()
{
    // A size message can arrive before OnInitDialog has created the grid.
    if (!m_grid.HasWindow()) {
        return;
    }
    // The whole window: the bar, when it shows, takes its share.
    const CRect window = GetWindowRect();
    const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    CPropertyScrollLayout layout = LayOutPropertyScroller(m_grid.GetRows().GetCount(), window.Size(), bar);
    m_range = layout.range;
    m_position = 0;
    SetScrollRange(SB_VERT, 0, m_range);
    SetScrollPos(SB_VERT, 0);
    m_grid.MoveWindow(layout.grid);
}

void CPropertyScroller::OnSize(int type, int cx, int cy)
{
    UpdateLayout();
}

void CPropertyScroller::OnVScroll(int code, int pos, CWnd* bar)
{
    CScrollHelper::ScrollVertically(*this, code, pos, nullptr, kScrollStep, m_position, m_range);
}
