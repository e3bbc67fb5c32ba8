/*
 * Keeps a running maximum of text widths and derives the column width from it.
 */
#include "editing/SceneListColumnWidth.h"

#include <algorithm>

int CSceneListColumnWidth::Measure(int textWidth)
{
    m_widest = std::max(m_widest, textWidth);
    return GetWidth();
}

int CSceneListColumnWidth::GetWidth() const
{
    // Integer division: a widest text of 101 gives 101 + 25 + 50 = 176.
    return m_widest + m_widest / 4 + 50;
}
