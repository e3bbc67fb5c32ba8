/*
 * Keeps two process-wide totals, the bytes held now and their highest value since the last reset.
 * Relaxed ordering is enough because the counters guard no other data.
 */
#include "base/BufferMeter.h"

#include <atomic>

namespace {

std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

} // namespace

void CBufferMeter::Allocated(std::size_t bytes)
{
    // fetch_add returns the old value, so adding bytes again gives the total this call produced.
    const std::size_t held = g_held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, and the loop ends once another thread has stored a value at
    // least as high. With a peak of 100, a rise from 80 to 120 stores 120.
    while (held > peak && !g_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void CBufferMeter::Released(std::size_t bytes)
{
    g_held.fetch_sub(bytes, std::memory_order_relaxed);
}

std::size_t CBufferMeter::Held()
{
    return g_held.load(std::memory_order_relaxed);
}

std::size_t CBufferMeter::Peak()
{
    return g_peak.load(std::memory_order_relaxed);
}

void CBufferMeter::ResetPeak()
{
    g_peak.store(g_held.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
