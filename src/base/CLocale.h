#pragma once

#include <locale.h>

#include <string_view>

// Makes the C locale current for this thread while the scope lasts, so that
// printf and strtod forms of numbers never depend on the user's locale (the
// toolkit sets the process locale from the environment).
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

// The C locale object, created once and never freed.
locale_t CLocaleHandle();

// Parses a decimal integer the way atol reads it (leading blanks, a sign,
// digits, anything after ignored; no digits gives 0), clamped to the int range.
int ParseIntClamped(std::string_view text);
long long ParseLongLongClamped(std::string_view text);

// strtod in the C locale on the leading number of the text; 0 when none.
double ParseDoubleC(std::string_view text);

// A double narrowed to float, clamped to the float range (NaN stays NaN).
float NarrowToFloat(double value);
