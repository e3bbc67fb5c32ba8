/*
 * Keeps a progress position within the caller's range and mirrors it to a wxGauge, which counts
 * from 0. Range and position are stored even when no gauge is attached.
 */
#include "ui/ProgressCtrl.h"

#include <wx/gauge.h>

#include <algorithm>

void CProgressCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = std::max(lower, upper);
    if (auto* gauge = dynamic_cast<wxGauge*>(GetWx()))
        gauge->SetRange(std::max(m_upper - m_lower, 1));
    // Clamps the old position to the new range and shows it with the new offset.
    SetPos(m_pos);
}

int CProgressCtrl::SetPos(int pos)
{
    const int previous = m_pos;
    m_pos = std::clamp(pos, m_lower, m_upper);
    if (auto* gauge = dynamic_cast<wxGauge*>(GetWx()))
        gauge->SetValue(m_pos - m_lower);
    return previous;
}

int CProgressCtrl::GetPos() const
{
    return m_pos;
}

int CProgressCtrl::StepIt()
{
    int next = m_pos + m_step;
    if (next > m_upper)
        next = m_lower + (next - m_upper); // wraps round as a progress bar does
    return SetPos(next);
}
