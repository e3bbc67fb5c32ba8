/*
 * Routes encoded bytes to the codec for their format, detecting it first when the caller names
 * none. The 24-bit variant goes through the same routing and converts the decoded picture
 * afterwards.
 */
#include "codecs/PictureDecoder.h"

#include "codecs/BmpCodec.h"
#include "codecs/GifCodec.h"
#include "codecs/JpegCodec.h"
#include "codecs/PngCodec.h"

std::optional<CPictureData> DecodePicture(std::span<const std::uint8_t> bytes, PictureFormat format)
{
    if (format == PictureFormat::Any) {
        format = DetectPictureFormat(bytes);
    }
    switch (format) {
    case PictureFormat::Bmp: return DecodeBmp(bytes);
    case PictureFormat::Gif: return DecodeGif(bytes);
    case PictureFormat::Jpeg: return DecodeJpeg(bytes);
    case PictureFormat::Png: return DecodePng(bytes);
    // Still Any at this point means detection matched no signature, so no codec is tried.
    case PictureFormat::Any: break;
    }
    return std::nullopt;
}

std::optional<CDibBuffer> DecodePictureToDib(std::span<const std::uint8_t> bytes, PictureFormat format)
{
    std::optional<CPictureData> picture = DecodePicture(bytes, format);
    if (!picture) {
        return std::nullopt;
    }
    return picture->TakeDib24();
}
