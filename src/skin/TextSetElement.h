#pragma once

#include "gdi/Font.h"
#include "props/FontSpec.h"
#include "surface/SkinElement.h"
#include "xml/TextAlign.h"

// The numbered texts of the tour window (labels and text links): only the
// text, in its alignment, colour and font, vertically centred and clipped to
// the bounds, with no frame and no fill.
class CTextSetElement : public CSkinElement {
public:
    void Draw(CDC& dc) override;

    int GetNumber() const { return m_number; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    ETextAlign GetTextAlign() const { return m_textAlign; }
    void SetTextAlign(ETextAlign align) { m_textAlign = align; }
    const CFontSpec& GetTextFont() const { return m_font; }
    void SetTextFont(const CFontSpec& font) { m_font = font; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    const CFont& GetFontHandle() const { return m_fontHandle; }

protected:
    CTextSetElement(ETextAlign textAlign, COLORREF textColor) : m_textAlign(textAlign), m_textColor(textColor) {}

    // The kind's next number; the text becomes the name.
    void TakeNumber(int number);
    // The text, its alignment, colour and font of another element.
    void CopyTextFrom(const CTextSetElement& other);
    // Makes the font again; the underline flag applies when allowed.
    void MakeFont(bool withUnderline) { m_fontHandle = m_font.CreateFont(withUnderline); }
    CFontSpec& Font() { return m_font; }

private:
    CString m_text;
    ETextAlign m_textAlign;
    CFontSpec m_font;
    COLORREF m_textColor;
    CFont m_fontHandle;
    int m_number = 0;
};
