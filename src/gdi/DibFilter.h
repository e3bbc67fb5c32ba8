#pragma once

// How a stretched picture is sampled. Nearest takes the source pixel under
// each destination pixel's centre (fastest); Bilinear blends the four nearest
// source pixels (fast enough for a frame every 20 ms); Good averages every
// source pixel a destination pixel covers when shrinking and blends
// bilinearly when enlarging (for pictures the editors show).
enum class DibFilter {
    Nearest,
    Bilinear,
    Good,
};
