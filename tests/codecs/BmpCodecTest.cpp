/*
 * Checks the BMP encoder and decoder against each other, against the fixture files and against
 * headers broken on purpose. Round trips start from a computed pattern. The damage tests take the
 * bytes of a good file, overwrite one little-endian header field or pixel byte and decode the
 * result. Offsets in these tests count from the start of the file.
 */
#include "CodecFixtures.h"

#include "codecs/BmpCodec.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace codec_fixtures;

namespace {

// The cast keeps the low 8 bits, so values wrap: x = 7 in row 0 gives 259, stored as 3.
CDibBuffer Pattern(int width, int height)
{
    CDibBuffer dib(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) {
            dib.TopRow(y)[x] = static_cast<std::uint8_t>(x * 37 + y * 11);
        }
    }
    return dib;
}

// Lowest byte first, as BMP stores numbers: 4000 is 0x0FA0 and becomes A0 0F 00 00. The caller
// must leave four bytes from at on.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

TEST(BmpCodec, WrittenFileReadsBackIdentical)
{
    // Rows are padded to a multiple of 4 bytes, and these widths meet every case: 3, 6, 9 and 12
    // bytes of pixels need 1, 2, 3 and 0 bytes of padding.
    for (const int width : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(width);
        const CDibBuffer original = Pattern(width, 3);
        const std::vector<std::uint8_t> file = EncodeBmp(original);
        // 54 is the 14-byte file header plus the 40-byte info header. At width 1 the three rows
        // take 4 bytes each, so the file has 66 bytes.
        ASSERT_EQ(file.size(), 54 + original.SizeInBytes());
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(file[10], 54);

        std::optional<CPictureData> read = DecodeBmp(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->BitsPerPixel(), 24);
        const CDibBuffer pixels = read->TakeDib24();
        ASSERT_EQ(pixels.Width(), width);
        ASSERT_EQ(pixels.Height(), 3);
        // This compares the padding bytes as well as the pixels.
        EXPECT_EQ(std::memcmp(pixels.Bits(), original.Bits(), original.SizeInBytes()), 0);
        EXPECT_EQ(EncodeBmp(pixels), file);
    }
    EXPECT_TRUE(EncodeBmp(CDibBuffer()).empty());
}

TEST(BmpCodec, IndexedFilesKeepDepthAndPalette)
{
    const std::optional<CPictureData> four = DecodeBmp(Read("bmp4.bmp"));
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(four->BitsPerPixel(), 4);
    EXPECT_EQ(four->Palette(), std::vector<COLORREF>(std::begin(kPalette), std::end(kPalette)));
    EXPECT_EQ(four->IndexAt(4, 1), 9);

    const std::optional<CPictureData> eight = DecodeBmp(Read("bmp8.bmp"));
    ASSERT_TRUE(eight.has_value());
    EXPECT_EQ(eight->Palette().size(), 256u); // a colour count of 0 means a full table
}

TEST(BmpCodec, DamagedHeadersAreRefused)
{
    const std::vector<std::uint8_t> valid = Read("bmp24.bmp");
    // If the untouched file did not decode, the refusals below would prove nothing.
    ASSERT_TRUE(DecodeBmp(valid).has_value());
    struct Damage {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        bool wide;
    };
    // As signed numbers 0xFFFFFFFB is -5 and 0x80000000 is the lowest 32-bit value, which has no
    // positive counterpart. The bit depth is a 16-bit field at 28, so it is not wide: four bytes
    // there would also overwrite the compression at 30.
    const Damage damages[] = {
        {"width 0", 18, 0, true},
        {"negative width", 18, 0xFFFFFFFB, true},
        {"huge width", 18, 0x7FFFFFFF, true},
        {"height 0", 22, 0, true},
        {"lowest height", 22, 0x80000000, true},
        {"pixels larger than the file", 22, 4000, true},
        {"0 bits per pixel", 28, 0, false},
        {"2 bits per pixel", 28, 2, false},
        {"64 bits per pixel", 28, 64, false},
        {"run-length compression", 30, 1, true},
        {"unknown compression", 30, 9, true},
        {"pixels past the end", 10, 0xFFFFFF00, true},
        {"header size 0", 14, 0, true},
        {"header size 13", 14, 13, true},
        {"header longer than the file", 14, 4000, true},
    };
    for (const Damage& d : damages) {
        std::vector<std::uint8_t> bytes = valid;
        if (d.wide) {
            Put32(bytes, d.offset, d.value);
        } else {
            Put16(bytes, d.offset, d.value);
        }
        EXPECT_FALSE(DecodeBmp(bytes).has_value()) << d.what;
    }
}

TEST(BmpCodec, PaletteNeverReachesIntoThePixels)
{
    // A colour count far above the table the file holds: the table ends where
    // the pixels begin.
    std::vector<std::uint8_t> bytes = Read("bmp4.bmp");
    Put32(bytes, 46, 0xFFFFFFFF);
    const std::optional<CPictureData> picture = DecodeBmp(bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Palette().size(), 10u);

    // An 8-bit file whose pixels use indices beyond its 10-entry table: those
    // pixels are black.
    bytes = Read("bmp8_topdown.bmp");
    // Five 8-bit pixels are padded to a row of 8 bytes. In a top-down file the last 8 bytes are
    // row 2, so the 7th byte from the end is pixel (1, 2).
    bytes[bytes.size() - 7] = 200;
    const std::optional<CPictureData> outside = DecodeBmp(bytes);
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->IndexAt(1, 2), 200);
    EXPECT_EQ(outside->ColorAt(1, 2), kBlack);
    EXPECT_FALSE(outside->ToDib24().IsEmpty());
}
