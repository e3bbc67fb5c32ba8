#pragma once

#include <cstdint>

// Raster operations of the block transfers, with the platform's values.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
