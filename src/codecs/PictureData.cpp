/*
 * Stores pixels either as packed palette indices or as a 24-bit buffer, with an optional alpha
 * plane beside them. The depth decides which of the two stores is read, and the row functions hide
 * that choice from the pixel lookups. Constructors set the width only after their checks pass, so
 * a refused picture keeps zero in every size field and counts as empty. Conversion to 24 bits goes
 * through one palette table and leaves the alpha plane alone, since its layout does not depend on
 * the pixel depth.
 */
#include "codecs/PictureData.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// Picks the byte, then shifts the wanted bits to the bottom. At 1 bit, x = 10 reads byte 1 shifted
// right by 5; at 4 bits, x = 5 reads the low half of byte 2.
int IndexInRow(const std::uint8_t* row, int x, int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 0x01;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    default: return row[x];
    }
}

} // namespace

bool CPictureData::SizeIsSupported(long long width, long long height)
{
    // The sides are tested before the product, so the multiplication sees at most 65535 * 65535.
    // The pixel limit still matters then: 65535 x 4096 passes, 65535 x 4097 does not.
    return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension && width * height <= kMaxPixels;
}

std::vector<COLORREF> CPictureData::GreyPalette()
{
    std::vector<COLORREF> palette(256);
    for (int i = 0; i < 256; ++i) {
        palette[i] = RGB(i, i, i);
    }
    return palette;
}

CPictureData::CPictureData(int width, int height, int bitsPerPixel, std::vector<COLORREF> palette)
{
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("CPictureData: an indexed picture has 1, 4 or 8 bits per pixel");
    }
    if (!SizeIsSupported(width, height)) {
        return;
    }
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    // Rounds the bits of a row up to whole 32-bit units: 10 pixels at 4 bits are 40 bits, hence 2
    // units or 8 bytes.
    m_stride = ((width * bitsPerPixel + 31) / 32) * 4;
    m_palette = std::move(palette);
    m_indices = CMeteredBlock::Zeroed(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(height));
}

CPictureData::CPictureData(int width, int height, int bitsPerPixel, std::vector<COLORREF> palette,
                           CMeteredBlock indices)
{
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("CPictureData: an indexed picture has 1, 4 or 8 bits per pixel");
    }
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    // The block must match exactly, because the row functions compute offsets from the stride
    // without checking them against the block's size.
    if (!SizeIsSupported(width, height) ||
        indices.size() != static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
        return;
    }
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_stride = stride;
    m_palette = std::move(palette);
    m_indices = std::move(indices);
}

CPictureData::CPictureData(CDibBuffer pixels) : m_dib(std::move(pixels))
{
    if (m_dib.IsEmpty()) {
        return;
    }
    // Read from m_dib, as the parameter has already been moved from.
    m_width = m_dib.Width();
    m_height = m_dib.Height();
    m_bitsPerPixel = 24;
    m_stride = m_dib.Stride();
}

CPictureData CPictureData::Clone() const
{
    CPictureData copy;
    copy.m_width = m_width;
    copy.m_height = m_height;
    copy.m_bitsPerPixel = m_bitsPerPixel;
    copy.m_stride = m_stride;
    copy.m_palette = m_palette;
    copy.m_indices = m_indices.Clone();
    copy.m_dib = m_dib.Clone();
    copy.m_alpha = m_alpha.Clone();
    return copy;
}

std::uint8_t* CPictureData::BufferRow(int row)
{
    if (m_bitsPerPixel == 24) {
        return m_dib.BufferRow(row);
    }
    return m_indices.data() + static_cast<std::size_t>(row) * m_stride;
}

const std::uint8_t* CPictureData::BufferRow(int row) const
{
    // The cast only shares the lookup above, which changes nothing; the pointer handed out is
    // const again.
    return const_cast<CPictureData*>(this)->BufferRow(row);
}

int CPictureData::IndexAt(int x, int y) const
{
    return IndexInRow(TopRow(y), x, m_bitsPerPixel);
}

COLORREF CPictureData::ColorAt(int x, int y) const
{
    if (m_bitsPerPixel == 24) {
        // Pixels lie as blue, green, red, so the bytes are swapped round for RGB.
        const std::uint8_t* pixel = TopRow(y) + x * 3;
        return RGB(pixel[2], pixel[1], pixel[0]);
    }
    const auto index = static_cast<std::size_t>(IndexAt(x, y));
    return index < m_palette.size() ? m_palette[index] : RGB(0, 0, 0);
}

void CPictureData::AddAlpha()
{
    if (m_alpha.empty()) {
        // Left uninitialised because the next line fills every byte.
        m_alpha = CMeteredBlock::Uninitialized(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
        std::memset(m_alpha.data(), 255, m_alpha.size());
    }
}

void CPictureData::SetAlpha(CMeteredBlock alpha)
{
    if (alpha.size() == static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {
        m_alpha = std::move(alpha);
    } else {
        m_alpha = CMeteredBlock();
    }
}

std::uint8_t CPictureData::AlphaAt(int x, int y) const
{
    // Alpha rows run bottom-up, so y is flipped: in a picture 10 high, y = 0 is row 9.
    return HasAlpha() ? AlphaRow(m_height - 1 - y)[x] : 255;
}

bool CPictureData::IsGrayScale() const
{
    if (m_palette.empty()) {
        return false;
    }
    // Position counts, not just greyness: a black and white palette of two entries fails, because
    // entry 1 is 255 and not 1. Such a picture is therefore not treated as grey.
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        const auto level = static_cast<int>(i);
        const COLORREF entry = m_palette[i];
        if (GetRValue(entry) != level || GetGValue(entry) != level || GetBValue(entry) != level) {
            return false;
        }
    }
    return true;
}

CDibBuffer CPictureData::ToDib24() const
{
    if (m_bitsPerPixel == 24) {
        return m_dib.Clone();
    }
    CDibBuffer dib(m_width, m_height);
    if (dib.IsEmpty()) {
        return dib;
    }
    // Blue, green, red per index; indices outside the palette stay black.
    std::array<std::array<std::uint8_t, 3>, 256> lookup{};
    // The table has 256 entries whatever the palette's length, so an index of up to 8 bits needs
    // no range check in the pixel loop.
    for (std::size_t i = 0; i < m_palette.size() && i < lookup.size(); ++i) {
        const COLORREF c = m_palette[i];
        lookup[i] = {static_cast<std::uint8_t>(GetBValue(c)), static_cast<std::uint8_t>(GetGValue(c)),
                     static_cast<std::uint8_t>(GetRValue(c))};
    }
    // Source and target are both bottom-up, so rows are copied in buffer order with no flip.
    for (int row = 0; row < m_height; ++row) {
        const std::uint8_t* source = BufferRow(row);
        std::uint8_t* target = dib.BufferRow(row);
        for (int x = 0; x < m_width; ++x) {
            std::memcpy(target + x * 3, lookup[IndexInRow(source, x, m_bitsPerPixel)].data(), 3);
        }
    }
    return dib;
}

CDibBuffer CPictureData::TakeDib24()
{
    CDibBuffer dib = m_bitsPerPixel == 24 ? std::move(m_dib) : ToDib24();
    *this = CPictureData();
    return dib;
}

void CPictureData::ConvertTo24Bits()
{
    if (IsEmpty() || m_bitsPerPixel == 24) {
        return;
    }
    // Built before the indices and palette are released, since it reads both; if the allocation
    // throws, the picture is unchanged.
    CDibBuffer dib = ToDib24();
    m_indices = CMeteredBlock();
    m_palette = {};
    m_dib = std::move(dib);
    m_bitsPerPixel = 24;
    m_stride = m_dib.Stride();
}
