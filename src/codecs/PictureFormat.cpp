/*
 * Matches the leading bytes against known signatures, one format after another; input that matches
 * none yields Any.
 */
#include "codecs/PictureFormat.h"

#include <algorithm>
#include <string_view>

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature)
{
    // The size test must come first, because std::equal reads as many bytes as the signature has.
    // The cast matters where char is signed: there '\xFF' is -1 and would never equal the byte
    // 255.
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char s, std::uint8_t b) { return static_cast<std::uint8_t>(s) == b; });
}

} // namespace

PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes)
{
    if (StartsWith(bytes, "\xFF\xD8\xFF")) {
        return PictureFormat::Jpeg;
    }
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        return PictureFormat::Png;
    }
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
        return PictureFormat::Gif;
    }
    if (StartsWith(bytes, "BM")) {
        return PictureFormat::Bmp;
    }
    return PictureFormat::Any;
}
