/*
 * Owns a raw byte buffer and keeps the meter in step with it. Blocks are made by the two factory
 * functions, handed on by moving and copied only through Clone. Memory comes from the malloc
 * family throughout, because Resize and the destructor pass it to realloc and free. The meter is
 * charged only after an allocation has succeeded.
 */
#include "base/MeteredBlock.h"

#include "base/BufferMeter.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// Takes ownership of data, which must hold size bytes.
CMeteredBlock::CMeteredBlock(std::uint8_t* data, std::size_t size) : m_data(data), m_size(size)
{
    CBufferMeter::Allocated(m_size);
}

CMeteredBlock CMeteredBlock::Uninitialized(std::size_t size)
{
    // An empty block allocates nothing, which avoids malloc(0), whose result may be null without
    // being a failure.
    if (size == 0) {
        return {};
    }
    auto* data = static_cast<std::uint8_t*>(std::malloc(size));
    if (!data) {
        throw std::bad_alloc();
    }
    return CMeteredBlock(data, size);
}

CMeteredBlock CMeteredBlock::Zeroed(std::size_t size)
{
    if (size == 0) {
        return {};
    }
    // calloc returns memory already cleared.
    auto* data = static_cast<std::uint8_t*>(std::calloc(size, 1));
    if (!data) {
        throw std::bad_alloc();
    }
    return CMeteredBlock(data, size);
}

CMeteredBlock::~CMeteredBlock()
{
    if (m_data) {
        CBufferMeter::Released(m_size);
        std::free(m_data);
    }
}

// Ownership moves without touching the meter: the bytes are still held, and the emptied source
// releases nothing.
CMeteredBlock::CMeteredBlock(CMeteredBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0))
{
}

CMeteredBlock& CMeteredBlock::operator=(CMeteredBlock&& other) noexcept
{
    if (this != &other) {
        // The former buffer moves into old, whose destructor frees it and reports its release at
        // the end of this block.
        CMeteredBlock old(std::move(*this));
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

CMeteredBlock CMeteredBlock::Clone() const
{
    CMeteredBlock copy = Uninitialized(m_size);
    // An empty block may have a null pointer, which memcpy must not receive even for 0 bytes.
    if (m_size > 0) {
        std::memcpy(copy.m_data, m_data, m_size);
    }
    return copy;
}

// Keeps the content up to the smaller of the two sizes; bytes gained by growing are uninitialized.
void CMeteredBlock::Resize(std::size_t size)
{
    if (size == m_size) {
        return;
    }
    if (size == 0) {
        *this = CMeteredBlock();
        return;
    }
    // Large blocks are mapped pages, which glibc's realloc moves without
    // copying them.
    auto* data = static_cast<std::uint8_t*>(std::realloc(m_data, size));
    // A failed realloc leaves the old buffer valid. Since m_data has not changed yet, the block
    // and its count stay as they were when this throws.
    if (!data) {
        throw std::bad_alloc();
    }
    // Releasing before charging keeps this block from being counted twice in the peak: growing
    // from 100 to 150 bytes adds 150, not 250.
    if (m_data) {
        CBufferMeter::Released(m_size);
    }
    CBufferMeter::Allocated(size);
    m_data = data;
    m_size = size;
}
