/*
 * Redraws the output for each step: first the old image, then ten strips of the new one over it,
 * placed by StripAt. No result of an earlier step is reused, so percentages may come in any order.
 */
#include "panorama/StripsTransition.h"

#include "panorama/HalftoneScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

CStripsTransition::CStrip CStripsTransition::StripAt(int viewWidth, int percent, int index)
{
    const float strip = static_cast<float>(viewWidth) / kStripCount;
    const float open = static_cast<float>(std::clamp(percent, 0, 100)) * strip / 100.0f;
    CStrip result;
    result.sourceX = static_cast<int>(static_cast<float>(index) * strip);
    result.sourceWidth = static_cast<int>(std::lround(strip));
    // The added 1 keeps the strip at least one column wide. For width 805, index 1 and 50 percent,
    // the strip is 80.5 and open 40.25, so 41 columns are drawn from column 100 and the source is
    // 81 columns from 80.
    result.destinationWidth = static_cast<int>(open + 1.0f);
    result.destinationX = static_cast<int>(static_cast<float>(index) * strip +
                                           (strip - static_cast<float>(result.destinationWidth)) / 2.0f);
    return result;
}

void CStripsTransition::Blend(int percent)
{
    if (!m_output || m_output->IsEmpty() || !m_old || m_old->IsEmpty() || !m_new || m_new->IsEmpty() || m_width <= 0 ||
        m_height <= 0) {
        return;
    }
    const CRect view(0, 0, m_width, m_height);
    if (m_old->Width() == m_output->Width() && m_old->Height() == m_output->Height()) {
        // Equal dimensions allow one block copy; otherwise the old image is stretched to the view.
        std::memcpy(m_output->Bits(), m_old->Bits(), m_output->SizeInBytes());
    } else {
        StretchHalftone(*m_old, CRect(0, 0, m_old->Width(), m_old->Height()), *m_output, view);
    }
    for (int index = 0; index < kStripCount; ++index) {
        const CStrip strip = StripAt(m_width, percent, index);
        StretchHalftone(*m_new, CRect(strip.sourceX, 0, strip.sourceX + strip.sourceWidth, m_height), *m_output,
                        CRect(strip.destinationX, 0, strip.destinationX + strip.destinationWidth, m_height));
    }
}
