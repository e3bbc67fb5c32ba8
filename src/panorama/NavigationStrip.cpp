/*
 * Places the button strip in the view, maps points to buttons and decodes the strip's picture; the
 * geometry needs no loaded picture.
 */
#include "panorama/NavigationStrip.h"

#include "codecs/PictureDecoder.h"
#include "panorama/ViewerResourceIds.h"
#include "res/ResourceLibrary.h"

#include <cstdint>
#include <new>
#include <span>

CRect CNavigationStrip::RectIn(int viewWidth, int viewHeight)
{
    // An 800 x 600 view gives (608, 576, 800, 600); in a view narrower than the strip, left is
    // negative.
    return CRect(viewWidth - kWidth, viewHeight - kHeight, viewWidth, viewHeight);
}

CNavigationStrip::EButton CNavigationStrip::ButtonAt(CPoint point, int viewWidth, int viewHeight)
{
    const CRect strip = RectIn(viewWidth, viewHeight);
    if (!strip.PtInRect(point)) {
        return NONE;
    }
    // The strip's right edge is outside, so the offset is at most 191 and the result at most 7,
    // ZOOM_OUT.
    return static_cast<EButton>((point.x - strip.left) / kButtonWidth);
}

bool CNavigationStrip::LoadBitmap()
{
    // Dropped first, so that every failure below leaves no picture.
    m_bitmap = CDibBuffer();
    const CResourceLibrary* library = GetResourceModule();
    const CPictureResource* picture = library ? library->FindPicture("bitmap", IDB_VIEWER_STRIP) : nullptr;
    if (!picture) {
        return false;
    }
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture->bytes.data());
        std::optional<CDibBuffer> decoded = DecodePictureToDib(std::span(bytes, picture->bytes.size()));
        if (decoded) {
            m_bitmap = std::move(*decoded);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return !m_bitmap.IsEmpty();
}
