/*
 * Brings floats and wide integers into the int range before the cast, because casting an
 * out-of-range float to int is undefined behaviour.
 */
#include "tourobjects/TruncatedInt.h"

#include <cmath>
#include <limits>

int TruncatedInt(float value)
{
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both int limits exactly, while a float would round 2147483647 up to
    // 2147483648.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (whole >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

int ClampedInt(long long value)
{
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}
