/*
 * Converts text to numbers independently of the user's locale, either through one shared C locale
 * object or by making it current for a scope. Results outside the target type's range are clamped
 * rather than wrapped.
 */
#include "base/CLocale.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

locale_t CLocaleHandle()
{
    static const locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return handle;
}

// uselocale affects the calling thread only and returns its former locale, so a scope must end on
// the thread that began it, and nested scopes must end in reverse order.
CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocaleHandle())) {}

CLocaleScope::~CLocaleScope()
{
    uselocale(m_previous);
}

long long ParseLongLongClamped(std::string_view text)
{
    // A string_view need not end in a null character, which strtoll_l requires, hence the copy.
    std::string s(text);
    errno = 0;
    long long value = strtoll_l(s.c_str(), nullptr, 10, CLocaleHandle());
    // On overflow strtoll already returns LLONG_MAX or LLONG_MIN.
    return value;
}

int ParseIntClamped(std::string_view text)
{
    long long value = ParseLongLongClamped(text);
    // Clamping before the cast keeps the sign: "3000000000" gives 2147483647, not a wrapped
    // negative number.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ParseDoubleC(std::string_view text)
{
    // Copied for the terminator. The decimal separator is a point, so "1,5" gives 1.
    std::string s(text);
    return strtod_l(s.c_str(), nullptr, CLocaleHandle());
}

float NarrowToFloat(double value)
{
    // NaN compares false with everything and would pass both range checks below.
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    constexpr double maxFloat = std::numeric_limits<float>::max();
    // Casting a finite double beyond the float range is undefined, so 1e300 becomes the largest
    // float. A real infinity stays infinite.
    if (value > maxFloat)
        return std::isinf(value) ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::max();
    if (value < -maxFloat)
        return std::isinf(value) ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}
