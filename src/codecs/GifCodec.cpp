#include "codecs/GifCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace {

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
    const long long width = std::max<long long>(gif->SWidth, static_cast<long long>(frame.Left) + frame.Width);
    const long long height = std::max<long long>(gif->SHeight, static_cast<long long>(frame.Top) + frame.Height);
    if (!CPictureData::SizeIsSupported(width, height)) {
        return std::nullopt;
    }

    std::vector<COLORREF> palette;
    for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
        const GifColorType& c = colours->Colors[i];
        palette.push_back(RGB(c.Red, c.Green, c.Blue));
    }
    CPictureData picture(static_cast<int>(width), static_cast<int>(height), 8, std::move(palette));
    const bool covered = frame.Left == 0 && frame.Top == 0 && frame.Width == width && frame.Height == height;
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

    // Interlaced frames come in four passes of rows.
    constexpr int kPassStart[] = {0, 4, 2, 1};
    constexpr int kPassStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kPassStart[pass] : 0;
        const int step = frame.Interlace ? kPassStep[pass] : 1;
        for (int y = start; y < frame.Height; y += step) {
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
                return std::nullopt;
            }
            const int top = frame.Top + y;
            std::memcpy(picture.TopRow(top) + frame.Left, line.data(), line.size());
            if (picture.HasAlpha()) {
                std::uint8_t* alpha = picture.AlphaRow(picture.Height() - 1 - top) + frame.Left;
                for (int x = 0; x < frame.Width; ++x) {
                    alpha[x] = line[x] == transparentIndex ? 0 : 255;
                }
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
