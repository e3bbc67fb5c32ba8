#pragma once

#include "base/MeteredBlock.h"

#include <cstdint>

// A 24-bit device-independent pixel buffer: rows bottom-up (buffer row 0 is
// the picture's bottom row), each pixel blue, green, red, each row padded to
// a multiple of 4 bytes. Every picture, renderer, transition and snapshot
// shares this layout. Move-only: a copy of a large panorama is never made by
// accident; Clone() makes one on purpose. The pixels are a CMeteredBlock, so
// the buffer meter counts them.
class CDibBuffer {
public:
    CDibBuffer() = default;
    // Throws std::bad_alloc when the pixels cannot be allocated. The pixels
    // are zeroed (black).
    CDibBuffer(int width, int height);

    // Pixels left as the allocator gives them, for a writer that fills every
    // row at once (a decoder): a large panorama is then touched only once.
    struct Uninitialized {};
    CDibBuffer(int width, int height, Uninitialized);

    // Takes over pixels already in this layout (StrideFor(width) * height
    // bytes, bottom row first), as a decoder that committed them row by row
    // hands them on. An empty buffer when the size does not match.
    CDibBuffer(int width, int height, CMeteredBlock pixels);

    // Zeroes the bytes that pad each row to 4 bytes, which a writer of pixels
    // into an uninitialised buffer leaves alone.
    void ClearRowPadding();

    CDibBuffer(CDibBuffer&&) noexcept = default;
    CDibBuffer& operator=(CDibBuffer&&) noexcept = default;
    CDibBuffer(const CDibBuffer&) = delete;
    CDibBuffer& operator=(const CDibBuffer&) = delete;

    CDibBuffer Clone() const;

    static constexpr int StrideFor(int width) { return ((width * 24 + 31) / 32) * 4; }

    bool IsEmpty() const { return m_bits.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_stride; }
    std::size_t SizeInBytes() const { return static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_height); }

    std::uint8_t* Bits() { return m_bits.data(); }
    const std::uint8_t* Bits() const { return m_bits.data(); }

    // A row in buffer order (0 is the bottom of the picture).
    std::uint8_t* BufferRow(int row) { return m_bits.data() + static_cast<std::size_t>(row) * m_stride; }
    const std::uint8_t* BufferRow(int row) const { return m_bits.data() + static_cast<std::size_t>(row) * m_stride; }

    // A row counted from the top of the picture, as it is seen.
    std::uint8_t* TopRow(int y) { return BufferRow(m_height - 1 - y); }
    const std::uint8_t* TopRow(int y) const { return BufferRow(m_height - 1 - y); }

private:
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    CMeteredBlock m_bits;
};
