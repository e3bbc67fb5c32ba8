/*
 * Sets up and copies the pixel buffer. A width or height of zero or less leaves the members at
 * their defaults, so the buffer is empty. Size and stride are set before the pixels are allocated,
 * because SizeInBytes() multiplies those members.
 */
#include "gdi/DibBuffer.h"

#include <cstring>

CDibBuffer::CDibBuffer(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = StrideFor(width);
    m_bits = CMeteredBlock::Zeroed(SizeInBytes());
}

CDibBuffer::CDibBuffer(int width, int height, Uninitialized)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = StrideFor(width);
    m_bits = CMeteredBlock::Uninitialized(SizeInBytes());
}

CDibBuffer::CDibBuffer(int width, int height, CMeteredBlock pixels)
{
    // Width 5 has a stride of 16, so height 2 needs exactly 32 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(StrideFor(width)) * static_cast<std::size_t>(height)) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = StrideFor(width);
    m_bits = std::move(pixels);
}

void CDibBuffer::ClearRowPadding()
{
    // Width 5 uses 15 of 16 bytes, leaving one to clear per row; width 4 fills its 12.
    const int used = m_width * 3;
    if (used == m_stride)
        return;
    for (int row = 0; row < m_height; ++row) {
        std::memset(BufferRow(row) + used, 0, static_cast<std::size_t>(m_stride - used));
    }
}

CDibBuffer CDibBuffer::Clone() const
{
    CDibBuffer copy;
    if (IsEmpty()) {
        return copy;
    }
    copy.m_width = m_width;
    copy.m_height = m_height;
    copy.m_stride = m_stride;
    copy.m_bits = m_bits.Clone();
    return copy;
}
