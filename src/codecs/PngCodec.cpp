#include "codecs/PngCodec.h"

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

// libpng reports errors through the error function, which must not return:
// ours jumps back to the setjmp of the small function that called into the
// library. Those functions hold no C++ objects that need destruction, so the
// jump skips no destructor; everything they use is owned by their callers.

namespace {

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) {
        png_error(png, "data ends early");
    }
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

[[noreturn]] void JumpOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngReader()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
        if (png) {
            info = png_create_info_struct(png);
        }
    }
    ~PngReader() { png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

// What the rows look like after the transformations the reader asked for.
struct PngLayout {
    png_uint_32 width;
    png_uint_32 height;
    int channels; // 1 index or grey, 2 grey and alpha, 3 blue green red, 4 with alpha
    bool hasPalette;
    int paletteCount;
    COLORREF palette[256];
    int transparentCount; // alpha values of the first palette entries
    std::uint8_t transparency[256];
};

bool ReadPngInfo(PngReader& r, PngSource& source, PngLayout& layout)
{
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_set_read_fn(r.png, &source, ReadFromMemory);
    png_set_user_limits(r.png, CPictureData::kMaxDimension, CPictureData::kMaxDimension);
    png_read_info(r.png, r.info);

    const int colorType = png_get_color_type(r.png, r.info);
    const int bitDepth = png_get_bit_depth(r.png, r.info);
    const bool hasTransparency = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
    layout.hasPalette = colorType == PNG_COLOR_TYPE_PALETTE;
    layout.paletteCount = 0;
    layout.transparentCount = 0;
    if (bitDepth == 16) {
        png_set_scale_16(r.png);
    }
    if (layout.hasPalette) {
        png_set_packing(r.png);
        png_colorp entries = nullptr;
        int count = 0;
        if (png_get_PLTE(r.png, r.info, &entries, &count) != 0) {
            for (int i = 0; i < count && i < 256; ++i) {
                layout.palette[i] = RGB(entries[i].red, entries[i].green, entries[i].blue);
            }
            layout.paletteCount = count < 256 ? count : 256;
        }
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        if (hasTransparency && png_get_tRNS(r.png, r.info, &alpha, &alphaCount, nullptr) != 0 && alpha) {
            for (int i = 0; i < alphaCount && i < 256; ++i) {
                layout.transparency[i] = alpha[i];
            }
            layout.transparentCount = alphaCount < 256 ? alphaCount : 256;
        }
    } else {
        if ((colorType & PNG_COLOR_MASK_COLOR) == 0 && bitDepth < 8) {
            png_set_expand_gray_1_2_4_to_8(r.png);
        }
        if (hasTransparency) {
            png_set_tRNS_to_alpha(r.png);
        }
        png_set_bgr(r.png);
    }
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    layout.width = png_get_image_width(r.png, r.info);
    layout.height = png_get_image_height(r.png, r.info);
    layout.channels = png_get_channels(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(layout.width) * layout.channels;
}

bool ReadPngRows(PngReader& r, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

// Splits rows of samples with a trailing alpha sample into the picture's
// pixels and alpha plane.
void SplitAlpha(const std::vector<std::uint8_t>& samples, int channels, CPictureData& picture)
{
    const int colourChannels = channels - 1;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * channels;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* source = samples.data() + y * rowBytes;
        std::uint8_t* pixels = picture.TopRow(y);
        std::uint8_t* alpha = picture.AlphaRow(picture.Height() - 1 - y);
        for (int x = 0; x < picture.Width(); ++x) {
            std::memcpy(pixels + x * colourChannels, source + x * channels, colourChannels);
            alpha[x] = source[x * channels + colourChannels];
        }
    }
}

} // namespace

std::optional<CPictureData> DecodePng(std::span<const std::uint8_t> bytes)
{
    PngReader reader;
    if (!reader.png || !reader.info) {
        throw std::bad_alloc();
    }
    PngSource source{bytes.data(), bytes.size(), 0};
    PngLayout layout{};
    if (!ReadPngInfo(reader, source, layout) || !CPictureData::SizeIsSupported(layout.width, layout.height)) {
        return std::nullopt;
    }
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    const int colourChannels = layout.channels == 2 || layout.channels == 4 ? layout.channels - 1 : layout.channels;
    CPictureData picture;
    if (layout.hasPalette) {
        if (layout.paletteCount == 0) {
            return std::nullopt;
        }
        picture =
            CPictureData(width, height, 8, std::vector<COLORREF>(layout.palette, layout.palette + layout.paletteCount));
    } else if (colourChannels == 1) {
        picture = CPictureData(width, height, 8, CPictureData::GreyPalette());
    } else {
        picture = CPictureData(CDibBuffer(width, height));
    }

    // Rows without alpha go straight into the picture; with alpha through a
    // buffer of samples that is split afterwards.
    const bool withAlpha = colourChannels != layout.channels;
    std::vector<std::uint8_t> samples;
    if (withAlpha) {
        samples.resize(static_cast<std::size_t>(width) * layout.channels * height);
    }
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        rows[y] =
            withAlpha ? samples.data() + static_cast<std::size_t>(y) * width * layout.channels : picture.TopRow(y);
    }
    if (!ReadPngRows(reader, rows.data())) {
        return std::nullopt;
    }
    if (withAlpha) {
        picture.AddAlpha();
        SplitAlpha(samples, layout.channels, picture);
    } else if (layout.transparentCount > 0) {
        picture.AddAlpha();
        for (int row = 0; row < height; ++row) {
            const std::uint8_t* indices = picture.BufferRow(row);
            std::uint8_t* alpha = picture.AlphaRow(row);
            for (int x = 0; x < width; ++x) {
                alpha[x] = indices[x] < layout.transparentCount ? layout.transparency[indices[x]] : 255;
            }
        }
    }
    return picture;
}
