#include "CodecFixtures.h"

#include "base/BufferMeter.h"
#include "codecs/JpegCodec.h"
#include "codecs/PictureDecoder.h"
#include "codecs/RowStore.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <functional>

using namespace codec_fixtures;

namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

std::vector<std::uint8_t> FailedInput(const std::string& target, const std::string& name)
{
    const std::string bytes = ReadWholeFile(std::string(QM_TEST_DATA_DIR) + "/fuzz/" + target + "/failed/" + name);
    return {bytes.begin(), bytes.end()};
}

// The most the picture buffers held at once while `decode` ran, beyond
// what they held before.
std::size_t PeakOf(const std::function<void()>& decode)
{
    const std::size_t before = CBufferMeter::Held();
    CBufferMeter::ResetPeak();
    decode();
    return CBufferMeter::Peak() - before;
}

void PutBig16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

void PutBig32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    PutBig16(b, at, v >> 16);
    PutBig16(b, at + 2, v);
}

void PutLittle16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A PNG header with a new size and its checksum made good again, so that
// only the size can be refused.
std::vector<std::uint8_t> PngOfSize(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> png = Read("png_rgba.png");
    PutBig32(png, 16, width);
    PutBig32(png, 20, height);
    PutBig32(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

std::vector<std::uint8_t> JpegOfSize(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> jpeg = Read("jpeg_colour.jpg");
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            PutBig16(jpeg, i + 5, height);
            PutBig16(jpeg, i + 7, width);
            break;
        }
    }
    return jpeg;
}

// gif_offset.gif: a 6 x 5 screen with a 3 x 2 frame at (2, 1).
std::vector<std::uint8_t> GifOfSize(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t frameWidth,
                                    std::uint32_t frameHeight)
{
    std::vector<std::uint8_t> gif = Read("gif_offset.gif");
    PutLittle16(gif, 6, screenWidth);
    PutLittle16(gif, 8, screenHeight);
    for (std::size_t i = 13; i + 9 < gif.size(); ++i) {
        if (gif[i] == 0x2C) {
            PutLittle16(gif, i + 5, frameWidth);
            PutLittle16(gif, i + 7, frameHeight);
            break;
        }
    }
    return gif;
}

// A colour picture of a pattern, 24-bit, or RGBA when `alpha` (red, green,
// blue, alpha of each pixel given by `pixel`).
struct Rgba {
    std::uint8_t r, g, b, a;
};
Rgba Pattern(int x, int y)
{
    return {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 3), static_cast<std::uint8_t>(x ^ y),
            static_cast<std::uint8_t>(x + y * 5)};
}

void AppendToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::vector<std::uint8_t> WritePng(int width, int height, bool interlaced)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba p = Pattern(x, y);
            std::uint8_t* at = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            at[0] = p.r, at[1] = p.g, at[2] = p.b, at[3] = p.a;
        }
    }
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        rows[y] = pixels.data() + static_cast<std::size_t>(y) * width * 4;
    }
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &out, AppendToVector, nullptr);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

// Rows are kept in the order they come and handed over bottom row first,
// also once the store has grown past its first allocations.
TEST(RowStore, GrowsWithTheRowsAndTurnsThemBottomUp)
{
    const int rows = 700;
    const std::size_t rowBytes = 9000; // 6 MB in all
    CRowStore store(rowBytes, rows);
    const std::size_t peak = PeakOf([&] {
        for (int y = 0; y < rows / 2; ++y) {
            std::memset(store.NextRow(), y & 0xFF, rowBytes);
        }
    });
    EXPECT_LE(peak, rowBytes * rows / 2 + kMB + rowBytes * rows / 16) << "half the rows commit about half";
    EXPECT_EQ(store.TakeBottomUp().size(), 0u) << "an incomplete store hands over nothing";

    CRowStore full(rowBytes, rows);
    for (int y = 0; y < rows; ++y) {
        std::memset(full.NextRow(), y & 0xFF, rowBytes);
    }
    EXPECT_THROW(full.NextRow(), std::logic_error);
    const CMeteredBlock block = full.TakeBottomUp();
    ASSERT_EQ(block.size(), rowBytes * rows);
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t expected = static_cast<std::uint8_t>((rows - 1 - row) & 0xFF);
        EXPECT_EQ(block.data()[row * rowBytes], expected) << row;
        EXPECT_EQ(block.data()[row * rowBytes + rowBytes - 1], expected) << row;
    }
}

// Headers that claim more than the decoders take (65535 pixels a side, 2^28
// pixels in all) are refused before anything is allocated for them.
TEST(DecoderMemory, HeaderSizeLimitsOfJpegPngAndGif)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"JPEG 65535 x 65535", JpegOfSize(65535, 65535)},
        {"JPEG 65535 x 4097 (2^28 pixels and more)", JpegOfSize(65535, 4097)},
        {"JPEG 0 wide", JpegOfSize(0, 16)},
        {"JPEG 0 high", JpegOfSize(16, 0)},
        {"PNG 65536 wide", PngOfSize(65536, 3)},
        {"PNG 65536 high", PngOfSize(5, 65536)},
        {"PNG 2^31 - 1 wide", PngOfSize(0x7FFFFFFF, 3)},
        {"PNG 0 wide", PngOfSize(0, 3)},
        {"PNG 20000 x 20000", PngOfSize(20000, 20000)},
        {"GIF screen 65535 x 65535", GifOfSize(65535, 65535, 3, 2)},
        {"GIF screen 20000 x 20000", GifOfSize(20000, 20000, 3, 2)},
        {"GIF frame 65535 x 65535", GifOfSize(6, 5, 65535, 65535)},
        {"GIF frame 0 wide", GifOfSize(6, 5, 0, 2)},
        // Found by fuzzing: a few bytes of frame on a screen of 4097 x 4097
        // or more would be mostly background, made of no data.
        {"GIF 3 x 2 frame on a 4097 x 4097 screen", GifOfSize(4097, 4097, 3, 2)},
    };
    for (const Case& c : cases) {
        std::optional<CPictureData> picture;
        const std::size_t peak = PeakOf([&] { picture = DecodePicture(c.bytes); });
        EXPECT_FALSE(picture.has_value()) << c.what;
        EXPECT_LT(peak, kMB) << c.what;
    }
    // Smaller sizes are still taken.
    EXPECT_TRUE(DecodePicture(PngOfSize(5, 3)).has_value());
    const std::optional<CPictureData> screen = DecodePicture(GifOfSize(4000, 4000, 3, 2));
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->Width(), 4000);
    EXPECT_EQ(screen->AlphaAt(3999, 3999), 0);
}

// The inputs that once cost gigabytes (tests/data/fuzz/*/failed) now cost
// what they really decode; a damaged scan gives nothing.
TEST(DecoderMemory, BombsCostWhatTheirDataHolds)
{
    std::optional<CPictureData> picture;
    EXPECT_LT(PeakOf([&] { picture = DecodePicture(FailedInput("picture_png", "truncated-16384x16384.png")); }),
              3 * kMB);
    EXPECT_FALSE(picture.has_value());

    EXPECT_LT(PeakOf([&] { picture = DecodePicture(FailedInput("picture_jpeg", "progressive-16384x16384.jpg")); }),
              kMB);
    EXPECT_FALSE(picture.has_value());

    EXPECT_FALSE(DecodePicture(FailedInput("picture_jpeg", "scan-cut-short-with-eoi.jpg")).has_value());

    // The frame lies past the 1 x 1 screen: the canvas stays the screen,
    // and nothing of the frame is on it.
    EXPECT_LT(PeakOf([&] { picture = DecodePicture(FailedInput("picture_gif", "frame-past-a-1x1-screen.gif")); }), kMB);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 1);
    EXPECT_EQ(picture->Height(), 1);
    EXPECT_EQ(picture->AlphaAt(0, 0), 0);
}

// A large picture whose data ends a quarter of the way costs about a quarter
// of its pixels, not the whole picture.
TEST(DecoderMemory, DataThatEndsEarlyCostsTheRowsDecoded)
{
    const int width = 2000;
    const int height = 1500; // 9 MB of 24-bit pixels
    CDibBuffer pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) {
            pixels.TopRow(y)[x] = static_cast<std::uint8_t>((x * 13) ^ (y * 7));
        }
    }
    const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(CPictureData(pixels.Clone()), 90);
    ASSERT_TRUE(jpeg.has_value());
    const std::vector<std::uint8_t> png = WritePng(width, height, false);
    const std::size_t whole = static_cast<std::size_t>(CDibBuffer::StrideFor(width)) * height;

    for (const auto* file : {&*jpeg, &png}) {
        std::optional<CPictureData> picture;
        EXPECT_GE(PeakOf([&] { picture = DecodePicture(*file); }), whole);
        ASSERT_TRUE(picture.has_value());
        const std::span<const std::uint8_t> quarter(file->data(), file->size() / 4);
        const std::size_t peak = PeakOf([&] { picture = DecodePicture(quarter); });
        EXPECT_FALSE(picture.has_value());
        EXPECT_LT(peak, whole / 2) << "a quarter of the data cost " << peak << " of " << whole;
    }
}

// Interlaced files are read pass by pass; the picture comes out the same as
// from the same pixels written without interlacing, alpha included.
TEST(DecoderMemory, InterlacedPngDecodesLikeAPlainOne)
{
    const int width = 1100;
    const int height = 1300; // larger than the first allocations of the stores
    const std::optional<CPictureData> plain = DecodePicture(WritePng(width, height, false));
    const std::optional<CPictureData> interlaced = DecodePicture(WritePng(width, height, true));
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(interlaced.has_value());
    ASSERT_EQ(interlaced->Width(), width);
    ASSERT_EQ(interlaced->Height(), height);
    ASSERT_TRUE(interlaced->HasAlpha());
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba p = Pattern(x, y);
            wrong += interlaced->ColorAt(x, y) != RGB(p.r, p.g, p.b) || interlaced->AlphaAt(x, y) != p.a ||
                     plain->ColorAt(x, y) != RGB(p.r, p.g, p.b) || plain->AlphaAt(x, y) != p.a;
        }
    }
    EXPECT_EQ(wrong, 0);
}
