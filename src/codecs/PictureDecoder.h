#pragma once

#include "codecs/PictureData.h"
#include "codecs/PictureFormat.h"

#include <cstdint>
#include <optional>
#include <span>

// Decodes a picture in its source bit depth. With PictureFormat::Any the
// codec is chosen from the bytes' signature, never from a file name; with a
// given format only that codec is tried. Nothing when the bytes are not a
// picture of that format or are damaged or truncated. Throws std::bad_alloc
// when the pixels cannot be allocated.
std::optional<CPictureData> DecodePicture(std::span<const std::uint8_t> bytes,
                                          PictureFormat format = PictureFormat::Any);

// The same as 24-bit pixels in the drawing layer's buffer (an alpha plane is
// dropped; the colours under transparent pixels stay).
std::optional<CDibBuffer> DecodePictureToDib(std::span<const std::uint8_t> bytes,
                                             PictureFormat format = PictureFormat::Any);
