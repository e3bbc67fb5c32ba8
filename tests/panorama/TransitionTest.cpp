/*
 * Tests the two transitions between an old and a new picture: a cross fade that mixes bytes and a
 * strips effect that opens ten columns. Both are driven alike: SetImages, SetOutput and SetSize
 * first, then Blend with a percentage. Uniformly filled buffers make each expected output byte
 * computable by hand.
 */
#include "panorama/CrossFade.h"
#include "panorama/StripsTransition.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

CDibBuffer Filled(int width, int height, std::uint8_t value)
{
    CDibBuffer buffer(width, height);
    std::memset(buffer.Bits(), value, buffer.SizeInBytes());
    return buffer;
}

TEST(CrossFade, BytesFollowTheIntegerFormula)
{
    struct Case {
        int percent;
        std::uint8_t oldByte;
        std::uint8_t newByte;
        int expected;
    };
    // The percentage becomes a weight out of 1024, rounded down: 33 gives 337. The old byte then
    // loses (weight * (old - new)) >> 10, so 255 fading to 0 loses 85935 >> 10 = 83 and gives 172.
    const Case cases[] = {
        {0, 200, 10, 200},
        {50, 200, 10, 200 - ((512 * 190) >> 10)},
        {50, 10, 200, 10 - ((512 * -190) >> 10)},
        {33, 255, 0, 255 - ((337 * 255) >> 10)},
        {100, 200, 10, 10},
        {100, 0, 255, 255},
        {100, 1, 0, 0},
        {150, 200, 10, 10}, // capped at 100
    };
    for (const Case& c : cases) {
        CDibBuffer oldImage = Filled(5, 3, c.oldByte);
        CDibBuffer newImage = Filled(5, 3, c.newByte);
        CDibBuffer output(5, 3);
        CCrossFade fade;
        fade.SetImages(&oldImage, &newImage);
        fade.SetOutput(&output);
        fade.SetSize(5, 3);
        fade.Blend(c.percent);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 15; ++x) {
                ASSERT_EQ(output.BufferRow(y)[x], c.expected) << c.percent << " " << int(c.oldByte);
            }
        }
    }
}

TEST(CrossFade, MismatchedBuffersAreLeftAlone)
{
    CDibBuffer small = Filled(4, 4, 7);
    CDibBuffer big = Filled(8, 8, 9);
    CDibBuffer output = Filled(8, 8, 1);
    CCrossFade fade;
    fade.SetImages(&small, &big);
    fade.SetOutput(&output);
    fade.SetSize(8, 8);
    fade.Blend(50);
    // Byte 23 is the last of the eight pixels in a row. It keeps its fill of 1 because the old
    // image is only 4 by 4 against a size of 8 by 8.
    EXPECT_EQ(output.BufferRow(7)[23], 1);
    fade.End();
    // Blending after End must simply return; no output is checked.
    fade.Blend(50);
}

TEST(StripsTransition, StripGeometry)
{
    // 640 wide: strips of 64 pixels.
    const CStripsTransition::CStrip closed = CStripsTransition::StripAt(640, 0, 3);
    EXPECT_EQ(closed.sourceX, 192);
    EXPECT_EQ(closed.sourceWidth, 64);
    EXPECT_EQ(closed.destinationWidth, 1);
    EXPECT_EQ(closed.destinationX, 192 + 31);
    const CStripsTransition::CStrip half = CStripsTransition::StripAt(640, 50, 3);
    // The width grows from 1 by the percentage of the strip: 1 + 64 * 50 / 100 = 33. The strip
    // stays centred, with (64 - 33) / 2 = 15 pixels to its left.
    EXPECT_EQ(half.destinationWidth, 33);
    EXPECT_EQ(half.destinationX, 192 + 15);
    const CStripsTransition::CStrip open = CStripsTransition::StripAt(640, 100, 9);
    EXPECT_EQ(open.sourceX, 576);
    EXPECT_EQ(open.destinationWidth, 65);
    // Fully open, the strip is one pixel wider than its source. The offset (64 - 65) / 2 rounds
    // down to -1, not to 0, so the last strip covers 575 up to 640 and ends at the picture's edge.
    EXPECT_EQ(open.destinationX, 575);
    // A width that does not divide by ten: the source advances by 10.5.
    EXPECT_EQ(CStripsTransition::StripAt(105, 0, 3).sourceX, 31);
    // Strip 3 starts at 31.5, cut to 31, and its width of 10.5 is rounded up to 11. It therefore
    // reaches 42, where strip 4 starts, and no column is lost.
    EXPECT_EQ(CStripsTransition::StripAt(105, 0, 3).sourceWidth, 11);
}

TEST(StripsTransition, OpensFromOldToNew)
{
    CDibBuffer oldImage = Filled(100, 20, 10);
    CDibBuffer newImage = Filled(100, 20, 250);
    CDibBuffer output(100, 20);
    CStripsTransition strips;
    strips.SetImages(&oldImage, &newImage);
    strips.SetOutput(&output);
    strips.SetSize(100, 20);

    strips.Blend(0);
    int opened = 0;
    for (int x = 0; x < 100; ++x) {
        opened += output.TopRow(10)[x * 3] == 250;
    }
    EXPECT_EQ(opened, 10);                    // one pixel per strip
    EXPECT_EQ(output.TopRow(10)[4 * 3], 250); // strip 0 at 0 + (10 - 1) / 2

    strips.Blend(100);
    // Neighbouring strips meet or overlap when fully open, so no old column may remain.
    for (int x = 0; x < 100; ++x) {
        ASSERT_EQ(output.TopRow(10)[x * 3], 250) << x;
    }
}

} // namespace
