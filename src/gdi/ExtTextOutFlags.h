#pragma once

// Options of ExtTextOut, with the platform's values.
constexpr unsigned ETO_OPAQUE = 0x0002;
constexpr unsigned ETO_CLIPPED = 0x0004;
