/*
 * Draws and numbers the texts that labels and links share.
 */
#include "skin/TextSetElement.h"

#include "skin/TextAlignChoices.h"

void CTextSetElement::Draw(CDC& dc)
{
    DrawText(dc, TextAlignFlags(m_textAlign), m_textColor, m_text, &m_fontHandle);
}

void CTextSetElement::TakeNumber(int number)
{
    // Set before GetName is called, because a name can contain the number, as a text link's does.
    m_number = number;
    m_text = GetName();
}

void CTextSetElement::CopyTextFrom(const CTextSetElement& other)
{
    m_text = other.m_text;
    m_textAlign = other.m_textAlign;
    m_textColor = other.m_textColor;
    m_font = other.m_font;
}
