/*
 * Calls a step function with a percentage taken from the clock, not from a count of calls, so a
 * slow step makes later ones skip percents instead of lengthening the run.
 */
#include "panorama/PacedSteps.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t kShortestSleep = 10;

} // namespace

void RunPacedSteps(CClock& clock, int duration, const std::function<void(int percent)>& step)
{
    if (duration < 1) {
        return;
    }
    const std::uint64_t length = static_cast<std::uint64_t>(duration);
    const std::uint64_t start = clock.TickCount();
    for (;;) {
        const std::uint64_t elapsed = clock.TickCount() - start;
        const int percent = static_cast<int>(std::min<std::uint64_t>(100, elapsed * 100 / length));
        step(percent);
        if (percent >= 100) {
            return;
        }
        // The first millisecond at which the percentage has grown by one.
        const std::uint64_t due = (static_cast<std::uint64_t>(percent + 1) * length + 99) / 100;
        // Read again because the step itself took time.
        const std::uint64_t now = clock.TickCount() - start;
        const std::uint64_t wait = due > now ? due - now : 0;
        // For a duration of 250, 1 percent is due at 3 ms, but the shortest sleep leads to 10 ms
        // and thus 4 percent.
        clock.Sleep(static_cast<unsigned>(std::max(kShortestSleep, wait)));
    }
}
