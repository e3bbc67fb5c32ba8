#pragma once

#include "base/Size.h"
#include "gdi/CairoHandles.h"

#include <cairo.h>

class CDC;

// A colour bitmap: a cairo RGB24 image surface (4 bytes a pixel, blue, green,
// red, unused; rows top-down), which a device context draws into while the
// bitmap is selected into it. A bitmap is a handle: copies share the same
// pixels, and the pixels live as long as a copy or a device context holds
// them, so a bitmap may be destroyed while it is selected.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(const CBitmap& other);
    CBitmap& operator=(const CBitmap& other);
    CBitmap(CBitmap&&) noexcept = default;
    CBitmap& operator=(CBitmap&&) noexcept = default;

    // A bitmap for drawing off-screen, its pixels black. A width or height
    // of 0 gives a 1 x 1 bitmap, as the platform does; false, and no bitmap,
    // when the size is negative or too large or the memory cannot be had
    // (callers report that as a shortage of memory).
    bool CreateCompatibleBitmap(const CDC* dc, int width, int height);
    bool CreateBitmap(int width, int height);
    void DeleteObject() { m_surface.reset(); }

    bool IsCreated() const { return m_surface != nullptr; }
    CSize GetSize() const;
    cairo_surface_t* GetSurface() const { return m_surface.get(); }

    bool operator==(const CBitmap& other) const { return m_surface == other.m_surface; }

private:
    CairoSurfacePtr m_surface;
};
