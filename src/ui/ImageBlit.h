#pragma once

#include "base/Point.h"
#include "base/Rect.h"

#include <cairo.h>
#include <wx/image.h>

#include <memory>

class CDibBuffer;
class wxDC;

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

// Copies `source` (in the surface's pixels) of a cairo image surface to
// `dest` in the device context. Parts of `source` outside the surface are
// left out. The surface is flushed first, so pixels written directly count.
void BlitSurface(wxDC& dc, cairo_surface_t* surface, const CRect& source, CPoint dest);
void BlitSurface(wxDC& dc, cairo_surface_t* surface, CPoint dest);

// The same for a 24-bit DIB buffer (rows bottom-up, blue-green-red).
void BlitDib(wxDC& dc, const CDibBuffer& dib, const CRect& source, CPoint dest);
void BlitDib(wxDC& dc, const CDibBuffer& dib, CPoint dest);

// A CAIRO_FORMAT_RGB24 surface with the DIB's pixels, top row first; null
// for an empty buffer.
CairoSurfacePtr SurfaceFromDib(const CDibBuffer& dib);

// The pixels of an image surface (RGB24 or ARGB32, alpha kept) as an image.
wxImage ImageFromSurface(cairo_surface_t* surface);
