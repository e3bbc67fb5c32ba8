/*
 * Ties a number of metered bytes to an object's lifetime. Bytes are reported when added and
 * released once, by whichever object holds the charge last.
 */
#include "base/MeterCharge.h"

#include "base/BufferMeter.h"

#include <utility>

CMeterCharge::~CMeterCharge()
{
    CBufferMeter::Released(m_bytes);
}

// The source drops to 0, so its destructor releases nothing.
CMeterCharge::CMeterCharge(CMeterCharge&& other) noexcept : m_bytes(std::exchange(other.m_bytes, 0)) {}

CMeterCharge& CMeterCharge::operator=(CMeterCharge&& other) noexcept
{
    // A self-move would release bytes that the charge still claims, and the destructor would
    // release them again.
    if (this != &other) {
        CBufferMeter::Released(m_bytes);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

void CMeterCharge::Add(std::size_t bytes)
{
    CBufferMeter::Allocated(bytes);
    m_bytes += bytes;
}
