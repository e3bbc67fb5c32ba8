/*
 * Mixes two images into an output buffer with integer arithmetic.
 */
#include "panorama/CrossFade.h"

#include <algorithm>

namespace {

bool Covers(const CDibBuffer* buffer, int width, int height)
{
    return buffer && !buffer->IsEmpty() && buffer->Width() >= width && buffer->Height() >= height;
}

} // namespace

void CCrossFade::Blend(int percent)
{
    // The loops trust m_width and m_height, so all three buffers must be at least that large.
    if (!Covers(m_old, m_width, m_height) || !Covers(m_new, m_width, m_height) ||
        !Covers(m_output, m_width, m_height)) {
        return;
    }
    // Percent becomes a 10-bit weight: 50 gives 512, which turns 200 and 100 into 150, and 100
    // gives 1024, which yields exactly the new byte.
    const int factor = std::clamp(percent, 0, 100) * 1024 / 100;
    const int rowBytes = m_width * 3;
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* a = m_old->BufferRow(y);
        const std::uint8_t* b = m_new->BufferRow(y);
        std::uint8_t* out = m_output->BufferRow(y);
        for (int x = 0; x < rowBytes; ++x) {
            out[x] = static_cast<std::uint8_t>(a[x] - ((factor * (a[x] - b[x])) >> 10));
        }
    }
}
