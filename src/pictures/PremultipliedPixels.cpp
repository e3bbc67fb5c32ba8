/*
 * Splits a picture with an alpha plane into two 24-bit buffers, colours already multiplied by
 * alpha and the alpha as grey, and blends such a pair over a device context. The blend runs the
 * caller's drawing once per buffer with the same geometry, so colour and coverage stay aligned,
 * then computes colour + background * (255 - alpha) / 255 for each byte.
 */
#include "pictures/PremultipliedPixels.h"

#include "gdi/DC.h"

#include <algorithm>
#include <cstdint>

namespace {

// Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
// division would give 1. Alpha 255 returns the value unchanged.
std::uint8_t Scale(int value, int alpha)
{
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

} // namespace

CDibBuffer PremultipliedDib(const CPictureData& picture)
{
    CDibBuffer dib = picture.ToDib24();
    if (!picture.HasAlpha()) {
        return dib;
    }
    for (int row = 0; row < dib.Height(); ++row) {
        std::uint8_t* pixel = dib.BufferRow(row);
        const std::uint8_t* alpha = picture.AlphaRow(row);
        for (int x = 0; x < dib.Width(); ++x, pixel += 3) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = Scale(pixel[channel], alpha[x]);
            }
        }
    }
    return dib;
}

CDibBuffer AlphaDib(const CPictureData& picture)
{
    if (!picture.HasAlpha()) {
        return {};
    }
    CDibBuffer dib(picture.Width(), picture.Height());
    for (int row = 0; row < dib.Height(); ++row) {
        std::uint8_t* pixel = dib.BufferRow(row);
        const std::uint8_t* alpha = picture.AlphaRow(row);
        for (int x = 0; x < dib.Width(); ++x, pixel += 3) {
            pixel[0] = pixel[1] = pixel[2] = alpha[x];
        }
    }
    return dib;
}

void DrawPremultiplied(CDC& dc, const CRect& area, const CDibBuffer& colours, const CDibBuffer& alpha,
                       const std::function<void(CDC& scratch, const CDibBuffer& source)>& draw)
{
    CRect visible;
    if (!visible.IntersectRect(area, dc.GetClipBox())) {
        return;
    }
    // Scratch buffers of the visible part only, however large the area.
    const auto drawn = [&](const CDibBuffer& source) {
        CDibBuffer target(visible.Width(), visible.Height());
        {
            CDC scratch(target);
            // Shifts the origin so that the caller keeps its own coordinates: with visible.left at
            // 30, logical x 30 lands in column 0.
            scratch.SetViewportOrg(-visible.left, -visible.top);
            draw(scratch, source);
        }
        return target;
    };
    const CDibBuffer top = drawn(colours);
    const CDibBuffer coverage = drawn(alpha);
    CDibBuffer under = dc.CopyToDib(visible);
    for (int row = 0; row < under.Height(); ++row) {
        std::uint8_t* pixel = under.BufferRow(row);
        const std::uint8_t* colour = top.BufferRow(row);
        const std::uint8_t* cover = coverage.BufferRow(row);
        for (int i = 0; i < under.Width() * 3; ++i) {
            // Index of the pixel's first byte, 6 for i = 7.
            const int a = cover[i - i % 3];
            // The clamp stops the sum wrapping to a dark value: 200 + Scale(255, 155) is 355 and
            // becomes 255.
            pixel[i] = static_cast<std::uint8_t>(std::min(255, colour[i] + Scale(pixel[i], 255 - a)));
        }
    }
    dc.DrawDib(under, visible.left, visible.top);
}
