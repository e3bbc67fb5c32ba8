#pragma once

#include "gdi/Font.h"
#include "props/FontSpec.h"
#include "props/PropertyStringIds.h"
#include "skin/SkinField.h"
#include "surface/SkinElement.h"

// The text areas of the tour window that show a text of the tour (the scene
// description and the status bar): a frame and the name, left-aligned, in
// the text colour and font.
class CTextPanelElement : public CSkinElement {
public:
    // Makes the font again from its description.
    void ReloadResources() override;
    void Draw(CDC& dc) override;

    const CFontSpec& GetTextFont() const { return m_font; }
    void SetTextFont(const CFontSpec& font) { m_font = font; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    const CFont& GetFontHandle() const { return m_fontHandle; }

protected:
    CTextPanelElement();
    // The kind's table: a font row and a colour row; TextFont, then
    // TextColor.
    template <class E, class C>
    static CSkinKind<E> MakeKind(int fontCaption, int fontDescription, int colorCaption, int colorDescription);

private:
    COLORREF m_textColor = 0x000000;
    CFontSpec m_font;
    CFont m_fontHandle;
};

template <class E, class C>
CSkinKind<E> CTextPanelElement::MakeKind(int fontCaption, int fontDescription, int colorCaption, int colorDescription)
{
    using F = CSkinFields<E>;
    auto font =
        F::Font(&E::GetTextFont, &E::SetTextFont, fontCaption, fontDescription, &C::AddTextFont, &C::GetTextFont);
    auto color = F::Color(&E::GetTextColor, &E::SetTextColor, colorCaption, colorDescription, &C::AddTextColor,
                          &C::GetTextColor);
    return {IDS_PROP_PLACEMENT_DESC,
            IDS_PROP_PLACEMENT_DESC,
            {{IDS_PROP_APPEARANCE, IDS_PROP_APPEARANCE_DESC, {font.row, color.row}}},
            {font.xml, color.xml}};
}
