#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "gdi/PixelView.h"

#include <cstdint>

// Pixel writes into a view, each clipped to a device rectangle that lies
// inside the view. Everything the drawing layer draws ends in these calls.
class CRaster {
public:
    // The clip is cut to the view's bounds.
    CRaster(const CPixelView& view, const CRect& clip);

    const CPixelView& View() const { return m_view; }
    const CRect& Clip() const { return m_clip; }
    bool IsClippedAway() const { return m_clip.IsRectEmpty(); }

    void Plot(int x, int y, COLORREF color);
    // Pixels x0 <= x < x1 of row y.
    void FillSpan(int y, int x0, int x1, COLORREF color);
    void FillRect(const CRect& rect, COLORREF color);
    // Blends `color` over the pixels of `area` by the coverage bytes of a
    // mask whose first byte lies at `area`'s top left (255 is fully covered).
    void BlendMask(const CRect& area, const std::uint8_t* mask, std::ptrdiff_t maskStride, COLORREF color);

private:
    CPixelView m_view;
    CRect m_clip;
};
