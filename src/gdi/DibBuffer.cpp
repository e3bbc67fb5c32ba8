#include "gdi/DibBuffer.h"

#include <cstring>
#include <new>

CDibBuffer::CDibBuffer(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = StrideFor(width);
    m_bits.reset(new std::uint8_t[SizeInBytes()]());
}

CDibBuffer::CDibBuffer(int width, int height, Uninitialized)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = StrideFor(width);
    m_bits = std::make_unique_for_overwrite<std::uint8_t[]>(SizeInBytes());
}

void CDibBuffer::ClearRowPadding()
{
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
    copy = CDibBuffer(m_width, m_height);
    std::memcpy(copy.m_bits.get(), m_bits.get(), SizeInBytes());
    return copy;
}
