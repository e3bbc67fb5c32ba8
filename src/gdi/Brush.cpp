/*
 * Reduces each way of describing a brush to a created flag, a hollow flag and a 24-bit colour; a
 * refused style or index leaves the brush as it was.
 */
#include "gdi/Brush.h"

#include "gdi/BrushStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"

bool CBrush::CreateSolidBrush(COLORREF color)
{
    m_created = true;
    m_hollow = false;
    m_color = color & 0xFFFFFF;
    return true;
}

bool CBrush::CreateSysColorBrush(int index)
{
    return CreateSolidBrush(GetSysColor(index));
}

bool CBrush::CreateBrushIndirect(const LOGBRUSH& description)
{
    if (description.lbStyle == BS_SOLID) {
        return CreateSolidBrush(description.lbColor);
    }
    if (description.lbStyle == BS_NULL) {
        m_created = true;
        m_hollow = true;
        // The defaulted comparison includes the colour, so a fixed one keeps all null brushes made
        // here equal.
        m_color = 0;
        return true;
    }
    return false;
}

bool CBrush::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH: return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH: return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: return CreateBrushIndirect({BS_NULL, 0, 0});
    default: return false;
    }
}
