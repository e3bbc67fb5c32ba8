/*
 * Measures the text and draws its box and then the text, between saving and restoring the context.
 */
#include "surface/HoverTip.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"

void DrawHoverTip(CDC& dc, const CString& text, CPoint at, const CFont& font)
{
    int saved = dc.SaveDC();
    dc.SetBkColor(kHoverTipColor);
    dc.SetBkMode(OPAQUE);
    // Selected before measuring, because the extent depends on the current font.
    dc.SelectObject(font);
    CSize extent = dc.GetTextExtent(text);
    dc.Rectangle(at.x - 2, at.y - 1, at.x + extent.cx + 3, at.y + extent.cy + 1);
    dc.TextOut(at.x, at.y, text);
    dc.RestoreDC(saved);
}
