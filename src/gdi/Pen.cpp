/*
 * Sets a pen's fields; stock pens go through CreatePen too, and an unknown stock index leaves the
 * pen unchanged.
 */
#include "gdi/Pen.h"

#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"

#include <algorithm>

bool CPen::CreatePen(int style, int width, COLORREF color)
{
    m_created = true;
    m_style = style;
    m_width = std::max(width, 0);
    // Only the three colour bytes are kept.
    m_color = color & 0xFFFFFF;
    return true;
}

bool CPen::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_PEN: return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN: return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN: return CreatePen(PS_NULL, 0, 0);
    default: return false;
    }
}
