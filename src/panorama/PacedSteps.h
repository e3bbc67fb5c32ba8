#pragma once

#include "base/Clock.h"

#include <functional>

// Runs the steps of a zoom or a transition to their end, paced by the clock:
// each step gets p = elapsed milliseconds * 100 / duration, capped at 100,
// and after each step the call sleeps until the next percent is due, at
// least 10 ms. The last step is 100. Nothing runs for a duration below 1.
void RunPacedSteps(CClock& clock, int duration, const std::function<void(int percent)>& step);
