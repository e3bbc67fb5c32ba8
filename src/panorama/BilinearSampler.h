#pragma once

#include <cstdint>

// A source picture as the renderers sample it: 24-bit rows in buffer order.
struct CSourcePixels {
    const std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Samples the source at column x in [0, width] and row y in [0, height]
// (buffer order) with 10-bit integer weights and writes three bytes. Column
// width wraps to 0 and the row is held at height - 1; the right and upper
// neighbours wrap to column 0 and row 0 past the edge.
inline void SampleBilinear(const CSourcePixels& src, float x, float y, std::uint8_t* out)
{
    // x * 1024 is exact, so its integer part holds both trunc(x) and
    // trunc(frac(x) * 1024).
    const int xi = static_cast<int>(x * 1024.0f);
    const int yi = static_cast<int>(y * 1024.0f);
    int c0 = xi >> 10;
    int r0 = yi >> 10;
    const int wx = xi & 1023;
    int wy = yi & 1023;
    if (c0 >= src.width) {
        c0 -= src.width;
    }
    if (r0 >= src.height) {
        r0 = src.height - 1;
        wy = 0;
    }
    const int c1 = c0 + 1 < src.width ? c0 + 1 : 0;
    const int r1 = r0 + 1 < src.height ? r0 + 1 : 0;
    const std::uint8_t* row0 = src.bits + static_cast<std::ptrdiff_t>(r0) * src.stride;
    const std::uint8_t* row1 = src.bits + static_cast<std::ptrdiff_t>(r1) * src.stride;
    const std::uint8_t* a = row0 + c0 * 3;
    const std::uint8_t* b = row0 + c1 * 3;
    const std::uint8_t* c = row1 + c0 * 3;
    const std::uint8_t* d = row1 + c1 * 3;
    const int wxy = wx * wy;
    for (int k = 0; k < 3; ++k) {
        const int va = a[k];
        const int vb = b[k];
        const int vc = c[k];
        const int vd = d[k];
        const int value = (va << 20) + (vb - va) * wx * 1024 + (vc - va) * wy * 1024 + (vd + va - vb - vc) * wxy;
        out[k] = static_cast<std::uint8_t>(value >> 20);
    }
}
