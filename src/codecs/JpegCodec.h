#pragma once

#include "codecs/PictureData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reads a baseline or progressive JPEG: a grey-scale file gives an 8-bit
// picture with the grey palette (entry i is i, i, i), a colour file a 24-bit
// picture. CMYK files, damaged data and data that ends before the picture
// does give nothing, also a scan cut short before a later marker. Memory is
// committed as rows are decoded; what the library may allocate for the
// scans of a progressive file is bounded by what the data can hold, and a
// file of more than 256 scans is refused.
std::optional<CPictureData> DecodeJpeg(std::span<const std::uint8_t> bytes);

// Encodes a JPEG file at a quality of 1 to 100 (clamped). A grey-scale
// picture (see CPictureData::IsGrayScale) is written as a one-component grey
// file, every other picture in colour. Nothing for an empty picture or when
// the encoder fails. Throws std::bad_alloc.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const CPictureData& picture, int quality);
