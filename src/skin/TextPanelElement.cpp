/*
 * Draws a framed text from a cached font handle, which SetTextFont leaves alone until
 * ReloadResources makes it again.
 */
#include "skin/TextPanelElement.h"

#include "gdi/TextAlignFlags.h"

CTextPanelElement::CTextPanelElement() : m_fontHandle(m_font.CreateFont(false)) {}

void CTextPanelElement::ReloadResources()
{
    m_fontHandle = m_font.CreateFont(false);
}

void CTextPanelElement::Draw(CDC& dc)
{
    FrameBounds(dc, kStyleColor);
    DrawText(dc, TA_LEFT, m_textColor, GetName(), &m_fontHandle);
}
