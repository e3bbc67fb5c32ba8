#pragma once

// Stretching modes of StretchBlt, with the platform's values. HALFTONE
// averages the source (a smooth picture); the others pick the nearest pixel.
constexpr int BLACKONWHITE = 1;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
