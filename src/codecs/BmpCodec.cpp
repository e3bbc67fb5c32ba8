/*
 * Converts between BMP file bytes and the picture buffers. DecodeBmp has ReadLayout check the
 * headers, then finds the palette and the pixels, and copies rows as they are for indexed and
 * 24-bit pictures or rebuilds each pixel through three CChannel objects for 16 and 32 bits. Buffer
 * row 0 is the bottom row of the picture, so bottom-up files need no reordering. EncodeBmp writes
 * the rows straight behind a fixed 54-byte header.
 */
#include "codecs/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Little-endian and without a bounds check: the caller must know that both bytes exist. The result
// is 32 bits wide so that ReadU32 can shift it by 16 without overflow.
std::uint32_t ReadU16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at)
{
    return ReadU16(b, at) | ReadU16(b, at + 2) << 16;
}

void WriteU16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteU32(std::uint8_t* at, std::uint32_t value)
{
    WriteU16(at, value);
    WriteU16(at + 2, value >> 16);
}

// What the headers say, with offsets counted from the start of the file. Width and height are
// 64-bit so that negating the lowest 32-bit height cannot overflow. The masks are filled only for
// 16 and 32 bits.
struct BmpLayout {
    long long width = 0;
    long long height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::size_t paletteOffset = 0;
    std::size_t paletteEntrySize = 4;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue
};

// The headers, checked against the data; nothing when they are damaged or
// describe a variant this reader does not handle.
std::optional<BmpLayout> ReadLayout(std::span<const std::uint8_t> b)
{
    // These 26 bytes cover the header size field and all of the 12-byte header, and keep the
    // subtraction in the size check below from wrapping.
    if (b.size() < kFileHeaderSize + kCoreHeaderSize || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    BmpLayout layout;
    const std::uint32_t headerSize = ReadU32(b, 14);
    if (headerSize == kCoreHeaderSize) {
        layout.width = ReadU16(b, 18);
        layout.height = ReadU16(b, 20);
        layout.bitsPerPixel = static_cast<int>(ReadU16(b, 24));
        layout.paletteEntrySize = 3;
    } else if (headerSize >= kInfoHeaderSize && headerSize <= b.size() - kFileHeaderSize) {
        layout.width = static_cast<std::int32_t>(ReadU32(b, 18));
        layout.height = static_cast<std::int32_t>(ReadU32(b, 22));
        layout.bitsPerPixel = static_cast<int>(ReadU16(b, 28));
        layout.compression = ReadU32(b, 30);
        layout.colorsUsed = ReadU32(b, 46);
    } else {
        return std::nullopt;
    }
    // The palette follows the header, whatever its length; masks behind a 40-byte header move it
    // on by 12 bytes further down.
    layout.paletteOffset = kFileHeaderSize + headerSize;
    // A negative height marks rows stored from the top down; from here on the height is its
    // magnitude.
    if (layout.height < 0) {
        layout.topDown = true;
        layout.height = -layout.height;
    }
    if (!CPictureData::SizeIsSupported(layout.width, layout.height)) {
        return std::nullopt;
    }

    switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (layout.compression != kRgb) {
            return std::nullopt;
        }
        break;
    case 16:
    case 32:
        if (layout.compression == kBitFields) {
            // The masks end the information header, or follow a 40-byte one.
            const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
            if (b.size() < at + 12) {
                return std::nullopt;
            }
            for (int i = 0; i < 3; ++i) {
                layout.masks[i] = ReadU32(b, at + 4 * i);
            }
            if (headerSize == kInfoHeaderSize) {
                layout.paletteOffset += 12;
            }
        } else if (layout.compression == kRgb) {
            if (layout.bitsPerPixel == 16) {
                layout.masks[0] = 0x7C00;
                layout.masks[1] = 0x03E0;
                layout.masks[2] = 0x001F;
            } else {
                layout.masks[0] = 0x00FF0000;
                layout.masks[1] = 0x0000FF00;
                layout.masks[2] = 0x000000FF;
            }
        } else {
            return std::nullopt;
        }
        break;
    default: return std::nullopt;
    }
    return layout;
}

std::vector<COLORREF> ReadPalette(std::span<const std::uint8_t> b, const BmpLayout& layout, std::size_t pixelOffset)
{
    std::size_t count = std::size_t{1} << layout.bitsPerPixel;
    // Zero, or a count above what the bit depth can address, means the full table: 256 entries for
    // 8 bits.
    if (layout.colorsUsed != 0 && layout.colorsUsed < count) {
        count = layout.colorsUsed;
    }
    // A palette never reaches into the pixels or past the data.
    std::size_t end = b.size();
    // An offset of 0, or one that does not lie past the palette's start, is no usable limit.
    // Example: palette at 54, pixels at 118 and 4-byte entries leave room for 64 / 4 = 16 colours,
    // even if 256 are claimed.
    if (pixelOffset > layout.paletteOffset) {
        end = std::min(end, pixelOffset);
    }
    const std::size_t available = end > layout.paletteOffset ? end - layout.paletteOffset : 0;
    count = std::min(count, available / layout.paletteEntrySize);

    std::vector<COLORREF> palette;
    palette.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = layout.paletteOffset + i * layout.paletteEntrySize;
        // Entries are stored blue, green, red; a fourth byte, where there is one, is skipped.
        palette.push_back(RGB(b[at + 2], b[at + 1], b[at]));
    }
    return palette;
}

// Turns a pixel value under a mask into 0-255.
class CChannel {
public:
    // Mask 0x7C00 gives shift 10 and maximum 31, so a field of 16 becomes 16 * 255 / 31 = 131 and
    // a full field 255. A zero mask is handled apart, as shifting by its 32 trailing zeros would
    // be undefined.
    explicit CChannel(std::uint32_t mask)
        : m_mask(mask),
          m_shift(mask ? std::countr_zero(mask) : 0),
          m_max(mask ? mask >> m_shift : 0)
    {
    }
    std::uint8_t operator()(std::uint32_t value) const
    {
        if (m_max == 0) {
            return 0;
        }
        // 64 bits, because a wide mask times 255 would overflow 32.
        const std::uint64_t v = (value & m_mask) >> m_shift;
        return static_cast<std::uint8_t>(v * 255 / m_max);
    }

private:
    // Keep this order: members are initialised as declared, and m_max is computed from m_shift.
    std::uint32_t m_mask;
    int m_shift;
    std::uint32_t m_max;
};

} // namespace

std::optional<CPictureData> DecodeBmp(std::span<const std::uint8_t> bytes)
{
    const std::optional<BmpLayout> layout = ReadLayout(bytes);
    if (!layout) {
        return std::nullopt;
    }
    const int width = static_cast<int>(layout->width);
    const int height = static_cast<int>(layout->height);
    const int bpp = layout->bitsPerPixel;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    const std::size_t sourceStride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;

    std::size_t pixelOffset = ReadU32(bytes, 10);
    const bool indexed = bpp <= 8;
    std::vector<COLORREF> palette;
    if (indexed) {
        palette = ReadPalette(bytes, *layout, pixelOffset);
        if (palette.empty()) {
            return std::nullopt;
        }
    }
    // Without an offset the pixels are taken to follow the palette, so the palette has to be read
    // first. For more than 8 bits it is empty, and they follow the headers and masks.
    if (pixelOffset == 0) {
        pixelOffset = layout->paletteOffset + palette.size() * layout->paletteEntrySize;
    }
    // The first test keeps the subtraction from wrapping; dividing by the stride avoids a product
    // of stride and height that could overflow.
    if (pixelOffset > bytes.size() || (bytes.size() - pixelOffset) / sourceStride < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    const auto sourceRow = [&](int row) {
        // Row of the file, in buffer order (0 is the bottom of the picture).
        const int fileRow = layout->topDown ? height - 1 - row : row;
        return bytes.data() + pixelOffset + static_cast<std::size_t>(fileRow) * sourceStride;
    };

    if (indexed) {
        CPictureData picture(width, height, bpp, std::move(palette));
        for (int row = 0; row < height; ++row) {
            // Copies the padding as well, so a buffer row must be as long as a file row.
            std::memcpy(picture.BufferRow(row), sourceRow(row), sourceStride);
        }
        return picture;
    }
    CDibBuffer dib(width, height);
    if (bpp == 24) {
        for (int row = 0; row < height; ++row) {
            std::memcpy(dib.BufferRow(row), sourceRow(row), sourceStride);
        }
        return CPictureData(std::move(dib));
    }
    const CChannel red(layout->masks[0]);
    const CChannel green(layout->masks[1]);
    const CChannel blue(layout->masks[2]);
    const int bytesPerPixel = bpp / 8;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = sourceRow(row);
        std::uint8_t* target = dib.BufferRow(row);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* s = source + x * bytesPerPixel;
            std::uint32_t value = s[0] | static_cast<std::uint32_t>(s[1]) << 8;
            // A 16-bit pixel has only two bytes; reading s[2] and s[3] for it would run past the
            // end of the last row.
            if (bytesPerPixel == 4) {
                value |= static_cast<std::uint32_t>(s[2]) << 16 | static_cast<std::uint32_t>(s[3]) << 24;
            }
            target[x * 3] = blue(value);
            target[x * 3 + 1] = green(value);
            target[x * 3 + 2] = red(value);
        }
    }
    return CPictureData(std::move(dib));
}

std::vector<std::uint8_t> EncodeBmp(const CDibBuffer& pixels)
{
    if (pixels.IsEmpty()) {
        return {};
    }
    const std::size_t headers = kFileHeaderSize + kInfoHeaderSize;
    // Zero-filled, so header fields not written below are 0.
    std::vector<std::uint8_t> file(headers + pixels.SizeInBytes(), 0);
    std::uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    WriteU32(h + 2, static_cast<std::uint32_t>(file.size()));
    WriteU32(h + 10, static_cast<std::uint32_t>(headers));
    WriteU32(h + 14, kInfoHeaderSize);
    WriteU32(h + 18, static_cast<std::uint32_t>(pixels.Width()));
    // The positive height declares bottom-up rows, matching the buffer's own order, so one copy
    // moves all pixels.
    WriteU32(h + 22, static_cast<std::uint32_t>(pixels.Height()));
    WriteU16(h + 26, 1);
    WriteU16(h + 28, 24);
    WriteU32(h + 30, kRgb);
    WriteU32(h + 34, static_cast<std::uint32_t>(pixels.SizeInBytes()));
    std::memcpy(h + headers, pixels.Bits(), pixels.SizeInBytes());
    return file;
}
