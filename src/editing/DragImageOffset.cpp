#include "editing/DragImageOffset.h"

#include <algorithm>

void CDragImageOffset::Press(CPoint point)
{
    m_dragging = true;
    m_last = point;
}

bool CDragImageOffset::Drag(CPoint point, CSize picture, CSize pane)
{
    if (!m_dragging) {
        return false;
    }
    // Below 0 is 0, then at most the room the picture has beyond the pane,
    // which may itself be below 0 for a small picture: 0 again.
    const auto limit = [](int offset, int room) { return std::max(std::min(std::max(offset, 0), room), 0); };
    m_offset.x = limit(m_offset.x + m_last.x - point.x, picture.cx - pane.cx);
    m_offset.y = limit(m_offset.y + m_last.y - point.y, picture.cy - pane.cy);
    m_last = point;
    return true;
}
