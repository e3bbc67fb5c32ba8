/*
 * Takes a picture of the X root window with the external program xwd and converts the dump into a
 * PNG. SaveRootScreenshot writes the dump next to the target file, has ReadWindowDump parse it and
 * removes it again. The parser reads the big-endian header, checks format and size, then extracts
 * each pixel's channels with the header's colour masks. Failures come back as an image that is not
 * Ok or as false.
 */
#include "tests/e2e/RootScreenshot.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fields of the dump's header that are read, by their index among its
// 25 big-endian 32-bit words.
enum Field {
    kHeaderSize = 0,
    kFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19,
    kFields = 25
};
constexpr uint32_t kZPixmap = 2;
constexpr size_t kColourEntrySize = 12;

uint32_t BigEndian(const unsigned char* bytes)
{
    // Widening each byte before the shift keeps the top one out of a signed int's sign bit.
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// The 8-bit channel value of a pixel under a mask of up to 8 bits.
unsigned char Channel(uint32_t pixel, uint32_t mask)
{
    // Must come before the loop, which would never end for a mask without a set bit.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    const uint32_t value = (pixel >> shift) & mask;
    // Spreads narrower channels over 0 to 255: with 5 bits the mask ends as 31, so 31 becomes 255
    // and 16 becomes 131.
    return static_cast<unsigned char>(mask == 0xFF ? value : value * 255 / mask);
}

} // namespace

namespace e2e {

wxImage ReadWindowDump(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < kFields * 4)
        return wxImage();
    std::array<uint32_t, kFields> header{};
    for (size_t i = 0; i < header.size(); ++i)
        header[i] = BigEndian(&bytes[i * 4]);
    const uint32_t bitsPerPixel = header[kBitsPerPixel];
    const uint32_t width = header[kWidth];
    const uint32_t height = header[kHeight];
    const uint32_t stride = header[kBytesPerLine];
    if (header[kFormat] != kZPixmap || (bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0 ||
        width > 16384 || height > 16384)
        return wxImage();
    // Pixels follow the header and the colour table. Computing in size_t keeps the product from
    // wrapping at 32 bits.
    const size_t start = size_t{header[kHeaderSize]} + size_t{header[kColours]} * kColourEntrySize;
    if (start > bytes.size() || (bytes.size() - start) / stride < height || stride < width * bitsPerPixel / 8)
        return wxImage();

    // The memory is left uncleared, since the loops below write every pixel.
    wxImage image(static_cast<int>(width), static_cast<int>(height), false);
    unsigned char* out = image.GetData();
    const bool mostSignificantFirst = header[kByteOrder] != 0;
    const uint32_t pixelBytes = bitsPerPixel / 8;
    for (uint32_t y = 0; y < height; ++y) {
        const unsigned char* row = &bytes[start + size_t{y} * stride];
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = row + size_t{x} * pixelBytes;
            uint32_t pixel = 0;
            for (uint32_t b = 0; b < pixelBytes; ++b) {
                // Takes the most significant byte first in either byte order. The bytes 10 20 30
                // 00 (hex), least significant first, become 0x00302010.
                const uint32_t byte = p[mostSignificantFirst ? b : pixelBytes - 1 - b];
                pixel = pixel << 8 | byte;
            }
            *out++ = Channel(pixel, header[kRedMask]);
            *out++ = Channel(pixel, header[kGreenMask]);
            *out++ = Channel(pixel, header[kBlueMask]);
        }
    }
    return image;
}

bool SaveRootScreenshot(const std::string& pngPath)
{
    // Saving as PNG needs this handler; wxImage takes ownership of it, and the test avoids adding
    // a second one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::string dump = pngPath + ".xwd";
    const std::string command = "xwd -root -silent -out '" + dump + "'";
    const bool taken = std::system(command.c_str()) == 0;
    const wxImage image = taken ? ReadWindowDump(dump) : wxImage();
    std::error_code ignored;
    // Removed whether or not the dump could be read; an error is ignored because a failed xwd may
    // have left no file.
    std::filesystem::remove(dump, ignored);
    return image.IsOk() && image.SaveFile(pngPath, wxBITMAP_TYPE_PNG);
}

} // namespace e2e
