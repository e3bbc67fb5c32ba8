#pragma once

// Text alignment flags, with the platform's values. The horizontal flags are
// not single bits: TA_CENTER includes the bit of TA_RIGHT, TA_BASELINE the bit
// of TA_BOTTOM.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
