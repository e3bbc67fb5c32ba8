#include "base/MeteredBlock.h"
#include "base/BufferMeter.h"

#include <gtest/gtest.h>

#include <cstring>

// The meter is what the hostile-input tests trust: every byte a block holds
// is counted while it is held, through growth, moves and clones.
TEST(MeteredBlock, TheMeterCountsWhatBlocksHoldAndTheirPeak)
{
    const std::size_t before = CBufferMeter::Held();
    CBufferMeter::ResetPeak();
    {
        CMeteredBlock block = CMeteredBlock::Zeroed(1000);
        EXPECT_EQ(CBufferMeter::Held(), before + 1000);
        std::memcpy(block.data(), "rows", 4);
        block.Resize(300000);
        EXPECT_EQ(std::memcmp(block.data(), "rows", 4), 0);
        EXPECT_EQ(CBufferMeter::Held(), before + 300000);

        CMeteredBlock moved = std::move(block);
        EXPECT_TRUE(block.empty());
        EXPECT_EQ(CBufferMeter::Held(), before + 300000);
        const CMeteredBlock copy = moved.Clone();
        EXPECT_EQ(std::memcmp(copy.data(), "rows", 4), 0);
        EXPECT_EQ(CBufferMeter::Held(), before + 600000);
        moved.Resize(10);
        EXPECT_EQ(CBufferMeter::Held(), before + 300010);
    }
    EXPECT_EQ(CBufferMeter::Held(), before);
    EXPECT_EQ(CBufferMeter::Peak(), before + 600000);
    CBufferMeter::ResetPeak();
    EXPECT_EQ(CBufferMeter::Peak(), before);
    EXPECT_TRUE(CMeteredBlock::Uninitialized(0).empty());
}
