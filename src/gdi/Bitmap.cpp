/*
 * Creates the pixel surfaces that device contexts draw into and hands them round by cairo
 * reference counting, so no copy here touches pixels.
 */
#include "gdi/Bitmap.h"

#include <algorithm>

CBitmap::CBitmap(const CBitmap& other)
    : m_surface(other.m_surface ? cairo_surface_reference(other.m_surface.get()) : nullptr)
{
}

CBitmap& CBitmap::operator=(const CBitmap& other)
{
    if (this != &other) {
        // The new reference is taken before reset releases the old one, so the count cannot reach
        // zero between two handles of one surface.
        m_surface.reset(other.m_surface ? cairo_surface_reference(other.m_surface.get()) : nullptr);
    }
    return *this;
}

bool CBitmap::CreateCompatibleBitmap(const CDC* /*dc*/, int width, int height)
{
    if (width == 0 || height == 0) {
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    return CreateBitmap(width, height);
}

bool CBitmap::CreateBitmap(int width, int height)
{
    m_surface.reset();
    if (width <= 0 || height <= 0) {
        return false;
    }
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    // cairo reports failure by a surface in an error state, not by null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    m_surface = std::move(surface);
    return true;
}

CSize CBitmap::GetSize() const
{
    if (!m_surface) {
        return {};
    }
    return {cairo_image_surface_get_width(m_surface.get()), cairo_image_surface_get_height(m_surface.get())};
}
