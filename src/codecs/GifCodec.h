#pragma once

#include "codecs/PictureData.h"

#include <cstdint>
#include <optional>
#include <span>

// Reads the first frame of a GIF, interlaced or not, as an 8-bit picture with
// the frame's colour table (or the global one) on a canvas of the logical
// screen; a frame reaching past the screen is clipped to it (a screen of no
// size takes the frame's). With a transparent index, or when the frame
// leaves part of the screen uncovered, the picture gets an alpha plane: 0
// where the frame's pixel has the transparent index or the frame does not
// reach, 255 elsewhere. Damaged data or data that ends inside the first
// frame gives nothing, at the cost of the lines decoded: the canvas is made
// only once the frame has been read. A screen of more than 2^24 pixels must
// be covered by the frame, else the picture is refused.
std::optional<CPictureData> DecodeGif(std::span<const std::uint8_t> bytes);
