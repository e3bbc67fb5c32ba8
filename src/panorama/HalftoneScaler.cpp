/*
 * Resamples a rectangle of one 24-bit picture into a rectangle of another in two passes, first
 * along the rows and then down the columns. StretchHalftone clips both rectangles, has MakeTaps
 * work out once per visible column and row which source pixels count and how much, and then only
 * multiplies and adds integers. The horizontal pass writes to a byte buffer as wide as the visible
 * part, and the vertical pass reads that buffer. Both passes rely on the weights of each tap list
 * adding up to exactly kWeightOne.
 */
#include "panorama/HalftoneScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// With 14 fraction bits the largest sum is 255 * 16384 = 4177920, which fits an int with plenty of
// room.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The source pixels and fixed-point weights of one destination pixel.
struct CTaps {
    // Absolute column or row in the source picture, not relative to the clipped rectangle;
    // weights[i] belongs to pixel first + i.
    int first = 0;
    std::vector<int> weights;
};

// Taps for the destination pixels [visibleFirst, visibleLast) of a
// destination span of length `length` that shows the source span
// [sourceFirst, sourceFirst + sourceLength).
std::vector<CTaps> MakeTaps(int sourceFirst, int sourceLength, int length, int visibleFirst, int visibleLast)
{
    // Source pixels per destination pixel: above 1 when shrinking, below 1 when enlarging.
    const double scale = static_cast<double>(sourceLength) / length;
    // Half the width of the triangle. It never falls below one source pixel, so enlarging blends
    // neighbouring pixels and shrinking by 3 reaches 3 pixels to each side.
    const double support = std::max(scale, 1.0);
    std::vector<CTaps> taps;
    taps.reserve(static_cast<std::size_t>(std::max(0, visibleLast - visibleFirst)));
    for (int d = visibleFirst; d < visibleLast; ++d) {
        // Pixel centres lie at half positions, hence the 0.5 here and in the weight below; without
        // both the result would shift by a part of a pixel.
        const double centre = (d + 0.5) * scale;
        // Taps beyond the span are cut off rather than read, and dividing by the sum below makes
        // up for their missing weight at the edges.
        const int low = std::max(0, static_cast<int>(std::floor(centre - support)));
        const int high = std::min(sourceLength, static_cast<int>(std::ceil(centre + support)));
        std::vector<double> raw;
        double sum = 0.0;
        for (int i = low; i < high; ++i) {
            const double weight = std::max(0.0, 1.0 - std::fabs(i + 0.5 - centre) / support);
            raw.push_back(weight);
            sum += weight;
        }
        CTaps tap;
        tap.first = sourceFirst + low;
        if (sum <= 0.0) { // a single nearest pixel
            const int nearest = std::clamp(static_cast<int>(centre), 0, sourceLength - 1);
            tap.first = sourceFirst + nearest;
            tap.weights.push_back(kWeightOne);
        } else {
            // Example for scale 2 and d = 0: centre 1, raw weights 0.75, 0.75, 0.25, rounded to
            // 7022, 7022, 2341. They add up to 16385, so the first one is lowered to 7021.
            int given = 0;
            for (double weight : raw) {
                const int fixed = static_cast<int>(std::lround(weight / sum * kWeightOne));
                tap.weights.push_back(fixed);
                given += fixed;
            }
            // The rounding remainder goes to the heaviest tap, so that flat
            // areas stay exactly flat.
            auto heaviest = std::max_element(tap.weights.begin(), tap.weights.end());
            *heaviest += kWeightOne - given;
        }
        taps.push_back(std::move(tap));
    }
    return taps;
}

std::uint8_t Normalised(int sum)
{
    // Adding half of kWeightOne before the shift rounds to the nearest value instead of down.
    return static_cast<std::uint8_t>(std::clamp((sum + kWeightOne / 2) >> kWeightBits, 0, 255));
}

} // namespace

void StretchHalftone(const CDibBuffer& source, const CRect& from, CDibBuffer& destination, const CRect& to)
{
    if (source.IsEmpty() || destination.IsEmpty() || to.IsRectEmpty()) {
        return;
    }
    CRect clipped;
    if (!clipped.IntersectRect(from, CRect(0, 0, source.Width(), source.Height()))) {
        return;
    }
    // Clipping the source keeps the scale of the part that remains.
    CRect target = to;
    // Example: a `from` of 100 pixels starting at -10 on a source 80 wide, shown 50 wide, keeps
    // source columns 0 to 80, and the target runs from to.left + 5 to to.left + 45.
    if (clipped != from) {
        const double sx = static_cast<double>(to.Width()) / from.Width();
        const double sy = static_cast<double>(to.Height()) / from.Height();
        target = CRect(to.left + static_cast<int>((clipped.left - from.left) * sx),
                       to.top + static_cast<int>((clipped.top - from.top) * sy),
                       to.left + static_cast<int>((clipped.right - from.left) * sx),
                       to.top + static_cast<int>((clipped.bottom - from.top) * sy));
        // Truncation to whole pixels can leave nothing of a thin remainder, and MakeTaps must not
        // divide by a length of 0.
        if (target.IsRectEmpty()) {
            return;
        }
    }
    // The visible range counts from the target's own left and top edges: a target.left of -30
    // gives firstX = 30, so the scale still follows the whole target and only the visible pixels
    // are computed.
    const int firstX = std::max(0, -target.left);
    const int lastX = std::min(target.Width(), destination.Width() - target.left);
    const int firstY = std::max(0, -target.top);
    const int lastY = std::min(target.Height(), destination.Height() - target.top);
    if (firstX >= lastX || firstY >= lastY) {
        return;
    }
    // Entry 0 belongs to firstX or firstY, not to the target's edge, so the loops below index from
    // there.
    const std::vector<CTaps> columns = MakeTaps(clipped.left, clipped.Width(), target.Width(), firstX, lastX);
    const std::vector<CTaps> rows = MakeTaps(clipped.top, clipped.Height(), target.Height(), firstY, lastY);

    // Horizontal pass over the source rows that the visible rows need.
    const int rowFirst = rows.front().first;
    const int rowLast = rows.back().first + static_cast<int>(rows.back().weights.size());
    const int outWidth = lastX - firstX;
    // Holds only the needed rows, three bytes per pixel without padding. The source is read
    // completely into it before the first destination byte is written.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(rowLast - rowFirst) * outWidth * 3);
    for (int r = rowFirst; r < rowLast; ++r) {
        const std::uint8_t* in = source.TopRow(r);
        std::uint8_t* out = work.data() + static_cast<std::size_t>(r - rowFirst) * outWidth * 3;
        for (int x = 0; x < outWidth; ++x) {
            const CTaps& tap = columns[static_cast<std::size_t>(x)];
            int sum[3] = {0, 0, 0};
            const std::uint8_t* pixel = in + tap.first * 3;
            for (int weight : tap.weights) {
                sum[0] += pixel[0] * weight;
                sum[1] += pixel[1] * weight;
                sum[2] += pixel[2] * weight;
                pixel += 3;
            }
            out[x * 3] = Normalised(sum[0]);
            out[x * 3 + 1] = Normalised(sum[1]);
            out[x * 3 + 2] = Normalised(sum[2]);
        }
    }
    // Vertical pass into the destination.
    for (int y = firstY; y < lastY; ++y) {
        const CTaps& tap = rows[static_cast<std::size_t>(y - firstY)];
        // target.left + firstX is never negative, even where target.left is.
        std::uint8_t* out = destination.TopRow(target.top + y) + (target.left + firstX) * 3;
        for (int x = 0; x < outWidth * 3; ++x) {
            int sum = 0;
            // x counts bytes, not pixels, so one loop serves all three channels; the step of
            // outWidth * 3 stays in the same channel one row further down.
            const std::uint8_t* in = work.data() + static_cast<std::size_t>(tap.first - rowFirst) * outWidth * 3 + x;
            for (int weight : tap.weights) {
                sum += *in * weight;
                in += static_cast<std::ptrdiff_t>(outWidth) * 3;
            }
            out[x] = Normalised(sum);
        }
    }
}
