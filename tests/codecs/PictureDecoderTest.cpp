/*
 * Decodes a set of fixture files and checks the pictures against pixels computed here, then feeds
 * the decoder input that is cut short, random or damaged. One table describes the fixtures, and
 * the pixel, truncation and damage tests all walk through it, so a new row is covered by the three
 * of them. Expected colours and alpha come from small functions of (x, y), which lets fixtures
 * that hold the same image in different encodings share one definition. The random tests use fixed
 * seeds and therefore repeat the same bytes on every run.
 */
#include "CodecFixtures.h"

#include "codecs/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace codec_fixtures;

namespace {

using PixelFn = std::function<COLORREF(int x, int y)>;
using AlphaFn = std::function<int(int x, int y)>;

COLORREF Reference(int x, int y)
{
    // The reference tables are stored row by row, so y comes first; the other table lookups here
    // do the same.
    return kReference[y][x];
}
COLORREF GreyLevel(int level)
{
    return RGB(level, level, level);
}
COLORREF GreyReference(int x, int y)
{
    return GreyLevel(kGreyReference[y][x]);
}
COLORREF Quadrants(int x, int y)
{
    const COLORREF colours[] = {kRed, kGreen, kBlue, kWhite};
    // Numbers the four 8 x 8 quarters of a 16 x 16 picture from left to right and top to bottom:
    // pixel (10, 3) gives 0 * 2 + 1 = 1, green, and (3, 12) gives 1 * 2 + 0 = 2, blue. The
    // quarters meet on the borders of JPEG's 8 x 8 blocks.
    return colours[(y / 8) * 2 + x / 8];
}
COLORREF GreyQuadrants(int x, int y)
{
    // The four quarters get the levels 0, 85, 170 and 255, evenly spread over the whole range.
    return GreyLevel(85 * ((y / 8) * 2 + x / 8));
}
int Opaque(int, int)
{
    return 255;
}
int AlphaByColumn(int x, int)
{
    return kAlphaByColumn[x];
}

// One fixture file and what its decoded picture must be like.
struct FixtureCase {
    const char* file;
    PictureFormat format;
    int width;
    int height;
    // Depth of the decoded picture, which can differ from that of the file: the 16-bit and 32-bit
    // bitmaps are expected as 24.
    int bitsPerPixel;
    bool grey;
    // Largest difference allowed in a single colour channel. It is 0 where the encoding keeps
    // colours exactly, and larger for JPEG and for the 16-bit bitmap, whose pixels have too few
    // bits for three full 8-bit channels.
    int tolerance;
    PixelFn pixel;
    AlphaFn alpha;
    // Stated apart from the alpha function, because a result of 255 everywhere would not tell
    // whether the picture carries alpha.
    bool hasAlpha;
};

const std::vector<FixtureCase>& FixtureCases()
{
    // gif_offset.gif: a 3 x 2 frame at (2, 1) on a 6 x 5 screen whose
    // background is palette entry 9.
    const PixelFn offsetFrame = [](int x, int y) {
        const int frame[2][3] = {{2, 3, 4}, {5, 6, 7}};
        // The frame array is indexed only when this holds, which keeps both subscripts in range.
        // Pixel (3, 2) is inside and reads frame[1][1], palette entry 6; pixel (0, 0) is outside
        // and gets entry 9.
        const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
        return kPalette[inside ? frame[y - 1][x - 2] : 9];
    };
    // Pixels the frame does not cover still have the background's colour but are fully
    // transparent, so colour and alpha are checked separately there.
    const AlphaFn offsetAlpha = [](int x, int y) { return x >= 2 && x < 5 && y >= 1 && y < 3 ? 255 : 0; };
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // every test. In the interlaced GIF the colour depends on the row alone, and its ten rows use
    // ten different palette entries, so rows put back in the wrong order show up.
    static const std::vector<FixtureCase> cases = {
        {"bmp1.bmp", PictureFormat::Bmp, 5, 3, 1, false, 0,
         [](int x, int y) { return kBitsPalette[kBitsReference[y][x]]; }, Opaque, false},
        {"bmp4.bmp", PictureFormat::Bmp, 5, 3, 4, false, 0, Reference, Opaque, false},
        {"bmp8.bmp", PictureFormat::Bmp, 5, 3, 8, false, 0, Reference, Opaque, false},
        {"bmp8_topdown.bmp", PictureFormat::Bmp, 5, 3, 8, false, 0, Reference, Opaque, false},
        {"bmp8_core.bmp", PictureFormat::Bmp, 5, 3, 8, false, 0, Reference, Opaque, false},
        {"bmp8_grey.bmp", PictureFormat::Bmp, 5, 3, 8, true, 0, GreyReference, Opaque, false},
        {"bmp16.bmp", PictureFormat::Bmp, 5, 3, 24, false, 8, Reference, Opaque, false},
        {"bmp24.bmp", PictureFormat::Bmp, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"bmp24_topdown.bmp", PictureFormat::Bmp, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"bmp32.bmp", PictureFormat::Bmp, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"bmp32_bitfields.bmp", PictureFormat::Bmp, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"png_palette.png", PictureFormat::Png, 5, 3, 8, false, 0, Reference,
         [](int x, int y) { return kReference[y][x] == kBlack   ? 0
                                   : kReference[y][x] == kWhite ? 128
                                                                : 255; }, true},
        {"png_palette2.png", PictureFormat::Png, 5, 3, 8, false, 0,
         [](int x, int y) { return kQuadPalette[kQuadReference[y][x]]; }, Opaque, false},
        {"png_grey.png", PictureFormat::Png, 5, 3, 8, true, 0, GreyReference, Opaque, false},
        {"png_grey16.png", PictureFormat::Png, 5, 3, 8, true, 0, GreyReference, Opaque, false},
        {"png_grey_alpha.png", PictureFormat::Png, 5, 3, 8, true, 0, GreyReference, AlphaByColumn, true},
        {"png_rgb16.png", PictureFormat::Png, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"png_rgba.png", PictureFormat::Png, 5, 3, 24, false, 0, Reference, AlphaByColumn, true},
        {"png_interlaced.png", PictureFormat::Png, 5, 3, 24, false, 0, Reference, Opaque, false},
        {"gif_transparent.gif", PictureFormat::Gif, 5, 3, 8, false, 0, Reference,
         [](int x, int y) { return kReference[y][x] == kBlack ? 0 : 255; }, true},
        {"gif_interlaced.gif", PictureFormat::Gif, 3, 10, 8, false, 0, [](int, int y) { return kPalette[y % 10]; },
         Opaque, false},
        {"gif_offset.gif", PictureFormat::Gif, 6, 5, 8, false, 0, offsetFrame, offsetAlpha, true},
        {"jpeg_colour.jpg", PictureFormat::Jpeg, 16, 16, 24, false, 6, Quadrants, Opaque, false},
        {"jpeg_progressive.jpg", PictureFormat::Jpeg, 16, 16, 24, false, 6, Quadrants, Opaque, false},
        {"jpeg_grey.jpg", PictureFormat::Jpeg, 16, 16, 8, true, 3, GreyQuadrants, Opaque, false},
    };
    return cases;
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    // Each channel has to be within the tolerance by itself. With a tolerance of 8, a colour that
    // is off by 8 in all three channels passes, while one that is off by 9 in a single channel
    // does not.
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

} // namespace

TEST(PictureDecoder, FixturesDecodeToKnownPixels)
{
    for (const FixtureCase& c : FixtureCases()) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> bytes = Read(c.file);
        EXPECT_EQ(DetectPictureFormat(bytes), c.format);
        const std::optional<CPictureData> picture = DecodePicture(bytes);
        // The fatal checks come first because the loops below read pixels by the expected width
        // and height; a missing or smaller picture would be read outside its bounds.
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->Width(), c.width);
        ASSERT_EQ(picture->Height(), c.height);
        EXPECT_EQ(picture->BitsPerPixel(), c.bitsPerPixel);
        EXPECT_EQ(picture->IsGrayScale(), c.grey);
        EXPECT_EQ(picture->HasAlpha(), c.hasAlpha);

        // A second decode of the same bytes, straight to 24 bits.
        const std::optional<CDibBuffer> dib = DecodePictureToDib(bytes);
        ASSERT_TRUE(dib.has_value());
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const COLORREF expected = c.pixel(x, y);
                EXPECT_TRUE(Near(picture->ColorAt(x, y), expected, c.tolerance))
                    << "pixel " << x << "," << y << " is " << std::hex << picture->ColorAt(x, y) << ", expected "
                    << expected;
                EXPECT_EQ(picture->AlphaAt(x, y), c.alpha(x, y)) << "alpha " << x << "," << y;
                // Three bytes per pixel in the order blue, green, red, hence the reversed indexes
                // below. The comparison is with the first decode and not with the fixture's
                // colour, so it needs no tolerance even for JPEG.
                const std::uint8_t* bgr = dib->TopRow(y) + 3 * x;
                EXPECT_EQ(RGB(bgr[2], bgr[1], bgr[0]), picture->ColorAt(x, y)) << "24-bit pixel " << x << "," << y;
            }
        }
    }
}

TEST(PictureDecoder, GivenFormatTriesOnlyThatCodec)
{
    // A valid file passes under its own format and fails under another, which shows that a given
    // format is not replaced by the detected one.
    const std::vector<std::uint8_t> png = Read("png_rgba.png");
    EXPECT_TRUE(DecodePicture(png, PictureFormat::Png).has_value());
    EXPECT_FALSE(DecodePicture(png, PictureFormat::Bmp).has_value());
    EXPECT_FALSE(DecodePicture(png, PictureFormat::Jpeg).has_value());
    EXPECT_FALSE(DecodePicture(Read("bmp24.bmp"), PictureFormat::Gif).has_value());
}

TEST(PictureDecoder, EveryTruncationIsAFailure)
{
    for (const FixtureCase& c : FixtureCases()) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> bytes = Read(c.file);
        // The GIF fixtures end with a second frame (18 bytes with the
        // trailer), which the reader never reaches.
        const std::size_t complete = c.format == PictureFormat::Gif ? bytes.size() - 18 : bytes.size();
        // Tries each shorter length from 0 up to one byte less than what the reader needs. The
        // complete length is left out, since decoding succeeds there.
        for (std::size_t length = 0; length < complete; ++length) {
            EXPECT_FALSE(DecodePicture(std::span(bytes).first(length)).has_value()) << "length " << length;
        }
    }
}

TEST(PictureDecoder, GarbageIsAFailure)
{
    // Nothing at all, a lone byte, bare signatures, a GIF whose screen is 0 x 0 and that stops
    // right after the image separator 0x2C, and two uniform blocks. The noise loop below picks its
    // signatures from this list by position, so entries 2 to 5 must stay where they are.
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {},
        {0x42},
        {'B', 'M'},
        {0xFF, 0xD8, 0xFF},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
        {'G', 'I', 'F', '8', '9', 'a'},
        {'G', 'I', 'F', '8', '7', 'a', 0, 0, 0, 0, 0, 0, 0, 0x2C},
        std::vector<std::uint8_t>(4096, 0),
        std::vector<std::uint8_t>(4096, 0xFF),
    };
    for (const auto& input : inputs) {
        EXPECT_FALSE(DecodePicture(input).has_value()) << "size " << input.size();
        // Naming the format skips detection, so each codec has to refuse the input by itself.
        for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Gif, PictureFormat::Jpeg, PictureFormat::Png}) {
            EXPECT_FALSE(DecodePicture(input, format).has_value()) << "size " << input.size();
        }
    }
    // Each signature followed by noise.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        // A linear congruential generator; unsigned arithmetic wraps at 32 bits by definition. The
        // byte is taken from bit 16 upwards because the low bits of such a generator repeat after
        // short periods.
        state = state * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(state >> 16);
    };
    for (const auto& signature : {inputs[2], inputs[3], inputs[4], inputs[5]}) {
        // The generator runs on between rounds, so each of the 50 inputs per signature has
        // different noise.
        for (int round = 0; round < 50; ++round) {
            std::vector<std::uint8_t> input = signature;
            for (int i = 0; i < 300; ++i) {
                input.push_back(next());
            }
            EXPECT_FALSE(DecodePicture(input).has_value());
        }
    }
}

// Damaged copies of every fixture: decoding may succeed or fail, but must
// neither crash nor read outside the data (the sanitizers watch), and a
// success is a picture of a size the header could hold.
TEST(PictureDecoder, DamagedFixturesNeverCrash)
{
    std::uint32_t state = 2024;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (const FixtureCase& c : FixtureCases()) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> original = Read(c.file);
        for (int round = 0; round < 300; ++round) {
            std::vector<std::uint8_t> bytes = original;
            // Between one and four bytes are overwritten, few enough that much of a file stays
            // intact and the damage can get past the signature check.
            const int flips = 1 + static_cast<int>(next() % 4);
            for (int i = 0; i < flips; ++i) {
                // The right side of an assignment is evaluated first, so the new value is drawn
                // before the position. Swapping the two draws would change which damaged files are
                // tested.
                bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next());
            }
            const std::optional<CPictureData> picture = DecodePicture(bytes);
            if (picture) {
                EXPECT_TRUE(CPictureData::SizeIsSupported(picture->Width(), picture->Height()));
                // Converting a surviving picture reads its pixels, so damage that decoding let
                // through is exercised as well.
                EXPECT_FALSE(picture->ToDib24().IsEmpty());
            }
        }
    }
}
