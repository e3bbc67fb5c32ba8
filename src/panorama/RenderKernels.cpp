/*
 * Fills one output row in two passes: the first turns pixel rays into source columns and rows kept
 * in two float arrays, the second blends four source pixels at each stored position into three
 * output bytes. Both passes ask ActiveRenderKernel for their form, which heeds the kernel forced
 * by a scope before looking at the processor. The vector loops work on whole blocks and pass
 * leftovers, and blocks they cannot read with wide loads, to a narrower form. One row can
 * therefore mix forms, so a change to the arithmetic of one must be made in the others too.
 */
#include "panorama/RenderKernels.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
// Compiles the vector forms in; without it the stubs near the end take their names.
#define QM_RENDER_SIMD 1
#endif

namespace {

constexpr float kTwoPi = 6.28318530717959f;
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = 1.57079632679490f;

// Limits value to [0, high], with high itself allowed. The negated test also sends NaN to 0, which
// a plain value < 0 would let through.
float ClampTo(float value, float high)
{
    if (!(value >= 0.0f)) {
        return 0.0f;
    }
    return value > high ? high : value;
}

float WrapOnce(float angle)
{
    if (angle > kTwoPi) {
        return angle - kTwoPi;
    }
    if (angle < 0.0f) {
        return angle + kTwoPi;
    }
    return angle;
}

// Places pixel j and its mirror image k from one arctangent and one square root. Both lie equally
// far from the centre, so they share the source row. The two arrays must hold viewWidth entries.
void PositionAt(const CRowGeometry& g, int j, float* columns, float* rows)
{
    const float x = static_cast<float>(j) - g.centreX;
    const float a = WrapOnce(g.table->Atan(x * g.inverseZ) + g.pan + g.behind);
    // Reflects the azimuth about the pan: with pan 1.0, an azimuth of 0.8 gives 1.2. With pan and
    // a both in [0, two pi] the difference is at most a turn outside the range, so one wrap is
    // enough.
    const float mirrored = WrapOnce(2.0f * g.pan - a);
    // Height of the ray over its horizontal distance, hence the tangent of its elevation. The
    // sphere turns it into an angle; the cylinder scales it directly, perRadian being its radius
    // in source pixels.
    const float t = g.numerator / std::sqrt(x * x + g.z * g.z);
    const float y =
        ClampTo(g.sphere ? g.table->PolarAngle(t) * g.rowsPerRadian : g.middle - g.perRadian * t, g.sourceHeight);
    const int k = g.viewWidth - 1 - j;
    columns[j] = ClampTo(a * g.perRadian, g.sourceWidth);
    rows[j] = y;
    // Written after column j on purpose: if an odd width puts the middle pixel in the computed
    // half, j equals k and the mirrored value stays. The vector loop stores in the same order.
    columns[k] = ClampTo(mirrored * g.perRadian, g.sourceWidth);
    rows[k] = y;
}

// The column of a stored position moved by the shift, in [0, width].
float Shifted(float column, float shift, float width)
{
    column += shift;
    // One subtraction is enough because column is at most width and shift is below it: in a width
    // of 4000, column 3900 shifted by 250 gives 4150, then 150. Without a shift, a column equal to
    // width passes unchanged to the sampler.
    return column >= width && shift != 0.0f ? column - width : column;
}

// Samples the pixels from first up to, not including, count, so count is an end index and not a
// length. The pointers refer to pixel 0, which lets the vector loops redo a single block in place.
void SampleScalar(const CSourcePixels& source, const float* columns, const float* rows, float shift, int first,
                  int count, std::uint8_t* out)
{
    const float width = static_cast<float>(source.width);
    for (int j = first; j < count; ++j) {
        SampleBilinear(source, Shifted(columns[j], shift, width), rows[j], out + j * 3);
    }
}

#ifdef QM_RENDER_SIMD

// ---- AVX2 forms ----

__attribute__((target("avx2"))) __m256 ClampTo8(__m256 value, __m256 high)
{
    const __m256 zero = _mm256_setzero_ps();
    // The ordered comparison is false for NaN, so such lanes take zero just as in ClampTo.
    value = _mm256_blendv_ps(zero, value, _mm256_cmp_ps(value, zero, _CMP_GE_OQ));
    return _mm256_min_ps(value, high);
}

// Computes both moved angles for the eight lanes and then selects. The masks come from the unmoved
// angle, so a lane moves once at most, as in WrapOnce.
__attribute__((target("avx2"))) __m256 WrapOnce8(__m256 angle)
{
    const __m256 twoPi = _mm256_set1_ps(kTwoPi);
    const __m256 above = _mm256_cmp_ps(angle, twoPi, _CMP_GT_OQ);
    const __m256 below = _mm256_cmp_ps(angle, _mm256_setzero_ps(), _CMP_LT_OQ);
    const __m256 lowered = _mm256_sub_ps(angle, twoPi);
    const __m256 raised = _mm256_add_ps(angle, twoPi);
    return _mm256_blendv_ps(_mm256_blendv_ps(angle, raised, below), lowered, above);
}

// The table entry of a ratio's size: trunc(|b| * 100000) up to 1, else
// trunc(100000 / |b|); `small` tells which.
__attribute__((target("avx2"))) __m256 TableEntry8(const CArctanTable& table, __m256 size, __m256& small)
{
    const __m256 steps = _mm256_set1_ps(static_cast<float>(CArctanTable::kSteps));
    small = _mm256_cmp_ps(size, _mm256_set1_ps(1.0f), _CMP_LE_OQ);
    // Ratio 0.5 gives index 50000 and ratio 4 gives 25000, so the index runs from 0 to kSteps
    // inclusive. A size of zero makes the division infinite, but the blend discards that lane's
    // quotient.
    const __m256 argument = _mm256_blendv_ps(_mm256_div_ps(steps, size), _mm256_mul_ps(size, steps), small);
    const __m256i index = _mm256_cvttps_epi32(argument);
    return _mm256_i32gather_ps(table.Data(), index, 4);
}

// Replaces NaN by zero, since NaN is the one value that is not ordered with itself. Such a lane,
// from 0 / 0 for instance, would convert to the lowest integer and make the gather read far
// outside the table.
__attribute__((target("avx2"))) __m256 NotNaN8(__m256 value)
{
    return _mm256_and_ps(value, _mm256_cmp_ps(value, value, _CMP_ORD_Q));
}

// Looks up the size of b and restores the sign at the end. Above 1 it uses atan(b) = pi/2 -
// atan(1/b): for b = -4 the entry is about 0.245, which gives 1.326 and then -1.326.
__attribute__((target("avx2"))) __m256 Atan8(const CArctanTable& table, __m256 b)
{
    b = NotNaN8(b);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 size = _mm256_andnot_ps(signBit, b);
    __m256 small;
    const __m256 entry = TableEntry8(table, size, small);
    const __m256 positive = _mm256_blendv_ps(_mm256_sub_ps(_mm256_set1_ps(kHalfPi), entry), entry, small);
    const __m256 negative = _mm256_cmp_ps(b, _mm256_setzero_ps(), _CMP_LT_OQ);
    return _mm256_blendv_ps(positive, _mm256_xor_ps(positive, signBit), negative);
}

// The angle down from the vertical, pi/2 - atan(g), chosen from four cases by sign and size. For g
// = 0 it is pi/2, for g = 4 the entry itself, 0.245, and for g = -4 it is pi - 0.245 = 2.897.
__attribute__((target("avx2"))) __m256 PolarAngle8(const CArctanTable& table, __m256 g)
{
    g = NotNaN8(g);
    const __m256 size = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), g);
    __m256 small;
    const __m256 entry = TableEntry8(table, size, small);
    const __m256 halfPi = _mm256_set1_ps(kHalfPi);
    const __m256 positive = _mm256_blendv_ps(entry, _mm256_sub_ps(halfPi, entry), small);
    const __m256 negative =
        _mm256_blendv_ps(_mm256_sub_ps(_mm256_set1_ps(kPi), entry), _mm256_add_ps(entry, halfPi), small);
    return _mm256_blendv_ps(negative, positive, _mm256_cmp_ps(g, _mm256_setzero_ps(), _CMP_GE_OQ));
}

// Turns the lane order round, because mirrored pixels run from right to left while the computed
// ones run from left to right.
__attribute__((target("avx2"))) __m256 Reverse8(__m256 v)
{
    return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// Places eight pixels and their eight mirrors per step, with the operations of PositionAt in the
// same order. Multiplications and additions stay separate: a fused one rounds once instead of
// twice and could change the last bit.
__attribute__((target("avx2"))) void ComputeRowAvx2(const CRowGeometry& g, float* columns, float* rows)
{
    const CArctanTable& table = *g.table;
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 centreX = _mm256_set1_ps(g.centreX);
    const __m256 inverseZ = _mm256_set1_ps(g.inverseZ);
    const __m256 zz = _mm256_set1_ps(g.z * g.z);
    const __m256 pan = _mm256_set1_ps(g.pan);
    const __m256 behind = _mm256_set1_ps(g.behind);
    const __m256 twicePan = _mm256_set1_ps(2.0f * g.pan);
    const __m256 numerator = _mm256_set1_ps(g.numerator);
    const __m256 perRadian = _mm256_set1_ps(g.perRadian);
    const __m256 width = _mm256_set1_ps(g.sourceWidth);
    const __m256 height = _mm256_set1_ps(g.sourceHeight);
    const __m256 middle = _mm256_set1_ps(g.middle);
    const __m256 rowsPerRadian = _mm256_set1_ps(g.rowsPerRadian);
    int j = 0;
    for (; j + 8 <= g.halfWidth; j += 8) {
        // Adding the lane number to j is exact for whole numbers below 2^24, so x matches the
        // scalar value.
        const __m256 x = _mm256_sub_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(j)), lanes), centreX);
        const __m256 a = WrapOnce8(_mm256_add_ps(_mm256_add_ps(Atan8(table, _mm256_mul_ps(x, inverseZ)), pan), behind));
        const __m256 mirrored = WrapOnce8(_mm256_sub_ps(twicePan, a));
        const __m256 t = _mm256_div_ps(numerator, _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(x, x), zz)));
        const __m256 vertical = g.sphere ? _mm256_mul_ps(PolarAngle8(table, t), rowsPerRadian)
                                         : _mm256_sub_ps(middle, _mm256_mul_ps(perRadian, t));
        const __m256 y = ClampTo8(vertical, height);
        _mm256_storeu_ps(columns + j, ClampTo8(_mm256_mul_ps(a, perRadian), width));
        _mm256_storeu_ps(rows + j, y);
        // The leftmost mirror of the block, which belongs to pixel j + 7. With viewWidth 100 and j
        // = 0 the mirrors fill 92 to 99, and pixel 0 belongs at 99, hence the reversal.
        const int k = g.viewWidth - 1 - (j + 7);
        _mm256_storeu_ps(columns + k, Reverse8(ClampTo8(_mm256_mul_ps(mirrored, perRadian), width)));
        _mm256_storeu_ps(rows + k, Reverse8(y));
    }
    // The columns short of a full block: with halfWidth 50, pixels 48 and 49 are placed here.
    for (; j < g.halfWidth; ++j) {
        PositionAt(g, j, columns, rows);
    }
}

// Four eight-byte loads at byte offsets: plain loads, which keep more cache
// misses in flight than a gather does.
__attribute__((target("avx2"))) __m256i LoadPairs(const std::uint8_t* bits, const int* offsets)
{
    long long q[4];
    for (int k = 0; k < 4; ++k) {
        // Pixel offsets are multiples of three plus a row start, so the address is often unaligned
        // and memcpy is the defined way to read it. The load takes two pixels of three bytes and
        // two bytes beyond them.
        std::memcpy(&q[k], bits + offsets[k], sizeof(long long));
    }
    return _mm256_setr_epi64x(q[0], q[1], q[2], q[3]);
}

// One channel of eight pixels: ((A * 1024 + (B - A) wx) * 1024 + (bottom -
// top) wy) >> 20, which equals the sampler's formula term for term.
__attribute__((target("avx2"))) __m256i Channel8(__m256i a, __m256i b, __m256i c, __m256i d, __m256i wx, __m256i wy,
                                                 int shift)
{
    // Keeps one channel per 32-bit lane; shift is 0, 8 or 16 for the first, second or third byte
    // of the pixel.
    const __m256i mask = _mm256_set1_epi32(0xFF);
    a = _mm256_and_si256(_mm256_srli_epi32(a, shift), mask);
    b = _mm256_and_si256(_mm256_srli_epi32(b, shift), mask);
    c = _mm256_and_si256(_mm256_srli_epi32(c, shift), mask);
    d = _mm256_and_si256(_mm256_srli_epi32(d, shift), mask);
    // With a = 100, b = 200 and wx = 512, top is 102400 + 51200 = 153600, which is 150 in units of
    // 1/1024.
    const __m256i top = _mm256_add_epi32(_mm256_slli_epi32(a, 10), _mm256_mullo_epi32(_mm256_sub_epi32(b, a), wx));
    const __m256i bottom = _mm256_add_epi32(_mm256_slli_epi32(c, 10), _mm256_mullo_epi32(_mm256_sub_epi32(d, c), wx));
    // top and bottom are at most 255 * 1024 = 261120, so full is at most 267386880 and fits a
    // signed 32-bit lane.
    const __m256i full =
        _mm256_add_epi32(_mm256_slli_epi32(top, 10), _mm256_mullo_epi32(_mm256_sub_epi32(bottom, top), wy));
    return _mm256_srai_epi32(full, 20);
}

// Samples eight pixels at a time: positions become fixed-point numbers, those become byte offsets
// of the four corners, and Channel8 blends the corners. The source must have passed Addressable,
// since the offsets are 32 bits wide and the last load position is size - 8.
__attribute__((target("avx2"))) void SampleAvx2(const CSourcePixels& source, const float* columns, const float* rows,
                                                float shift, int count, std::uint8_t* out)
{
    const __m256 columnShift = _mm256_set1_ps(shift);
    const __m256 sourceWidth = _mm256_set1_ps(static_cast<float>(source.width));
    // Carries the shift != 0 test of Shifted into the lanes: with no shift the mask is empty and a
    // column equal to the width is not reduced here.
    const __m256 wraps = shift != 0.0f ? _mm256_castsi256_ps(_mm256_set1_epi32(-1)) : _mm256_setzero_ps();
    const __m256 scale = _mm256_set1_ps(1024.0f);
    const __m256i fraction = _mm256_set1_epi32(1023);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i width = _mm256_set1_epi32(source.width);
    const __m256i lastColumn = _mm256_set1_epi32(source.width - 1);
    const __m256i height = _mm256_set1_epi32(source.height);
    const __m256i lastRow = _mm256_set1_epi32(source.height - 1);
    const __m256i stride = _mm256_set1_epi32(source.stride);
    const long long size = static_cast<long long>(source.stride) * source.height;
    // The highest offset at which an eight-byte load still ends inside the image.
    const __m256i lastOffset = _mm256_set1_epi32(static_cast<int>(size - 8));
    // Drops the unused fourth byte of four pixels, leaving twelve bytes; the -1 entries clear the
    // last four.
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        __m256 column = _mm256_add_ps(_mm256_loadu_ps(columns + j), columnShift);
        const __m256 past = _mm256_and_ps(wraps, _mm256_cmp_ps(column, sourceWidth, _CMP_GE_OQ));
        column = _mm256_blendv_ps(column, _mm256_sub_ps(column, sourceWidth), past);
        // Fixed point with ten fraction bits: column 10.75 becomes 11008, which splits into column
        // 10 and weight 768.
        const __m256i xi = _mm256_cvttps_epi32(_mm256_mul_ps(column, scale));
        const __m256i yi = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_loadu_ps(rows + j), scale));
        __m256i c0 = _mm256_srai_epi32(xi, 10);
        __m256i r0 = _mm256_srai_epi32(yi, 10);
        const __m256i wx = _mm256_and_si256(xi, fraction);
        __m256i wy = _mm256_and_si256(yi, fraction);
        // An unshifted column may equal the width, as the clamp allows it; it is the same
        // direction as column 0.
        c0 = _mm256_sub_epi32(c0, _mm256_and_si256(_mm256_cmpgt_epi32(c0, lastColumn), width));
        // Rows do not wrap like columns. A row clamped to the height, say 1000 of 1000, reads row
        // 999 with a lower weight of zero, so the lower pair adds nothing.
        const __m256i pastTop = _mm256_cmpgt_epi32(r0, lastRow);
        r0 = _mm256_blendv_epi8(r0, lastRow, pastTop);
        wy = _mm256_andnot_si256(pastTop, wy);
        __m256i c1 = _mm256_add_epi32(c0, one);
        // The right neighbour of the last column is column 0, where the panorama closes.
        c1 = _mm256_andnot_si256(_mm256_cmpeq_epi32(c1, width), c1);
        __m256i r1 = _mm256_add_epi32(r0, one);
        // Keeps the lower row's offset inside the image when the upper row is the last one.
        r1 = _mm256_andnot_si256(_mm256_cmpeq_epi32(r1, height), r1);
        const __m256i row0 = _mm256_mullo_epi32(r0, stride);
        const __m256i row1 = _mm256_mullo_epi32(r1, stride);
        // Three bytes per pixel, formed as c0 + 2 * c0 without a multiplication.
        const __m256i x0 = _mm256_add_epi32(c0, _mm256_add_epi32(c0, c0));
        const __m256i oa = _mm256_add_epi32(row0, x0);
        const __m256i oc = _mm256_add_epi32(row1, x0);
        // Each pair of corners is read with one eight-byte load, which needs
        // the right neighbour next to the left one and eight readable bytes.
        const __m256i wrapped = _mm256_cmpeq_epi32(c1, _mm256_setzero_si256());
        // c1 is 0 only after wrapping, since c0 + 1 is at least 1. The two corners then lie at
        // opposite ends of the row and one load cannot hold both.
        const __m256i outside = _mm256_or_si256(
            wrapped, _mm256_or_si256(_mm256_cmpgt_epi32(oa, lastOffset), _mm256_cmpgt_epi32(oc, lastOffset)));
        if (!_mm256_testz_si256(outside, outside)) {
            // A single such lane sends the whole block through the scalar form. It gets the
            // unadvanced pointers, because it indexes from the start of the row.
            SampleScalar(source, columns, rows, shift, j, j + 8, out);
            continue;
        }
        alignas(32) int topOffsets[8];
        alignas(32) int bottomOffsets[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(topOffsets), oa);
        _mm256_store_si256(reinterpret_cast<__m256i*>(bottomOffsets), oc);
        const __m256i top0 = LoadPairs(source.bits, topOffsets);
        const __m256i top1 = LoadPairs(source.bits, topOffsets + 4);
        const __m256i bottom0 = LoadPairs(source.bits, bottomOffsets);
        const __m256i bottom1 = LoadPairs(source.bits, bottomOffsets + 4);
        // Split into corners; the pixels then stand in the order 0 1 4 5 2 3 6 7.
        const __m256i split = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 8, 9, 10, -1, 11, 12, 13, -1, 0, 1, 2, -1, 3,
                                               4, 5, -1, 8, 9, 10, -1, 11, 12, 13, -1);
        const __m256 t0 = _mm256_castsi256_ps(_mm256_shuffle_epi8(top0, split));
        const __m256 t1 = _mm256_castsi256_ps(_mm256_shuffle_epi8(top1, split));
        const __m256 u0 = _mm256_castsi256_ps(_mm256_shuffle_epi8(bottom0, split));
        const __m256 u1 = _mm256_castsi256_ps(_mm256_shuffle_epi8(bottom1, split));
        // Within each 128-bit half, 0x88 takes the even elements, the left corners, and 0xDD the
        // odd ones, the right corners. From pairs 0 1 | 2 3 and 4 5 | 6 7 this gives the order 0 1
        // 4 5 | 2 3 6 7.
        const __m256i a = _mm256_castps_si256(_mm256_shuffle_ps(t0, t1, 0x88));
        const __m256i b = _mm256_castps_si256(_mm256_shuffle_ps(t0, t1, 0xDD));
        const __m256i c = _mm256_castps_si256(_mm256_shuffle_ps(u0, u1, 0x88));
        const __m256i d = _mm256_castps_si256(_mm256_shuffle_ps(u0, u1, 0xDD));
        const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
        // The weights must follow the corners into the shuffled order, or a pixel would be blended
        // with another pixel's fractions.
        const __m256i wxOrdered = _mm256_permutevar8x32_epi32(wx, order);
        const __m256i wyOrdered = _mm256_permutevar8x32_epi32(wy, order);
        const __m256i blue = Channel8(a, b, c, d, wxOrdered, wyOrdered, 0);
        const __m256i green = Channel8(a, b, c, d, wxOrdered, wyOrdered, 8);
        const __m256i red = Channel8(a, b, c, d, wxOrdered, wyOrdered, 16);
        // Back to the order of the pixels (the order above is its own inverse).
        const __m256i pixels = _mm256_permutevar8x32_epi32(
            _mm256_or_si256(blue, _mm256_or_si256(_mm256_slli_epi32(green, 8), _mm256_slli_epi32(red, 16))), order);
        const __m128i low = _mm_shuffle_epi8(_mm256_castsi256_si128(pixels), pack);
        const __m128i high = _mm_shuffle_epi8(_mm256_extracti128_si256(pixels, 1), pack);
        std::uint8_t* target = out + j * 3;
        // The second store ends 12 + 16 = 28 bytes past target. Nine remaining pixels offer 27
        // bytes and ten offer 30, so ten are needed to stay within the row.
        if (j + 10 <= count) {
            // Each store spills four bytes into the next pixels, which later
            // stores write again.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 12), high);
        } else {
            // Near the end of the row the block goes through a local buffer, so that exactly 24
            // bytes reach the output.
            alignas(16) std::uint8_t bytes[32];
            _mm_store_si128(reinterpret_cast<__m128i*>(bytes), low);
            _mm_store_si128(reinterpret_cast<__m128i*>(bytes + 16), high);
            std::memcpy(target, bytes, 12);
            std::memcpy(target + 12, bytes + 16, 12);
        }
    }
    // Finishes the fewer than eight pixels left over, with j as the first index.
    SampleScalar(source, columns, rows, shift, j, count, out);
}

// ---- AVX-512 form of the sampling, sixteen pixels at a time ----

// GCC 12 warns about its own AVX-512 intrinsics (their undefined
// placeholders) when it does not optimise.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define QM_AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi")))

// Fetches eight corner pairs in the manner of LoadPairs; offsets must hold eight entries, with
// eight readable bytes at each.
QM_AVX512 __m512i LoadPairs8(const std::uint8_t* bits, const int* offsets)
{
    long long q[8];
    for (int k = 0; k < 8; ++k) {
        std::memcpy(&q[k], bits + offsets[k], sizeof(long long));
    }
    return _mm512_setr_epi64(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
}

// The arithmetic of Channel8 on sixteen lanes. The two must stay equal in rounding and order of
// steps, since one row can be sampled partly by each.
QM_AVX512 __m512i Channel16(__m512i a, __m512i b, __m512i c, __m512i d, __m512i wx, __m512i wy, int shift)
{
    const __m512i mask = _mm512_set1_epi32(0xFF);
    a = _mm512_and_si512(_mm512_srli_epi32(a, shift), mask);
    b = _mm512_and_si512(_mm512_srli_epi32(b, shift), mask);
    c = _mm512_and_si512(_mm512_srli_epi32(c, shift), mask);
    d = _mm512_and_si512(_mm512_srli_epi32(d, shift), mask);
    const __m512i top = _mm512_add_epi32(_mm512_slli_epi32(a, 10), _mm512_mullo_epi32(_mm512_sub_epi32(b, a), wx));
    const __m512i bottom = _mm512_add_epi32(_mm512_slli_epi32(c, 10), _mm512_mullo_epi32(_mm512_sub_epi32(d, c), wx));
    const __m512i full =
        _mm512_add_epi32(_mm512_slli_epi32(top, 10), _mm512_mullo_epi32(_mm512_sub_epi32(bottom, top), wy));
    return _mm512_srai_epi32(full, 20);
}

// Follows SampleAvx2 with blocks of sixteen and the same demands on the source. Comparisons give
// one bit per lane here, so wraps and replacements are masked operations instead of blends.
QM_AVX512 void SampleAvx512(const CSourcePixels& source, const float* columns, const float* rows, float shift,
                            int count, std::uint8_t* out)
{
    const __m512 columnShift = _mm512_set1_ps(shift);
    const __m512 sourceWidth = _mm512_set1_ps(static_cast<float>(source.width));
    const __mmask16 wraps = shift != 0.0f ? 0xFFFF : 0;
    const __m512 scale = _mm512_set1_ps(1024.0f);
    const __m512i fraction = _mm512_set1_epi32(1023);
    const __m512i one = _mm512_set1_epi32(1);
    const __m512i width = _mm512_set1_epi32(source.width);
    const __m512i lastColumn = _mm512_set1_epi32(source.width - 1);
    const __m512i height = _mm512_set1_epi32(source.height);
    const __m512i lastRow = _mm512_set1_epi32(source.height - 1);
    const __m512i stride = _mm512_set1_epi32(source.stride);
    const long long size = static_cast<long long>(source.stride) * source.height;
    const __m512i lastOffset = _mm512_set1_epi32(static_cast<int>(size - 8));
    // The byte shuffle works inside 128-bit quarters, so one pattern is repeated in all four. It
    // spreads two packed pixels into two four-byte cells with the fourth byte cleared.
    const __m512i split = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 8, 9, 10, -1, 11, 12, 13, -1));
    // The shuffles below leave pixel order[i] in lane i; back is its inverse.
    const __m512i order = _mm512_setr_epi32(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    // For example, pixel 2 stands in lane 4, so entry 2 is 4. Unlike the eight-lane order, this
    // one is not its own inverse.
    const __m512i back = _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    alignas(64) std::uint8_t packIndex[64] = {};
    for (int o = 0; o < 48; ++o) {
        // Output byte 5 is the third byte of pixel 1, and comes from 5 / 3 * 4 + 5 % 3 = 6. The
        // last sixteen entries stay zero, and the store mask leaves their bytes out.
        packIndex[o] = static_cast<std::uint8_t>(o / 3 * 4 + o % 3);
    }
    const __m512i pack = _mm512_load_si512(packIndex);
    const __mmask64 pixelBytes = (1ULL << 48) - 1;
    int j = 0;
    for (; j + 16 <= count; j += 16) {
        __m512 column = _mm512_add_ps(_mm512_loadu_ps(columns + j), columnShift);
        const __mmask16 past = wraps & _mm512_cmp_ps_mask(column, sourceWidth, _CMP_GE_OQ);
        column = _mm512_mask_sub_ps(column, past, column, sourceWidth);
        const __m512i xi = _mm512_cvttps_epi32(_mm512_mul_ps(column, scale));
        const __m512i yi = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_loadu_ps(rows + j), scale));
        __m512i c0 = _mm512_srai_epi32(xi, 10);
        __m512i r0 = _mm512_srai_epi32(yi, 10);
        const __m512i wx = _mm512_and_si512(xi, fraction);
        // Must be taken before r0 is replaced by the last row below, or it would come out empty
        // and the weight would not be cleared.
        const __mmask16 pastTop = _mm512_cmpgt_epi32_mask(r0, lastRow);
        const __m512i wy = _mm512_maskz_and_epi32(static_cast<__mmask16>(~pastTop), yi, fraction);
        c0 = _mm512_mask_sub_epi32(c0, _mm512_cmpgt_epi32_mask(c0, lastColumn), c0, width);
        r0 = _mm512_mask_mov_epi32(r0, pastTop, lastRow);
        __m512i c1 = _mm512_add_epi32(c0, one);
        const __mmask16 wrapped = _mm512_cmpeq_epi32_mask(c1, width);
        __m512i r1 = _mm512_add_epi32(r0, one);
        r1 = _mm512_maskz_mov_epi32(static_cast<__mmask16>(~_mm512_cmpeq_epi32_mask(r1, height)), r1);
        const __m512i x0 = _mm512_add_epi32(c0, _mm512_add_epi32(c0, c0));
        const __m512i oa = _mm512_add_epi32(_mm512_mullo_epi32(r0, stride), x0);
        const __m512i oc = _mm512_add_epi32(_mm512_mullo_epi32(r1, stride), x0);
        // Each pair of corners is read with one eight-byte load, which needs
        // the right neighbour next to the left one and eight readable bytes.
        if (wrapped | _mm512_cmpgt_epi32_mask(oa, lastOffset) | _mm512_cmpgt_epi32_mask(oc, lastOffset)) {
            // One wrapping or out-of-reach lane sends all sixteen pixels through the scalar form.
            SampleScalar(source, columns, rows, shift, j, j + 16, out);
            continue;
        }
        alignas(64) int topOffsets[16];
        alignas(64) int bottomOffsets[16];
        _mm512_store_si512(topOffsets, oa);
        _mm512_store_si512(bottomOffsets, oc);
        const __m512 t0 = _mm512_castsi512_ps(_mm512_shuffle_epi8(LoadPairs8(source.bits, topOffsets), split));
        const __m512 t1 = _mm512_castsi512_ps(_mm512_shuffle_epi8(LoadPairs8(source.bits, topOffsets + 8), split));
        const __m512 u0 = _mm512_castsi512_ps(_mm512_shuffle_epi8(LoadPairs8(source.bits, bottomOffsets), split));
        const __m512 u1 = _mm512_castsi512_ps(_mm512_shuffle_epi8(LoadPairs8(source.bits, bottomOffsets + 8), split));
        // Even elements are the left corners and odd ones the right, as with eight lanes; the
        // quarters then hold pixels 0 1 8 9, 2 3 10 11 and so on, which is what order describes.
        const __m512i a = _mm512_castps_si512(_mm512_shuffle_ps(t0, t1, 0x88));
        const __m512i b = _mm512_castps_si512(_mm512_shuffle_ps(t0, t1, 0xDD));
        const __m512i c = _mm512_castps_si512(_mm512_shuffle_ps(u0, u1, 0x88));
        const __m512i d = _mm512_castps_si512(_mm512_shuffle_ps(u0, u1, 0xDD));
        const __m512i wxOrdered = _mm512_permutexvar_epi32(order, wx);
        const __m512i wyOrdered = _mm512_permutexvar_epi32(order, wy);
        const __m512i blue = Channel16(a, b, c, d, wxOrdered, wyOrdered, 0);
        const __m512i green = Channel16(a, b, c, d, wxOrdered, wyOrdered, 8);
        const __m512i red = Channel16(a, b, c, d, wxOrdered, wyOrdered, 16);
        const __m512i pixels = _mm512_permutexvar_epi32(
            back, _mm512_or_si512(blue, _mm512_or_si512(_mm512_slli_epi32(green, 8), _mm512_slli_epi32(red, 16))));
        // The mask limits the store to 48 bytes, so the end of the row needs no local buffer.
        _mm512_mask_storeu_epi8(out + j * 3, pixelBytes, _mm512_permutexvar_epi8(pack, pixels));
    }
    // Hands on fewer than sixteen pixels with the three pointers advanced, so indices restart at
    // 0. For a count of 30, sixteen are done here, then at most eight in the AVX2 loop and the
    // rest by the scalar form.
    SampleAvx2(source, columns + j, rows + j, shift, count - j, out + j * 3);
}

#pragma GCC diagnostic pop

// Tests the same five features that QM_AVX512 names, as the compiler may use any of them in those
// functions. The answer is found once and kept, since the question comes up for every row.
bool HasAvx512()
{
    static const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                               __builtin_cpu_supports("avx512vbmi");
    return avx512;
}

bool HasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

#else

// Without the vector forms both tests are false, so no scope can force them and ActiveRenderKernel
// yields Scalar. The empty functions below just let the shared code compile.
bool HasAvx512()
{
    return false;
}
bool HasAvx2()
{
    return false;
}
void ComputeRowAvx2(const CRowGeometry&, float*, float*) {}
void SampleAvx2(const CSourcePixels&, const float*, const float*, float, int, std::uint8_t*) {}
void SampleAvx512(const CSourcePixels&, const float*, const float*, float, int, std::uint8_t*) {}

#endif

// Gathers address the source with 32-bit offsets.
bool Addressable(const CSourcePixels& source)
{
    // The products are formed in 64 bits so that they cannot overflow before the comparison. The
    // lower bound keeps size - 8 from going negative: an image of six bytes must take the scalar
    // form.
    return static_cast<long long>(source.stride) * source.height < INT_MAX && source.stride * 1LL * source.height >= 8;
}

// The form a CScopedRenderKernel forces; none while no scope lives. Only the
// renderers' thread reads and sets it.
std::optional<ERenderKernel> g_forcedKernel;

} // namespace

bool IsRenderKernelAvailable(ERenderKernel kernel)
{
    switch (kernel) {
    case ERenderKernel::Scalar: return true;
    case ERenderKernel::Avx2: return HasAvx2();
    // Also needs AVX2, because SampleAvx512 leaves its last pixels to SampleAvx2 and the positions
    // are computed by ComputeRowAvx2.
    case ERenderKernel::Avx512: return HasAvx512() && HasAvx2();
    }
    return false;
}

ERenderKernel ActiveRenderKernel()
{
    if (g_forcedKernel) {
        // Needs no test here, as the scope's constructor refuses a form the processor lacks.
        return *g_forcedKernel;
    }
    if (IsRenderKernelAvailable(ERenderKernel::Avx512)) {
        return ERenderKernel::Avx512;
    }
    return HasAvx2() ? ERenderKernel::Avx2 : ERenderKernel::Scalar;
}

// Saves the form in force before changing it. If the constructor throws, the forced form is still
// untouched, and no destructor runs to restore it.
CScopedRenderKernel::CScopedRenderKernel(ERenderKernel kernel) : m_previous(g_forcedKernel)
{
    if (!IsRenderKernelAvailable(kernel)) {
        throw std::invalid_argument("The processor lacks that form of the render loops");
    }
    g_forcedKernel = kernel;
}

// Puts back what was in force at construction, so nested scopes must end in reverse order: Scalar
// inside Avx2 returns to Avx2, then to no forced form.
CScopedRenderKernel::~CScopedRenderKernel()
{
    g_forcedKernel = m_previous;
}

void ComputeRowPositions(const CRowGeometry& row, float* columns, float* rows)
{
    if (ActiveRenderKernel() != ERenderKernel::Scalar) {
        ComputeRowAvx2(row, columns, rows);
        return;
    }
    ComputeRowPositionsScalar(row, columns, rows);
}

// Ignores any forced form, which makes it a reference to compare the others with.
void ComputeRowPositionsScalar(const CRowGeometry& row, float* columns, float* rows)
{
    for (int j = 0; j < row.halfWidth; ++j) {
        PositionAt(row, j, columns, rows);
    }
}

void SampleRowScalar(const CSourcePixels& source, const float* columns, const float* rows, float shift, int count,
                     std::uint8_t* out)
{
    SampleScalar(source, columns, rows, shift, 0, count, out);
}

void SampleRow(const CSourcePixels& source, const float* columns, const float* rows, float shift, int count,
               std::uint8_t* out)
{
    // The size test comes first and outranks even a forced kernel, so an image the vector forms
    // cannot address is sampled by the scalar one.
    const ERenderKernel kernel = Addressable(source) ? ActiveRenderKernel() : ERenderKernel::Scalar;
    switch (kernel) {
    case ERenderKernel::Avx512: SampleAvx512(source, columns, rows, shift, count, out); return;
    case ERenderKernel::Avx2: SampleAvx2(source, columns, rows, shift, count, out); return;
    case ERenderKernel::Scalar: break;
    }
    SampleScalar(source, columns, rows, shift, 0, count, out);
}
