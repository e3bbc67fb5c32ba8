#include "codecs/GifCodec.h"

#include "codecs/RowStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace {

// A frame that leaves part of the screen uncovered puts background, not
// data, into that part: a few bytes could claim a screen of 2^28 pixels for
// a frame of one. Such a screen may have at most this many pixels; a larger
// picture must be covered by its frame, so that its pixels come from data.
constexpr long long kMaxUncoveredScreenPixels = 1LL << 24;

struct GifSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int length)
{
    auto* source = static_cast<GifSource*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)), source->size - source->offset);
    if (count > 0) {
        std::memcpy(out, source->data + source->offset, count);
        source->offset += count;
    }
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The transparent index of a graphic control block, -1 for none.
int TransparentIndexOf(const GifByteType* block)
{
    if (block && block[0] >= 4 && (block[1] & 0x01) != 0) {
        return block[4];
    }
    return -1;
}

bool SkipExtension(GifFileType* gif, int& transparentIndex)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
        return false;
    }
    if (code == GRAPHICS_EXT_FUNC_CODE) {
        transparentIndex = TransparentIndexOf(block);
    }
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            return false;
        }
    }
    return true;
}

// The frame's rows in the order they are stored: four passes of an
// interlaced frame, or top to bottom.
std::vector<int> FrameRowOrder(const GifImageDesc& frame)
{
    constexpr int kPassStart[] = {0, 4, 2, 1};
    constexpr int kPassStep[] = {8, 8, 4, 2};
    std::vector<int> order;
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kPassStart[pass] : 0;
        const int step = frame.Interlace ? kPassStep[pass] : 1;
        for (int y = start; y < frame.Height; y += step) {
            order.push_back(y);
        }
    }
    return order;
}

// The canvas is the logical screen; a frame reaching past it is clipped to
// it, and a screen without size takes the frame's. The frame's lines are
// all decoded first (only their visible part is kept, committed as lines
// arrive); the canvas is made and filled only then, so that a frame that
// fails costs just the lines it decoded.
std::optional<CPictureData> ReadFirstFrame(GifFileType* gif, int transparentIndex)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        return std::nullopt;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || colours->ColorCount <= 0 || frame.Left < 0 || frame.Top < 0 ||
        !CPictureData::SizeIsSupported(frame.Width, frame.Height)) {
        return std::nullopt;
    }
    const bool screenless = gif->SWidth <= 0 || gif->SHeight <= 0;
    const int width = screenless ? frame.Width : gif->SWidth;
    const int height = screenless ? frame.Height : gif->SHeight;
    const int left = screenless ? 0 : frame.Left;
    const int top = screenless ? 0 : frame.Top;
    if (!CPictureData::SizeIsSupported(width, height)) {
        return std::nullopt;
    }
    // The part of the frame on the canvas: columns [x0, x1), rows [y0, y1).
    const int x0 = std::min(left, width);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(left) + frame.Width, width));
    const int y0 = std::min(top, height);
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(top) + frame.Height, height));
    const bool covered = x0 == 0 && y0 == 0 && x1 == width && y1 == height;
    if (!covered && static_cast<long long>(width) * height > kMaxUncoveredScreenPixels) {
        return std::nullopt;
    }

    const std::vector<int> order = FrameRowOrder(frame);
    int visibleRows = 0;
    for (int y : order) {
        visibleRows += top + y < y1 && x1 > x0;
    }
    CRowStore lines(static_cast<std::size_t>(std::max(x1 - x0, 0)), visibleRows);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (int y : order) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
            return std::nullopt;
        }
        if (top + y < y1 && x1 > x0) {
            std::memcpy(lines.NextRow(), line.data() + (x0 - left), static_cast<std::size_t>(x1 - x0));
        }
    }

    std::vector<COLORREF> palette;
    for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
        const GifColorType& c = colours->Colors[i];
        palette.push_back(RGB(c.Red, c.Green, c.Blue));
    }
    CPictureData picture(width, height, 8, std::move(palette));
    if (transparentIndex >= 0 || !covered) {
        picture.AddAlpha();
    }
    // Outside the frame: the transparent index when there is one, else the
    // background colour, and no alpha.
    const std::uint8_t outside =
        static_cast<std::uint8_t>(transparentIndex >= 0 ? transparentIndex : gif->SBackGroundColor);
    for (int row = 0; row < picture.Height(); ++row) {
        std::memset(picture.BufferRow(row), outside, static_cast<std::size_t>(picture.Width()));
        if (picture.HasAlpha()) {
            std::memset(picture.AlphaRow(row), 0, static_cast<std::size_t>(picture.Width()));
        }
    }
    int stored = 0;
    for (int y : order) {
        if (top + y >= y1 || x1 <= x0) {
            continue;
        }
        const std::uint8_t* source = lines.Row(stored++);
        const int canvasRow = top + y;
        std::memcpy(picture.TopRow(canvasRow) + x0, source, static_cast<std::size_t>(x1 - x0));
        if (picture.HasAlpha()) {
            std::uint8_t* alpha = picture.AlphaRow(picture.Height() - 1 - canvasRow) + x0;
            for (int x = 0; x < x1 - x0; ++x) {
                alpha[x] = source[x] == transparentIndex ? 0 : 255;
            }
        }
    }
    return picture;
}

} // namespace

std::optional<CPictureData> DecodeGif(std::span<const std::uint8_t> bytes)
{
    GifSource source{bytes.data(), bytes.size(), 0};
    int error = 0;
    const GifHandle gif(DGifOpen(&source, ReadFromMemory, &error));
    if (!gif) {
        return std::nullopt;
    }
    int transparentIndex = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            return std::nullopt;
        }
        switch (record) {
        case EXTENSION_RECORD_TYPE:
            if (!SkipExtension(gif.get(), transparentIndex)) {
                return std::nullopt;
            }
            break;
        case IMAGE_DESC_RECORD_TYPE: return ReadFirstFrame(gif.get(), transparentIndex);
        default: return std::nullopt;
        }
    }
}
