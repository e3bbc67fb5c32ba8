/*
 * Checks the manual and steady clocks, then number parsing and narrowing at the edges of their
 * ranges.
 */
#include "base/Clock.h"
#include "base/CLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

TEST(Clock, ManualAndSteady)
{
    CManualClock manual(100);
    manual.Sleep(20);
    manual.Advance(5);
    // Sleep moves the manual clock on just as Advance does: 100 + 20 + 5 = 125.
    EXPECT_EQ(manual.TickCount(), 125u);
    auto& steady = CSteadyClock::Instance();
    auto before = steady.TickCount();
    steady.Sleep(2);
    EXPECT_GE(steady.TickCount(), before + 2);
}

TEST(CLocaleNumbers, ParseClampedTable)
{
    struct Case {
        const char* text;
        int expected;
    };
    // 2147483648 is one past INT_MAX and tests the clamp at its edge; the twenty-digit values
    // exceed even 64 bits.
    const Case cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"", 0},
        {"abc", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"2147483648", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIntClamped(c.text), c.expected) << c.text;
    EXPECT_DOUBLE_EQ(ParseDoubleC("0.25"), 0.25);
    EXPECT_DOUBLE_EQ(ParseDoubleC("1.5E+06"), 1.5e6);
    EXPECT_EQ(NarrowToFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(NarrowToFloat(-1e300), std::numeric_limits<float>::lowest());
    EXPECT_FLOAT_EQ(NarrowToFloat(0.5), 0.5f);
}
