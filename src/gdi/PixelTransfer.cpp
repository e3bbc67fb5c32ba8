/*
 * Copies or scales a block of pixels from a source view into a raster. Both entry points cut the
 * source to its bounds and the destination to the clip, then take a snapshot if the two are the
 * same pixels, and only then write. CopyPixels moves rows, converting between pixel sizes where
 * they differ. StretchPixels describes each axis by an AxisMap, from which the chosen filter
 * derives the source pixels and weights it reads. The filters rely on the rectangles not being
 * empty.
 */
#include "gdi/PixelTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define QM_PIXEL_SIMD 1
#endif

namespace {

// A copy of the source rectangle when the source is the destination's own
// pixels, so that an overlapping transfer reads what was there before.
class CSourceSnapshot {
public:
    // Source and destination count as the same when both views start at the same top-row address.
    // Then sourceRect is moved to the origin of the copy, so the caller must go on with the
    // changed rectangle together with View(); otherwise both stay as given.
    CSourceSnapshot(const CRaster& raster, const CConstPixelView& source, CRect& sourceRect) : m_view(source)
    {
        if (source.top != raster.View().top) {
            return;
        }
        const int bpp = source.bytesPerPixel;
        const size_t rowBytes = static_cast<size_t>(sourceRect.Width()) * bpp;
        m_pixels.resize(rowBytes * sourceRect.Height());
        for (int y = 0; y < sourceRect.Height(); ++y) {
            // Row by row, because the source's stride may be negative or padded; the copy is
            // packed and top-down.
            std::memcpy(m_pixels.data() + y * rowBytes, source.Pixel(sourceRect.left, sourceRect.top + y), rowBytes);
        }
        m_view = {m_pixels.data(), static_cast<std::ptrdiff_t>(rowBytes), bpp, sourceRect.Width(), sourceRect.Height()};
        sourceRect.OffsetRect(-sourceRect.left, -sourceRect.top);
    }

    const CConstPixelView& View() const { return m_view; }

private:
    std::vector<std::uint8_t> m_pixels;
    CConstPixelView m_view;
};

inline void CopyPixel(std::uint8_t* to, const std::uint8_t* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// Three-byte pixels into four-byte ones, the fourth byte of each kept.
void ExpandRowScalar(const std::uint8_t* in, std::uint8_t* out, int count)
{
    for (int x = 0; x < count; ++x, in += 3, out += 4) {
        CopyPixel(out, in);
    }
}

#ifdef QM_PIXEL_SIMD
// Four pixels a step: one 16-byte load of which 12 bytes are used, so the
// loop stops while 16 bytes remain readable and the rest goes pixel by pixel.
__attribute__((target("ssse3"))) void ExpandRowSsse3(const std::uint8_t* in, std::uint8_t* out, int count)
{
    // Index -1 makes the shuffle write a zero byte, which leaves room to OR in the destination's
    // own fourth byte.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    // Six pixels left are 18 readable bytes, enough for the 16-byte load; five would be 15. With
    // count 10 the loop runs at x = 0 and 4, and the last two pixels go to the scalar loop.
    for (; x + 6 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 3));
        __m128i* target = reinterpret_cast<__m128i*>(out + x * 4);
        const __m128i kept = _mm_and_si128(_mm_loadu_si128(target), fourth);
        _mm_storeu_si128(target, _mm_or_si128(kept, _mm_shuffle_epi8(pixels, spread)));
    }
    ExpandRowScalar(in + x * 3, out + x * 4, count - x);
}
#endif

void ExpandRow(const std::uint8_t* in, std::uint8_t* out, int count)
{
#ifdef QM_PIXEL_SIMD
    // Asked once and kept. ExpandRowSsse3 is compiled for SSSE3 whatever the rest of the build
    // targets, so it must not run on a processor without it.
    static const bool vector = __builtin_cpu_supports("ssse3");
    if (vector) {
        ExpandRowSsse3(in, out, count);
        return;
    }
#endif
    ExpandRowScalar(in, out, count);
}

// How one axis of the destination rectangle maps onto the source rectangle.
struct AxisMap {
    int destLength = 0;
    int sourceStart = 0;
    int sourceLength = 0;
    int lo = 0; // the usable source pixels, both ends included
    int hi = 0;
    int visibleFirst = 0; // the destination indexes drawn, from the rectangle's start
    int visibleLast = 0;  // one past

    // Source pixels per destination pixel: above 1 shrinks, below 1 enlarges. destLength must not
    // be 0, which StretchPixels ensures by turning away empty rectangles.
    double Scale() const { return static_cast<double>(sourceLength) / destLength; }
    // The source position under the centre of destination index i.
    double Centre(int i) const { return std::clamp(sourceStart + (i + 0.5) * Scale() - 0.5, double(lo), double(hi)); }
    // The source pixel under the centre of destination index i.
    int Nearest(int i) const
    {
        // Whole-number form of (i + 0.5) * sourceLength / destLength, rounded down. Two source
        // pixels over four destination ones give 2/8, 6/8, 10/8 and 14/8, so pixels 0, 0, 1, 1.
        const std::int64_t along = (2 * std::int64_t(i) + 1) * sourceLength / (2 * std::int64_t(destLength));
        return std::clamp(sourceStart + static_cast<int>(along), lo, hi);
    }
};

struct Mapping {
    AxisMap columns;
    AxisMap rows;
};

// The visible range is counted from the destination rectangle's own start, not from the clip, so a
// partly clipped picture picks the same source pixels as an unclipped one.
Mapping MapAxes(const CRect& dest, const CRect& visible, const CRect& sourceRect, const CRect& usable)
{
    return {{dest.Width(), sourceRect.left, sourceRect.Width(), usable.left, usable.right - 1, visible.left - dest.left,
             visible.right - dest.left},
            {dest.Height(), sourceRect.top, sourceRect.Height(), usable.top, usable.bottom - 1, visible.top - dest.top,
             visible.bottom - dest.top}};
}

// Along one axis, for each visible destination index: the two nearest
// source pixels and the weight / 256 of the second.
struct LinearTaps {
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> weight;

    // Two pixels are read per index even when shrinking, so those between are skipped. Centre
    // keeps the position within lo and hi, so base is usable and only its neighbour needs a limit.
    // Two source pixels over four destination ones give positions 0, 0.25, 0.75 and 1, so weights
    // 0, 64, 192 and 0.
    explicit LinearTaps(const AxisMap& axis)
    {
        for (int i = axis.visibleFirst; i < axis.visibleLast; ++i) {
            const double position = axis.Centre(i);
            const int base = static_cast<int>(std::floor(position));
            first.push_back(base);
            second.push_back(std::min(base + 1, axis.hi));
            weight.push_back(static_cast<int>(std::lround((position - base) * 256)));
        }
    }
};

// Along one axis, for each visible destination index: the source pixels it
// covers, weighted by the covered part, when shrinking; the two nearest
// pixels when enlarging. Index i's taps are [offset[i], offset[i + 1]).
struct AreaTaps {
    std::vector<int> offset{0};
    std::vector<int> pixel;
    std::vector<float> weight;

    // The weights of one index add up to about 1. Shrinking five pixels to two has scale 2.5:
    // index 0 takes pixels 0, 1 and 2 with weights 0.4, 0.4 and 0.2; index 1 takes pixels 2, 3 and
    // 4 with 0.2, 0.4 and 0.4. offset then holds 0, 3, 6.
    explicit AreaTaps(const AxisMap& axis)
    {
        const double scale = axis.Scale();
        for (int i = axis.visibleFirst; i < axis.visibleLast; ++i) {
            if (scale <= 1.0) {
                const double position = axis.Centre(i);
                const int base = static_cast<int>(std::floor(position));
                Add(axis, base, 1.0 - (position - base));
                Add(axis, base + 1, position - base);
            } else {
                const double from = axis.sourceStart + i * scale;
                const double to = from + scale;
                for (int p = static_cast<int>(std::floor(from)); p < to; ++p) {
                    const double covered = std::min(to, p + 1.0) - std::max(from, double(p));
                    if (covered > 0) {
                        Add(axis, p, covered / scale);
                    }
                }
            }
            // Closes the index's range; until then offset.back() is its start, which Add relies
            // on.
            offset.push_back(static_cast<int>(pixel.size()));
        }
    }

    // Pixels outside the usable ones count as the nearest usable one.
    void Add(const AxisMap& axis, int p, double w)
    {
        p = std::clamp(p, axis.lo, axis.hi);
        // Looks only among the current index's taps. Several outside pixels can land on the same
        // edge pixel, and their weights are summed there instead of being listed twice.
        for (size_t k = static_cast<size_t>(offset.back()); k < pixel.size(); ++k) {
            if (pixel[k] == p) {
                weight[k] += static_cast<float>(w);
                return;
            }
        }
        pixel.push_back(p);
        weight.push_back(static_cast<float>(w));
    }
};

void StretchNearest(CRaster& raster, const CRect& visible, const CConstPixelView& source, const Mapping& map)
{
    std::vector<int> columns;
    for (int i = map.columns.visibleFirst; i < map.columns.visibleLast; ++i) {
        columns.push_back(map.columns.Nearest(i) * source.bytesPerPixel);
    }
    const CPixelView& view = raster.View();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const std::uint8_t* from = source.Row(map.rows.Nearest(map.rows.visibleFirst + y - visible.top));
        std::uint8_t* to = view.Pixel(visible.left, y);
        for (int column : columns) {
            CopyPixel(to, from + column);
            to += view.bytesPerPixel;
        }
    }
}

void StretchBilinear(CRaster& raster, const CRect& visible, const CConstPixelView& source, const Mapping& map)
{
    const LinearTaps columns(map.columns);
    const LinearTaps rows(map.rows);
    const CPixelView& view = raster.View();
    const int bpp = source.bytesPerPixel;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int r = y - visible.top;
        const std::uint8_t* upper = source.Row(rows.first[r]);
        const std::uint8_t* lower = source.Row(rows.second[r]);
        const int wy = rows.weight[r];
        std::uint8_t* to = view.Pixel(visible.left, y);
        for (size_t c = 0; c < columns.first.size(); ++c, to += view.bytesPerPixel) {
            const int wx = columns.weight[c];
            const std::uint8_t* a = upper + columns.first[c] * bpp;
            const std::uint8_t* b = upper + columns.second[c] * bpp;
            const std::uint8_t* d = lower + columns.first[c] * bpp;
            const std::uint8_t* e = lower + columns.second[c] * bpp;
            for (int k = 0; k < 3; ++k) {
                // Each axis splits 256 between its two pixels, so the final sum is scaled by
                // 65536; adding 32768, half of that, rounds to the nearest before the shift. The
                // largest value, 255 * 65536 + 32768, fits in an int.
                const int top = a[k] * (256 - wx) + b[k] * wx;
                const int bottom = d[k] * (256 - wx) + e[k] * wx;
                to[k] = static_cast<std::uint8_t>((top * (256 - wy) + bottom * wy + 32768) >> 16);
            }
        }
    }
}

// Rows first: each destination row blends its source rows into one row of
// sums, which the columns' taps then read.
void StretchGood(CRaster& raster, const CRect& visible, const CConstPixelView& source, const Mapping& map)
{
    const AreaTaps columns(map.columns);
    const AreaTaps rows(map.rows);
    // Only the span of source columns that the visible columns read is blended. The tap lists
    // cannot be empty here, since the visible rectangle is not.
    const int firstColumn = *std::min_element(columns.pixel.begin(), columns.pixel.end());
    const int lastColumn = *std::max_element(columns.pixel.begin(), columns.pixel.end());
    std::vector<float> blended(static_cast<size_t>(lastColumn - firstColumn + 1) * 3);
    const CPixelView& view = raster.View();
    const int bpp = source.bytesPerPixel;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int r = y - visible.top;
        std::fill(blended.begin(), blended.end(), 0.0f);
        for (int k = rows.offset[r]; k < rows.offset[r + 1]; ++k) {
            const float w = rows.weight[k];
            const std::uint8_t* from = source.Pixel(firstColumn, rows.pixel[k]);
            for (size_t i = 0; i < blended.size(); i += 3, from += bpp) {
                blended[i] += w * from[0];
                blended[i + 1] += w * from[1];
                blended[i + 2] += w * from[2];
            }
        }
        std::uint8_t* to = view.Pixel(visible.left, y);
        for (int c = 0; c < visible.Width(); ++c, to += view.bytesPerPixel) {
            float sum[3] = {0, 0, 0};
            for (int k = columns.offset[c]; k < columns.offset[c + 1]; ++k) {
                const float w = columns.weight[k];
                const float* value = &blended[static_cast<size_t>(columns.pixel[k] - firstColumn) * 3];
                sum[0] += w * value[0];
                sum[1] += w * value[1];
                sum[2] += w * value[2];
            }
            for (int k = 0; k < 3; ++k) {
                // Float sums can stray slightly past the byte range, and a cast alone would wrap.
                to[k] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[k]), 0L, 255L));
            }
        }
    }
}

} // namespace

void CopyPixels(CRaster& raster, CPoint destination, const CConstPixelView& source, const CRect& sourceRect)
{
    CRect from;
    if (source.IsEmpty() || !from.IntersectRect(sourceRect, source.Bounds())) {
        return;
    }
    // The target moves by as much as the source lost at its left and top: a source rectangle
    // starting at x = -3 copied to x = 10 writes from x = 13.
    CRect to(destination.x + from.left - sourceRect.left, destination.y + from.top - sourceRect.top, 0, 0);
    to.right = to.left + from.Width();
    to.bottom = to.top + from.Height();
    CRect visible;
    if (!visible.IntersectRect(to, raster.Clip())) {
        return;
    }
    from.OffsetRect(visible.left - to.left, visible.top - to.top);
    from.right = from.left + visible.Width();
    from.bottom = from.top + visible.Height();

    // Taken after both cuts, so only pixels that will be drawn are copied. It may move `from`, so
    // the reads below pair `from` with the snapshot's view.
    const CSourceSnapshot snapshot(raster, source, from);
    const CConstPixelView& pixels = snapshot.View();
    const CPixelView& view = raster.View();
    for (int y = 0; y < visible.Height(); ++y) {
        const std::uint8_t* in = pixels.Pixel(from.left, from.top + y);
        std::uint8_t* out = view.Pixel(visible.left, visible.top + y);
        if (pixels.bytesPerPixel == view.bytesPerPixel) {
            // Equal pixel sizes copy whole rows, any fourth byte included; the other paths leave a
            // fourth byte in the destination alone.
            std::memcpy(out, in, static_cast<size_t>(visible.Width()) * view.bytesPerPixel);
            continue;
        }
        if (pixels.bytesPerPixel == 3 && view.bytesPerPixel == 4) {
            ExpandRow(in, out, visible.Width());
            continue;
        }
        for (int x = 0; x < visible.Width(); ++x, in += pixels.bytesPerPixel, out += view.bytesPerPixel) {
            CopyPixel(out, in);
        }
    }
}

void StretchPixels(CRaster& raster, const CRect& destinationRect, const CConstPixelView& source,
                   const CRect& sourceRect, DibFilter filter)
{
    CRect usable;
    if (destinationRect.IsRectEmpty() || sourceRect.IsRectEmpty() || source.IsEmpty() ||
        !usable.IntersectRect(sourceRect, source.Bounds())) {
        return;
    }
    CRect visible;
    if (!visible.IntersectRect(destinationRect, raster.Clip())) {
        return;
    }
    // The mapping needs the whole source rectangle, parts outside the source included, or the
    // scale would change; only reading is limited to `usable`.
    CRect from = sourceRect;
    CRect snapshotRect = usable;
    const CSourceSnapshot snapshot(raster, source, snapshotRect);
    // An unchanged rectangle means that no copy was made or that the usable part already began at
    // the origin; neither needs a shift. Otherwise, for a source rectangle from 5 to 15 in a
    // source 10 wide, usable 5 to 10 becomes 0 to 5 and `from` becomes 0 to 10.
    if (snapshotRect != usable) {
        // The snapshot holds only the usable part, now at its origin.
        from.OffsetRect(-usable.left, -usable.top);
        usable = snapshotRect;
    }
    const Mapping map = MapAxes(destinationRect, visible, from, usable);
    switch (filter) {
    case DibFilter::Nearest: StretchNearest(raster, visible, snapshot.View(), map); break;
    case DibFilter::Bilinear: StretchBilinear(raster, visible, snapshot.View(), map); break;
    case DibFilter::Good: StretchGood(raster, visible, snapshot.View(), map); break;
    }
}
