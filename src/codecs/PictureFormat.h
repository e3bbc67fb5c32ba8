#pragma once

#include <cstdint>
#include <span>

// The picture formats the codecs know, numbered as the imaging kit's callers
// number them (0 any, 1 BMP, 3 JPEG).
enum class PictureFormat {
    Any = 0,
    Bmp = 1,
    Gif = 2,
    Jpeg = 3,
    Png = 4,
};

// The format of the bytes, found from their signature alone (never from a
// file name); Any when no codec recognises them.
PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes);
