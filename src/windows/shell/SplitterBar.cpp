#include "windows/shell/SplitterBar.h"

#include "windows/shell/WindowEdges.h"

bool CSplitterBar::Create(unsigned style, CRect rect, CWnd* parent, int id)
{
    m_orientation = rect.Width() < rect.Height() ? kVertical : kHorizontal;
    if (m_orientation == kVertical) {
        rect.right = rect.left + kThickness;
    } else {
        rect.bottom = rect.top + kThickness;
    }
    if (!CreateChild(parent, rect, id, style))
        return false;
    m_cursor = CCursor::Standard(m_orientation == kVertical ? EStandardCursor::SizeWE : EStandardCursor::SizeNS);
    SetRange(0, 0, -1);
    return true;
}

void CSplitterBar::SetRange(int before, int after, int centre)
{
    m_track.SetRange(before, after, centre < 0 ? Centre() : centre);
}

int CSplitterBar::Centre() const
{
    const CRect bar = GetRectInParent(*this);
    return m_orientation == kVertical ? bar.left + bar.Width() / 2 : bar.top + bar.Height() / 2;
}

int CSplitterBar::AxisOf(CPoint point) const
{
    // Mouse points come in the bar's client coordinates.
    const CRect bar = GetRectInParent(*this);
    return m_orientation == kVertical ? bar.left + point.x : bar.top + point.y;
}

bool CSplitterBar::OnSetCursor()
{
    SetCursor(m_cursor);
    return true;
}

void CSplitterBar::OnLButtonDown(unsigned flags, CPoint point)
{
    m_track.Press(Centre());
    SetCapture();
    DrawTracker();
}

void CSplitterBar::OnMouseMove(unsigned flags, CPoint point)
{
    if (!m_track.IsDragging())
        return;
    m_track.Move(AxisOf(point));
    DrawTracker();
}

void CSplitterBar::OnLButtonUp(unsigned flags, CPoint point)
{
    if (m_track.IsDragging()) {
        const int distance = m_track.Release();
        DrawTracker();
        if (CWnd* owner = GetParent()) {
            MoveBarTo(m_track.Current());
            CNotifyInfo info;
            info.item = distance;
            owner->RouteCommand(GetDlgCtrlID(), SPN_MOVED, &info);
        }
    }
    ReleaseCapture();
}

void CSplitterBar::OnCaptureChanged()
{
    // The capture was taken away mid-drag: the drag ends where it began.
    if (!m_track.IsDragging())
        return;
    m_track.Move(m_track.Start());
    m_track.Release();
    DrawTracker();
}

void CSplitterBar::DrawTracker()
{
    CWnd* parent = GetParent();
    if (m_track.IsDragging() && parent) {
        m_tracker.ShowAt(*parent, m_orientation == kVertical, m_track.Current(), GetRectInParent(*this));
    } else {
        m_tracker.Hide();
    }
}

void CSplitterBar::MoveBarTo(int position)
{
    CRect bar = GetRectInParent(*this);
    const int shift = position - Centre();
    bar.OffsetRect(m_orientation == kVertical ? shift : 0, m_orientation == kVertical ? 0 : shift);
    MoveWindow(bar, true);
}
