/*
 * Checks the arctangent table against std::atan, first entry by entry and then through its two
 * lookups, Atan and PolarAngle. Index i stands for a ratio of i / 100000, so the entries cover 0
 * to 1, and larger ratios are answered from the reciprocal. The last test follows the table's
 * lifetime through a weak reference while renderers come and go.
 */
#include "panorama/ArctanTable.h"
#include "RenderTestSupport.h"
#include "panorama/SphereRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each test holds the shared table only while it runs.
class ArctanTable : public ::testing::Test {
protected:
    std::shared_ptr<const CArctanTable> m_shared = CArctanTable::Acquire();
    const CArctanTable& Table() const { return *m_shared; }
};

TEST_F(ArctanTable, EntriesFollowTheAccumulatedArgument)
{
    const CArctanTable& table = Table();
    EXPECT_EQ(table.Entry(0), 0.0f);
    EXPECT_NEAR(table.Entry(100000), M_PI / 4, 1e-6);
    for (int i : {1, 777, 50000, 99999}) {
        EXPECT_NEAR(table.Entry(i), std::atan(i * 0.00001), 1e-6) << i;
    }
}

TEST_F(ArctanTable, LookupsByRangeOfTheRatio)
{
    const CArctanTable& table = Table();
    struct Case {
        float ratio;
        float expected;
    };
    const float halfPi = static_cast<float>(M_PI / 2);
    // Ratios above 1 go through the reciprocal: 4.0 becomes 1/4, index 25000, and the result is
    // pi/2 minus that entry. A negative ratio gives the negated result.
    const Case cases[] = {
        {0.0f, table.Entry(0)},
        {0.5f, table.Entry(50000)},
        {1.0f, table.Entry(100000)},
        {2.0f, halfPi - table.Entry(50000)},
        {4.0f, halfPi - table.Entry(25000)},
        {-0.25f, -table.Entry(25000)},
        {-1.0f, -table.Entry(100000)},
        {-2.0f, table.Entry(50000) - halfPi},
        {std::numeric_limits<float>::infinity(), halfPi},
        {-std::numeric_limits<float>::infinity(), -halfPi},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(table.Atan(c.ratio), c.expected) << c.ratio;
        EXPECT_NEAR(table.Atan(c.ratio), std::atan(c.ratio), 2e-5) << c.ratio;
    }
    EXPECT_EQ(table.Atan(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_F(ArctanTable, PolarAngleIsAQuarterTurnLessTheArctangent)
{
    const CArctanTable& table = Table();
    for (float g : {0.0f, 0.3f, 1.0f, 3.0f, -0.3f, -1.0f, -3.0f, 1.0e30f, -1.0e30f}) {
        EXPECT_NEAR(table.PolarAngle(g), M_PI / 2 - std::atan(g), 2e-5) << g;
    }
    // pi/2 - atan(4) equals atan(1/4), entry 25000. For -4 the angle is the supplement, so it
    // stays between 0 and pi.
    EXPECT_FLOAT_EQ(table.PolarAngle(4.0f), table.Entry(25000));
    EXPECT_FLOAT_EQ(table.PolarAngle(-4.0f), static_cast<float>(M_PI) - table.Entry(25000));
}

TEST(ArctanTableSharing, SharedByRenderersAndFreedAfterTheLast)
{
    std::weak_ptr<const CArctanTable> watch;
    {
        auto first = std::make_unique<CSphereRenderer>();
        CSphereRenderer second;
        // The acquired pointer dies with this statement, leaving the renderers as owners. Keeping
        // it in a local would make the check after the block fail.
        watch = CArctanTable::Acquire();
        // The table outlives the first renderer: the second still draws with it.
        first.reset();
        ASSERT_FALSE(watch.expired());
        CDibBuffer output(64, 48);
        second.SetScene(MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(256, 128)));
        second.Resize(&output);
        EXPECT_TRUE(second.Draw());
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace
