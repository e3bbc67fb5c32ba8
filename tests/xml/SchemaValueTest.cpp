/*
 * Pins down how the schema value classes turn text into values and back. The expectations sit in
 * one helper that runs twice, first in the current locale and then under a German one, where the C
 * library writes a decimal comma; both runs must give the same text. Non-finite floats are tested
 * apart.
 */
#include "xml/SchemaBoolean.h"
#include "xml/SchemaFloat.h"
#include "xml/SchemaInt.h"
#include "xml/SchemaString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace {

void ExpectTextForms()
{
    struct IntCase {
        const char* text;
        int value;
    };
    // Reading skips leading whitespace, takes the digits up to the first other character and falls
    // back to 0. A blank after the sign ends the number, so "- 7" is 0. Values out of range are
    // clamped: 2147483648, one above INT_MAX, reads as INT_MAX.
    const IntCase reads[] = {
        {"12", 12},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {" -7", -7},
        {"+5", 5},
        {"\t\n 42 ", 42},
        {"- 7", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const IntCase& c : reads) {
        EXPECT_EQ(CSchemaInt::FromText(c.text).Value(), c.value) << '"' << c.text << '"';
    }
    const IntCase writes[] = {{"0", 0}, {"-42", -42}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const IntCase& c : writes) {
        EXPECT_EQ(CSchemaInt(c.value).ToString(), c.text);
    }

    struct FloatWrite {
        float value;
        const char* text;
    };
    // Six significant digits are written, so 1234567 becomes 1.23457E+06.
    const FloatWrite floatWrites[] = {
        {90, "90"}, {0.25f, "0.25"}, {-12.5f, "-12.5"}, {1234567, "1.23457E+06"}, {45.7f, "45.7"}, {0.0001f, "0.0001"},
    };
    for (const FloatWrite& c : floatWrites) {
        EXPECT_EQ(CSchemaFloat(c.value).ToString(), c.text);
    }
    struct FloatRead {
        const char* text;
        float value;
    };
    // The rounding done on writing is not undone: 1.23457E+06 reads as 1234570. Too large values
    // stop at FLT_MAX instead of becoming infinite.
    const FloatRead floatReads[] = {
        {"45.7", 45.7f}, {"0.25", 0.25f},    {"1.23457E+06", 1234570}, {"-12.5e0x", -12.5f}, {"", 0},
        {"abc", 0},      {"1e300", FLT_MAX}, {"-1e300", -FLT_MAX},     {"99.9", 99.9f},
    };
    for (const FloatRead& c : floatReads) {
        EXPECT_EQ(CSchemaFloat::FromText(c.text).Value(), c.value) << '"' << c.text << '"';
    }

    struct BoolCase {
        const char* text;
        bool value;
    };
    // Only the exact texts "true" and "1" count as true; case and blanks matter.
    const BoolCase bools[] = {
        {"true", true}, {"1", true},    {"TRUE", false},  {"True", false},  {"0", false},
        {"", false},    {"yes", false}, {" true", false}, {"false", false},
    };
    for (const BoolCase& c : bools) {
        EXPECT_EQ(CSchemaBoolean::FromText(c.text).Value(), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(CSchemaBoolean(true).ToString(), "true");
    EXPECT_EQ(CSchemaBoolean(false).ToString(), "false");

    const char* utf8 = "Z\xC3\xBCrich/\xE6\x9D\xB1\xE4\xBA\xAC.vtp";
    EXPECT_EQ(CSchemaString::FromText(utf8).ToString(), utf8);
    EXPECT_EQ(CString(CSchemaString(CString(utf8))), utf8);
    EXPECT_EQ(CSchemaString("").ToString(), "");
    EXPECT_EQ(CSchemaInt(-3).ToCString(), "-3");
}

class GermanLocale {
public:
    GermanLocale()
    {
        // The returned pointer may be invalidated by the next setlocale call, so the name is
        // copied before switching.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_saved = previous ? previous : "C";
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active;
};

} // namespace

TEST(SchemaValues, TextFormsBothWays)
{
    ExpectTextForms();
}

TEST(SchemaValues, TextFormsIgnoreTheUsersLocale)
{
    GermanLocale german;
    ASSERT_TRUE(german.Active()) << "de_DE.UTF-8 must be installed (tools/install-deps.sh generates it)";
    // Shows that the C library really writes a comma now; otherwise the run below would prove
    // nothing.
    char sample[16];
    std::snprintf(sample, sizeof sample, "%G", 0.25);
    ASSERT_STREQ(sample, "0,25") << "the locale did not switch the decimal separator";
    ExpectTextForms();
}

TEST(SchemaValues, NonFiniteFloatsSurviveTheirTextForm)
{
    // NaN compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(CSchemaFloat::FromText(CSchemaFloat(NAN).ToString()).Value()));
    EXPECT_EQ(CSchemaFloat::FromText(CSchemaFloat(INFINITY).ToString()).Value(), INFINITY);
}
