/*
 * Writes single pixels, spans, rectangles and coverage masks into a pixel view. The constructor
 * cuts the clip to the view once, and each write is then limited to that clip before a pixel is
 * touched, so callers may pass coordinates outside the view.
 */
#include "gdi/Raster.h"

#include <algorithm>

CRaster::CRaster(const CPixelView& view, const CRect& clip) : m_view(view)
{
    if (view.IsEmpty() || !m_clip.IntersectRect(clip, view.Bounds())) {
        // An empty clip makes the writes below do nothing, even when the view has no pixels.
        m_clip.SetRectEmpty();
    }
}

void CRaster::Plot(int x, int y, COLORREF color)
{
    if (m_clip.PtInRect({x, y})) {
        StorePixel(m_view.Pixel(x, y), color);
    }
}

void CRaster::FillSpan(int y, int x0, int x1, COLORREF color)
{
    if (y < m_clip.top || y >= m_clip.bottom) {
        return;
    }
    x0 = std::max(x0, m_clip.left);
    x1 = std::min(x1, m_clip.right);
    if (x0 >= x1) {
        return;
    }
    std::uint8_t* pixel = m_view.Pixel(x0, y);
    for (int x = x0; x < x1; ++x, pixel += m_view.bytesPerPixel) {
        StorePixel(pixel, color);
    }
}

void CRaster::FillRect(const CRect& rect, COLORREF color)
{
    const int top = std::max(rect.top, m_clip.top);
    const int bottom = std::min(rect.bottom, m_clip.bottom);
    for (int y = top; y < bottom; ++y) {
        FillSpan(y, rect.left, rect.right, color);
    }
}

void CRaster::BlendMask(const CRect& area, const std::uint8_t* mask, std::ptrdiff_t maskStride, COLORREF color)
{
    CRect visible;
    if (!visible.IntersectRect(area, m_clip)) {
        return;
    }
    const int source[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    for (int y = visible.top; y < visible.bottom; ++y) {
        // Skips the mask's rows and columns that the clip cut off.
        const std::uint8_t* coverage = mask + (y - area.top) * maskStride + (visible.left - area.left);
        std::uint8_t* pixel = m_view.Pixel(visible.left, y);
        for (int x = visible.left; x < visible.right; ++x, ++coverage, pixel += m_view.bytesPerPixel) {
            const int a = *coverage;
            if (a == 0) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest: 200 over 100 at coverage 128 gives 38427 /
                // 255, so 150.
                pixel[c] = static_cast<std::uint8_t>((source[c] * a + pixel[c] * (255 - a) + 127) / 255);
            }
        }
    }
}
