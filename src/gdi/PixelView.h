#pragma once

#include "base/Color.h"
#include "base/Rect.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// A view of pixels that the drawing layer reads and writes: rows counted from
// the top, each pixel blue, green, red in its first three bytes. A cairo
// RGB24 surface (4 bytes a pixel, rows top-down) and a 24-bit DIB buffer
// (3 bytes a pixel, rows bottom-up: a negative stride from its top row) both
// have this form, so one rasteriser serves both.
template <typename Byte>
struct BasicPixelView {
    static_assert(std::endian::native == std::endian::little,
                  "cairo RGB24 stores blue first only on little-endian machines");

    Byte* top = nullptr;
    std::ptrdiff_t stride = 0;
    int bytesPerPixel = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return top == nullptr || width <= 0 || height <= 0; }
    CRect Bounds() const { return CRect(0, 0, width, height); }
    Byte* Row(int y) const { return top + y * stride; }
    Byte* Pixel(int x, int y) const { return Row(y) + static_cast<std::ptrdiff_t>(x) * bytesPerPixel; }
};

using CPixelView = BasicPixelView<std::uint8_t>;
using CConstPixelView = BasicPixelView<const std::uint8_t>;

inline CConstPixelView AsConst(const CPixelView& view)
{
    return {view.top, view.stride, view.bytesPerPixel, view.width, view.height};
}

inline void StorePixel(std::uint8_t* pixel, COLORREF color)
{
    pixel[0] = static_cast<std::uint8_t>(GetBValue(color));
    pixel[1] = static_cast<std::uint8_t>(GetGValue(color));
    pixel[2] = static_cast<std::uint8_t>(GetRValue(color));
}

inline COLORREF LoadPixel(const std::uint8_t* pixel)
{
    return RGB(pixel[2], pixel[1], pixel[0]);
}
