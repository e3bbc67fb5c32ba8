/*
 * Forwards the blits of a paint handler to the wxDC it was given and fills plain rectangles there.
 */
#include "ui/WindowPaint.h"

#include "ui/ImageBlit.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

void CWindowPaint::Blit(cairo_surface_t* surface, CPoint dest)
{
    BlitSurface(m_dc, surface, dest);
}

void CWindowPaint::Blit(cairo_surface_t* surface, const CRect& source, CPoint dest)
{
    BlitSurface(m_dc, surface, source, dest);
}

void CWindowPaint::Blit(const CDibBuffer& dib, CPoint dest)
{
    BlitDib(m_dc, dib, dest);
}

void CWindowPaint::Blit(const CDibBuffer& dib, const CRect& source, CPoint dest)
{
    BlitDib(m_dc, dib, source, dest);
}

void CWindowPaint::FillSolidRect(const CRect& rect, COLORREF color)
{
    wxColour colour(GetRValue(color), GetGValue(color), GetBValue(color));
    // Without a pen the rectangle has no outline and the brush alone covers Width() x Height()
    // pixels. Pen and brush stay selected in the DC afterwards, so code that draws through GetDC
    // sets its own.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(colour));
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}
