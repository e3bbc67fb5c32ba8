// The drawing layer's per-frame paths: the viewer's 24-bit frame drawn into
// a window's surface every 20 ms, scaled frames for the flat renderer and the
// transitions, and the editors' smooth shrinking of a large picture.
#include "gdi/DC.h"

#include <benchmark/benchmark.h>

namespace {

CDibBuffer Frame(int width, int height)
{
    CDibBuffer dib(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.BufferRow(y);
        for (int x = 0; x < width * 3; ++x) {
            row[x] = static_cast<std::uint8_t>(x ^ y);
        }
    }
    return dib;
}

void DrawDibWhole(benchmark::State& state)
{
    const CDibBuffer frame = Frame(800, 600);
    CBitmap bitmap;
    bitmap.CreateBitmap(800, 600);
    CDC dc(bitmap);
    for (auto _ : state) {
        dc.DrawDib(frame, 0, 0);
    }
}
BENCHMARK(DrawDibWhole);

void StretchDibFilter(benchmark::State& state, DibFilter filter, int sourceWidth, int sourceHeight, int width,
                      int height)
{
    const CDibBuffer frame = Frame(sourceWidth, sourceHeight);
    CBitmap bitmap;
    bitmap.CreateBitmap(width, height);
    CDC dc(bitmap);
    for (auto _ : state) {
        dc.StretchDib(frame, CRect(0, 0, width, height), filter);
    }
}
BENCHMARK_CAPTURE(StretchDibFilter, nearest_zoom, DibFilter::Nearest, 400, 300, 800, 600);
BENCHMARK_CAPTURE(StretchDibFilter, bilinear_zoom, DibFilter::Bilinear, 400, 300, 800, 600);
BENCHMARK_CAPTURE(StretchDibFilter, good_shrink_panorama, DibFilter::Good, 4000, 2000, 400, 200);

} // namespace

BENCHMARK_MAIN();
