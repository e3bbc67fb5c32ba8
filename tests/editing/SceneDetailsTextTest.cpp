/*
 * Checks the size texts: kilobytes from 1 up lose their fraction without rounding (12.9 gives
 * "12"), while smaller values keep at most two digits.
 */
#include "editing/SceneDetailsText.h"

#include <gtest/gtest.h>

TEST(SceneDetailsText, KilobytesAreWholeFromOneUpAndTwoDigitsBelow)
{
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},   {12.9f, "12"},    {1.0f, "1"},      {1.5f, "1"},
        {0.5f, "0.5"}, {0.123f, "0.12"}, {0.0996f, "0.1"}, {2048.75f, "2048"},
    };
    for (auto [kilobytes, text] : cases) {
        EXPECT_EQ(FileSizeText(kilobytes), text) << kilobytes;
    }
    EXPECT_EQ(ImageSizeText(4000, 1000), "4000*1000");
}
