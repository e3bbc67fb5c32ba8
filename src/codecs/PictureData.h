#pragma once

#include "base/Color.h"
#include "base/MeteredBlock.h"
#include "gdi/DibBuffer.h"

#include <cstdint>
#include <vector>

// A decoded picture in the bit depth of its source: 1, 4 or 8 bits per pixel
// with a palette, or 24 bits in the drawing layer's buffer. Rows are
// bottom-up and padded to 4 bytes, as in a DIB; packed indices hold the
// leftmost pixel in the most significant bits. An optional alpha plane (one
// byte per pixel, 0 transparent to 255 opaque, rows bottom-up like the
// pixels, no padding) carries a GIF's transparent index or a PNG's alpha; the
// colours under transparent pixels stay as the file gives them. Pixels and
// alpha are metered blocks (CBufferMeter counts them). Move-only; Clone()
// copies on purpose.
class CPictureData {
public:
    // Decoders refuse larger pictures as undecodable rather than trying to
    // allocate what a damaged header claims.
    static constexpr int kMaxDimension = 65535;
    static constexpr long long kMaxPixels = 1LL << 28;
    static bool SizeIsSupported(long long width, long long height);

    // The 256 entries i, i, i of an 8-bit grey picture.
    static std::vector<COLORREF> GreyPalette();

    CPictureData() = default;
    // An indexed picture (1, 4 or 8 bits), every index 0. Throws
    // std::bad_alloc.
    CPictureData(int width, int height, int bitsPerPixel, std::vector<COLORREF> palette);
    // An indexed picture that takes over its indices, already in this
    // layout (Stride() * height bytes, bottom row first); an empty picture
    // when the size does not match.
    CPictureData(int width, int height, int bitsPerPixel, std::vector<COLORREF> palette, CMeteredBlock indices);
    // A 24-bit picture that takes over the pixels.
    explicit CPictureData(CDibBuffer pixels);

    CPictureData(CPictureData&&) noexcept = default;
    CPictureData& operator=(CPictureData&&) noexcept = default;
    CPictureData(const CPictureData&) = delete;
    CPictureData& operator=(const CPictureData&) = delete;
    CPictureData Clone() const;

    bool IsEmpty() const { return m_width == 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    int Stride() const { return m_stride; }
    // Empty for a 24-bit picture.
    const std::vector<COLORREF>& Palette() const { return m_palette; }

    // A row in buffer order (0 is the bottom of the picture), and a row
    // counted from the top.
    std::uint8_t* BufferRow(int row);
    const std::uint8_t* BufferRow(int row) const;
    std::uint8_t* TopRow(int y) { return BufferRow(m_height - 1 - y); }
    const std::uint8_t* TopRow(int y) const { return BufferRow(m_height - 1 - y); }

    // The palette index of a pixel (y from the top); only for an indexed
    // picture.
    int IndexAt(int x, int y) const;
    // The colour of a pixel (y from the top); an index outside the palette
    // gives black.
    COLORREF ColorAt(int x, int y) const;

    bool HasAlpha() const { return !m_alpha.empty(); }
    // Adds an opaque alpha plane when there is none. Throws std::bad_alloc.
    void AddAlpha();
    // Takes over an alpha plane of width * height bytes, bottom row first;
    // a block of another size is dropped and the picture keeps none.
    void SetAlpha(CMeteredBlock alpha);
    std::uint8_t* AlphaRow(int row) { return m_alpha.data() + static_cast<std::size_t>(row) * m_width; }
    const std::uint8_t* AlphaRow(int row) const { return m_alpha.data() + static_cast<std::size_t>(row) * m_width; }
    // 255 without an alpha plane (y from the top).
    std::uint8_t AlphaAt(int x, int y) const;

    // True when there is a palette and every entry has red, green and blue
    // equal to its index.
    bool IsGrayScale() const;

    // Replaces an indexed picture by its 24-bit colours; the alpha plane
    // stays. Nothing for a 24-bit or empty picture. Throws std::bad_alloc.
    void ConvertTo24Bits();

    // The pixels of a 24-bit picture, without a copy; an empty buffer for an
    // indexed picture.
    const CDibBuffer& TrueColourPixels() const { return m_dib; }

    // The 24-bit pixels as a copy, or moved out (the picture is then empty).
    CDibBuffer ToDib24() const;
    CDibBuffer TakeDib24();

private:
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    int m_stride = 0;
    std::vector<COLORREF> m_palette;
    CMeteredBlock m_indices; // indexed pictures
    CDibBuffer m_dib;        // 24-bit pictures
    CMeteredBlock m_alpha;
};
