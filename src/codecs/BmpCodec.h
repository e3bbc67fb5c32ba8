#pragma once

#include "codecs/PictureData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reads a BMP file (the 14-byte file header and a DIB): 1, 4 and 8 bits with
// their palette, 16, 24 and 32 bits (plain or with bit-field masks), rows
// bottom-up or top-down. 16- and 32-bit pictures become 24-bit pictures; the
// fourth byte of 32-bit pixels is not read as alpha. Run-length compressed
// files, truncated data and damaged headers give nothing.
std::optional<CPictureData> DecodeBmp(std::span<const std::uint8_t> bytes);

// A 24-bit bottom-up BMP file of the pixels: file header, 40-byte
// information header, no colour table, the rows as the buffer holds them.
// Empty for an empty buffer. Throws std::bad_alloc.
std::vector<std::uint8_t> EncodeBmp(const CDibBuffer& pixels);
