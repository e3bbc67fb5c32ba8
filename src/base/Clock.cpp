/*
 * Supplies real time from the monotonic clock, which changes to the system date do not move. Ticks
 * count from an unspecified start, so only the difference between two of them has meaning.
 */
#include "base/Clock.h"

#include <chrono>
#include <thread>

std::uint64_t CSteadyClock::TickCount() const
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CSteadyClock::Sleep(unsigned milliseconds)
{
    // Blocks the calling thread for at least this long.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CSteadyClock& CSteadyClock::Instance()
{
    static CSteadyClock clock;
    return clock;
}
