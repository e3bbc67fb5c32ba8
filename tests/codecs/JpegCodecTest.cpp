/*
 * Encodes small synthetic pictures with EncodeJpeg, decodes the bytes again with DecodeJpeg and
 * compares the result with what went in. The two picture builders supply a 24-bit colour image and
 * an 8-bit grey one, while the last test builds its own 4-bit palette picture. JPEG is lossy, so
 * pixel checks allow a margin; sizes and depths must match exactly.
 */
#include "CodecFixtures.h"

#include "codecs/JpegCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace codec_fixtures;

namespace {

// Smooth colours with some fine detail, so that the quality matters.
CPictureData ColourPicture(int width, int height)
{
    CDibBuffer dib(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = dib.TopRow(y) + 3 * x;
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            // The exclusive-or gives 0 to 7, so red jumps between 0 and 210 from pixel to pixel.
            // Detail this fine costs more bytes as the quality rises.
            p[2] = static_cast<std::uint8_t>(((x ^ y) & 7) * 30);
        }
    }
    return CPictureData(std::move(dib));
}

CPictureData GreyPicture(int width, int height)
{
    CPictureData picture(width, height, 8, CPictureData::GreyPalette());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A ramp of 8 levels per column and 1 per row: pixel (3, 2) holds 26.
            picture.TopRow(y)[x] = static_cast<std::uint8_t>(x * 8 + y);
        }
    }
    return picture;
}

} // namespace

TEST(JpegCodec, QualityChangesTheEncodedSize)
{
    const CPictureData picture = ColourPicture(64, 64);
    // Starting at 0 asks of the first quality just a non-empty result; after that each size must
    // exceed the one before.
    std::size_t previous = 0;
    for (const int quality : {5, 30, 60, 90, 100}) {
        const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(picture, quality);
        ASSERT_TRUE(jpeg.has_value()) << quality;
        EXPECT_GT(jpeg->size(), previous) << "quality " << quality;
        previous = jpeg->size();
        const std::optional<CPictureData> read = DecodeJpeg(*jpeg);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Width(), 64);
        EXPECT_EQ(read->BitsPerPixel(), 24);
    }
    // Out of range qualities are clamped.
    EXPECT_EQ(EncodeJpeg(picture, 0), EncodeJpeg(picture, 1));
    EXPECT_EQ(EncodeJpeg(picture, 250), EncodeJpeg(picture, 100));
}

TEST(JpegCodec, GreyPictureIsWrittenAsGrey)
{
    const CPictureData grey = GreyPicture(32, 16);
    const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(grey, 95);
    ASSERT_TRUE(jpeg.has_value());
    const std::optional<CPictureData> read = DecodeJpeg(*jpeg);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->BitsPerPixel(), 8);
    EXPECT_TRUE(read->IsGrayScale());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_NEAR(read->IndexAt(x, y), grey.IndexAt(x, y), 3) << x << "," << y;
        }
    }
}

TEST(JpegCodec, PaletteAndTrueColourPicturesAreWrittenInColour)
{
    CPictureData indexed(5, 3, 4, std::vector<COLORREF>(std::begin(kPalette), std::end(kPalette)));
    for (int y = 0; y < 2; ++y) {
        // A byte packs two 4-bit indexes, so 3 bytes of 0x22 put entry 2 in the 5 pixels of a row,
        // with one nibble to spare.
        std::memset(indexed.TopRow(y), 0x22, 3); // red
    }
    const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(indexed, 100);
    ASSERT_TRUE(jpeg.has_value());
    const std::optional<CPictureData> read = DecodeJpeg(*jpeg);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->BitsPerPixel(), 24);
    EXPECT_GT(GetRValue(read->ColorAt(0, 0)), 200);
    EXPECT_LT(GetGValue(read->ColorAt(0, 0)), 60);

    // An empty picture has no pixels to encode and yields no bytes.
    EXPECT_FALSE(EncodeJpeg(CPictureData(), 75).has_value());
}
