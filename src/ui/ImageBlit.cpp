/*
 * Paints cairo image surfaces and 24-bit DIB buffers into device contexts and converts between
 * their pixel layouts. A DIB is first turned into a temporary surface, which then takes the
 * surface path. That path paints with cairo when the context offers a native handle, and otherwise
 * goes through ImageFromSurface and a bitmap.
 */
#include "ui/ImageBlit.h"

#include "gdi/DibBuffer.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstdint>

namespace {

CRect SurfaceRect(cairo_surface_t* surface)
{
    return CRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
}

} // namespace

void BlitSurface(wxDC& dc, cairo_surface_t* surface, const CRect& source, CPoint dest)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    CRect part;
    if (!part.IntersectRect(source, SurfaceRect(surface)))
        return;
    // When clipping cuts the left or top of `source`, the destination moves by the same amount.
    // With source.left -10, part.left is 0 and dest.x grows by 10, so the visible pixels keep
    // their place.
    dest.Offset(part.left - source.left, part.top - source.top);
    cairo_surface_flush(surface);

    // The toolkit's device contexts draw with cairo on GTK 3: paint the
    // surface straight into the context, clipped to the destination.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (cr) {
        // Save and restore keep the clip and the source surface from affecting later drawing in
        // this context.
        cairo_save(cr);
        // Without this clip, cairo_paint would also show surface pixels outside `part`.
        cairo_rectangle(cr, dest.x, dest.y, part.Width(), part.Height());
        cairo_clip(cr);
        // The offset is where the surface's own origin lands. With part.left 20 and dest.x 100 it
        // is 80, so surface column 20 appears at 100.
        cairo_set_source_surface(cr, surface, dest.x - part.left, dest.y - part.top);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    wxImage image = ImageFromSurface(surface).GetSubImage(wxRect(part.left, part.top, part.Width(), part.Height()));
    dc.DrawBitmap(wxBitmap(image), dest.x, dest.y, image.HasAlpha());
}

void BlitSurface(wxDC& dc, cairo_surface_t* surface, CPoint dest)
{
    if (surface)
        BlitSurface(dc, surface, SurfaceRect(surface), dest);
}

CairoSurfacePtr SurfaceFromDib(const CDibBuffer& dib)
{
    if (dib.IsEmpty())
        return nullptr;
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, dib.Width(), dib.Height()));
    // Cairo reports a failed creation through the status of the returned surface, not through a
    // null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < dib.Height(); ++y) {
        const std::uint8_t* from = dib.TopRow(y);
        auto* to = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < dib.Width(); ++x) {
            // Blue, green, red bytes 0x10, 0x20, 0x30 become 0x00302010; the top byte is unused in
            // RGB24.
            to[x] = (std::uint32_t{from[3 * x + 2]} << 16) | (std::uint32_t{from[3 * x + 1]} << 8) | from[3 * x];
        }
    }
    // Cairo must be told that the pixels were changed directly, or it may use stale data.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void BlitDib(wxDC& dc, const CDibBuffer& dib, const CRect& source, CPoint dest)
{
    CairoSurfacePtr surface = SurfaceFromDib(dib);
    if (surface)
        BlitSurface(dc, surface.get(), source, dest);
}

void BlitDib(wxDC& dc, const CDibBuffer& dib, CPoint dest)
{
    BlitDib(dc, dib, CRect(0, 0, dib.Width(), dib.Height()), dest);
}

wxImage ImageFromSurface(cairo_surface_t* surface)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return wxImage();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height, false);
    if (alpha)
        image.InitAlpha();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            int a = alpha ? static_cast<int>(p >> 24) : 255;
            // Undoes the premultiplication: a stored 64 at alpha 128 gives 64 * 255 / 128 = 127.
            // Alpha 0 skips the division and keeps the stored value, and the limit of 255 covers a
            // channel larger than its alpha.
            auto channel = [&](int shift) {
                int v = static_cast<int>((p >> shift) & 0xFF);
                // ARGB32 is premultiplied; the image holds straight colours.
                return static_cast<unsigned char>(alpha && a > 0 ? std::min(255, v * 255 / a) : v);
            };
            image.SetRGB(x, y, channel(16), channel(8), channel(0));
            if (alpha)
                image.SetAlpha(x, y, static_cast<unsigned char>(a));
        }
    }
    return image;
}
