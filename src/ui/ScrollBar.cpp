/*
 * Maps the caller's scroll range onto a wxScrollBar, whose thumb positions start at 0, by
 * subtracting m_min on the way in and adding it on the way out. The position lives in the control;
 * without one the setters change nothing and the position reads 0.
 */
#include "ui/ScrollBar.h"

#include <wx/scrolbar.h>

#include <algorithm>

void CScrollBar::SetScrollRange(int minPos, int maxPos, bool redraw)
{
    SetScrollInfo(minPos, maxPos, m_page, GetScrollPos(), redraw);
}

void CScrollBar::SetScrollInfo(int minPos, int maxPos, int page, int pos, bool redraw)
{
    auto* bar = dynamic_cast<wxScrollBar*>(GetWx());
    if (!bar)
        return;
    m_min = minPos;
    m_max = std::max(minPos, maxPos);
    m_page = std::max(page, 0);
    const int thumb = std::max(m_page, 1);
    // Both ends count: 0 to 99 with page 10 gives range 100 and thumb 10, so positions stop at 90.
    const int range = m_max - m_min + 1;
    bar->SetScrollbar(std::clamp(pos - m_min, 0, std::max(range - thumb, 0)), thumb, range, thumb, redraw);
}

int CScrollBar::SetScrollPos(int pos, bool redraw)
{
    const int previous = GetScrollPos();
    if (auto* bar = dynamic_cast<wxScrollBar*>(GetWx())) {
        bar->SetThumbPosition(std::clamp(pos - m_min, 0, std::max(bar->GetRange() - bar->GetThumbSize(), 0)));
        if (redraw)
            bar->Refresh();
    }
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    auto* bar = dynamic_cast<wxScrollBar*>(GetWx());
    return bar ? bar->GetThumbPosition() + m_min : 0;
}
