#pragma once

#include "base/Color.h"
#include "base/Point.h"
#include "base/Rect.h"

#include <cairo.h>

class CDibBuffer;
class wxDC;

// The paint context that CWnd::OnPaint gets: a window paints by blitting
// the picture it drew (a cairo image surface of the drawing layer, or a DIB
// buffer) into it.
class CWindowPaint {
public:
    explicit CWindowPaint(wxDC& dc) : m_dc(dc) {}

    void Blit(cairo_surface_t* surface, CPoint dest = {});
    void Blit(cairo_surface_t* surface, const CRect& source, CPoint dest);
    void Blit(const CDibBuffer& dib, CPoint dest = {});
    void Blit(const CDibBuffer& dib, const CRect& source, CPoint dest);
    void FillSolidRect(const CRect& rect, COLORREF color);

    // For drawing with the toolkit directly.
    wxDC& GetDC() { return m_dc; }

private:
    wxDC& m_dc;
};
