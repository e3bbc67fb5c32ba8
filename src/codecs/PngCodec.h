#pragma once

#include "codecs/PictureData.h"

#include <cstdint>
#include <optional>
#include <span>

// Reads a PNG, interlaced or not: a palette file gives an 8-bit picture with
// its palette, a grey file an 8-bit picture with the grey palette, a colour
// file a 24-bit picture. 16-bit samples are scaled to 8 bits; an alpha
// channel or a transparency chunk becomes the alpha plane. Damaged or
// truncated data gives nothing, at the cost of the rows decoded: memory is
// committed as rows arrive (an interlaced file pass by pass), never from
// the size the header claims.
std::optional<CPictureData> DecodePng(std::span<const std::uint8_t> bytes);
