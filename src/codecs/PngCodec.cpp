#include "codecs/PngCodec.h"

#include "codecs/RowStore.h"

#include <csetjmp>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include <png.h>

// libpng reports errors through the error function, which must not return:
// ours jumps back to the setjmp of the small function that called into the
// library. Those functions hold no C++ objects that need destruction, so the
// jump skips no destructor; everything they use is owned by their callers.

namespace {

constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 128;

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
    bool interlaced;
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
    // Ancillary chunks (text, profiles) are small or skipped, also when they
    // claim to inflate to much more.
    png_set_chunk_malloc_max(r.png, kMaxChunkBytes);
    png_set_chunk_cache_max(r.png, kMaxAncillaryChunks);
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
    // Interlaced files are read pass by pass, each pass a small picture of
    // its own, so that rows come in order and memory follows them.
    layout.interlaced = png_get_interlace_type(r.png, r.info) == PNG_INTERLACE_ADAM7;
    png_read_update_info(r.png, r.info);
    layout.width = png_get_image_width(r.png, r.info);
    layout.height = png_get_image_height(r.png, r.info);
    layout.channels = png_get_channels(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(layout.width) * layout.channels;
}

// One row of the current pass.
bool ReadPngRow(PngReader& r, png_bytep row)
{
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_read_row(r.png, row, nullptr);
    return true;
}

// The chunks after the pixels, up to the end of the file.
bool ReadPngEnd(PngReader& r)
{
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_read_end(r.png, nullptr);
    return true;
}

// Where decoded rows go: the colour samples (indices, grey or blue, green,
// red) in rows of the picture's stride, and the alpha plane when the file
// has one, each committed as rows arrive.
struct PngRows {
    int colourChannels; // 1 or 3
    CRowStore colour;
    std::optional<CRowStore> alpha;
};

std::size_t StrideOf(int width, int colourChannels)
{
    return colourChannels == 1 ? static_cast<std::size_t>((width * 8 + 31) / 32 * 4)
                               : static_cast<std::size_t>(CDibBuffer::StrideFor(width));
}

// The alpha of palette indices by the transparency chunk.
void IndexAlpha(const PngLayout& layout, const std::uint8_t* indices, std::uint8_t* alpha, std::size_t count)
{
    for (std::size_t x = 0; x < count; ++x) {
        alpha[x] = indices[x] < layout.transparentCount ? layout.transparency[indices[x]] : 255;
    }
}

// Reads the rows of a file without interlacing straight into the stores;
// samples with alpha go through one row of samples and are split.
bool ReadPlainRows(PngReader& r, const PngLayout& layout, PngRows& rows)
{
    const int width = static_cast<int>(layout.width);
    const int colourChannels = rows.colourChannels;
    const bool split = colourChannels != layout.channels;
    const std::size_t used = static_cast<std::size_t>(width) * colourChannels;
    std::vector<std::uint8_t> samples(split ? static_cast<std::size_t>(width) * layout.channels : 0);
    for (png_uint_32 y = 0; y < layout.height; ++y) {
        std::uint8_t* colour = rows.colour.NextRow();
        if (!ReadPngRow(r, split ? samples.data() : colour)) {
            return false;
        }
        std::memset(colour + used, 0, rows.colour.RowBytes() - used);
        if (split) {
            std::uint8_t* alpha = rows.alpha->NextRow();
            for (int x = 0; x < width; ++x) {
                std::memcpy(colour + x * colourChannels, samples.data() + x * layout.channels, colourChannels);
                alpha[x] = samples[x * layout.channels + colourChannels];
            }
        } else if (rows.alpha) {
            IndexAlpha(layout, colour, rows.alpha->NextRow(), static_cast<std::size_t>(width));
        }
    }
    return true;
}

// Reads the seven passes of an interlaced file, each into a store of its
// own samples, and then places them into the stores of the picture, which
// are made only once every pass has been decoded.
bool ReadInterlacedRows(PngReader& r, const PngLayout& layout, PngRows& rows)
{
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    std::vector<CRowStore> passes;
    // libpng writes a pass's row at the width of the whole picture.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * layout.channels);
    for (int pass = 0; pass < 7; ++pass) {
        const int columns = static_cast<int>(PNG_PASS_COLS(layout.width, pass));
        const int passRows = static_cast<int>(PNG_PASS_ROWS(layout.height, pass));
        const std::size_t passBytes = static_cast<std::size_t>(columns) * layout.channels;
        passes.emplace_back(passBytes, columns > 0 ? passRows : 0);
        for (int y = 0; y < passes.back().Rows(); ++y) {
            if (!ReadPngRow(r, row.data())) {
                return false;
            }
            std::memcpy(passes.back().NextRow(), row.data(), passBytes);
        }
    }
    const int colourChannels = rows.colourChannels;
    const std::size_t stride = rows.colour.RowBytes();
    for (int y = 0; y < height; ++y) {
        std::memset(rows.colour.NextRow(), 0, stride);
        if (rows.alpha) {
            rows.alpha->NextRow();
        }
    }
    // Every row is there now, so their addresses stay.
    std::vector<std::uint8_t*> colourRows;
    std::vector<std::uint8_t*> alphaRows;
    for (int y = 0; y < height; ++y) {
        colourRows.push_back(rows.colour.Row(y));
        alphaRows.push_back(rows.alpha ? rows.alpha->Row(y) : nullptr);
    }
    for (int pass = 0; pass < 7; ++pass) {
        CRowStore& source = passes[pass];
        const int columns = static_cast<int>(PNG_PASS_COLS(layout.width, pass));
        for (int py = 0; py < source.Rows(); ++py) {
            const int y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(py, pass));
            const std::uint8_t* samples = source.Row(py);
            for (int px = 0; px < columns; ++px) {
                const int x = static_cast<int>(PNG_COL_FROM_PASS_COL(px, pass));
                const std::uint8_t* sample = samples + static_cast<std::size_t>(px) * layout.channels;
                std::memcpy(colourRows[y] + x * colourChannels, sample, colourChannels);
                if (rows.alpha) {
                    alphaRows[y][x] = colourChannels != layout.channels     ? sample[colourChannels]
                                      : sample[0] < layout.transparentCount ? layout.transparency[sample[0]]
                                                                            : 255;
                }
            }
        }
        source = CRowStore(0, 0);
    }
    return true;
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
    if (layout.hasPalette && layout.paletteCount == 0) {
        return std::nullopt;
    }
    const bool withAlpha = colourChannels != layout.channels || layout.transparentCount > 0;
    PngRows rows{colourChannels, CRowStore(StrideOf(width, colourChannels), height), std::nullopt};
    if (withAlpha) {
        rows.alpha.emplace(static_cast<std::size_t>(width), height);
    }
    const bool read =
        layout.interlaced ? ReadInterlacedRows(reader, layout, rows) : ReadPlainRows(reader, layout, rows);
    if (!read || !ReadPngEnd(reader)) {
        return std::nullopt;
    }

    CPictureData picture;
    if (layout.hasPalette) {
        picture =
            CPictureData(width, height, 8, std::vector<COLORREF>(layout.palette, layout.palette + layout.paletteCount),
                         rows.colour.TakeBottomUp());
    } else if (colourChannels == 1) {
        picture = CPictureData(width, height, 8, CPictureData::GreyPalette(), rows.colour.TakeBottomUp());
    } else {
        picture = CPictureData(CDibBuffer(width, height, rows.colour.TakeBottomUp()));
    }
    if (picture.IsEmpty()) {
        return std::nullopt;
    }
    if (rows.alpha) {
        picture.SetAlpha(rows.alpha->TakeBottomUp());
    }
    return picture;
}
