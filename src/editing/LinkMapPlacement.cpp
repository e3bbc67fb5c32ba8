/*
 * Returns the current point, then advances it; at width 200 a row ends after x 140, because 160 +
 * 50 exceeds 200.
 */
#include "editing/LinkMapPlacement.h"

CPoint CLinkMapPlacement::Next(int canvasWidth)
{
    const CPoint placed = m_point;
    m_point.x += kStep;
    if (canvasWidth > 0 && canvasWidth < m_point.x + kRightMargin) {
        m_point.x = kStart;
        m_point.y += kStep;
    }
    return placed;
}
