#pragma once

#include "gdi/Font.h"
#include "props/FontSpec.h"
#include "skin/ScrollBarLook.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

// The list of scene names of the tour window, as a mock-up: its name where
// the scene names go, in the chosen colours and font, with the vertical
// scroll bar of the skin window's look. Saved as SkinElement/Listbox, the
// background colour last.
class CListboxElement : public CTabledSkinElement<CListboxElement, CListboxControlType, &CSkinElementType::AddListbox> {
public:
    // The kind's table.
    static const CSkinKind<CListboxElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 50;
    // The width of the scroll bar.
    static constexpr int kBarWidth = 16;

    CListboxElement();

    // Makes the font again from its description.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
    void Draw(CDC& dc) override;

    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    const CFontSpec& GetFont() const { return m_font; }
    void SetFont(const CFontSpec& font) { m_font = font; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextMOColor() const { return m_textMOColor; }
    void SetTextMOColor(COLORREF color) { m_textMOColor = color; }
    COLORREF GetTextMDColor() const { return m_textMDColor; }
    void SetTextMDColor(COLORREF color) { m_textMDColor = color; }
    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }

private:
    void DrawScrollBar(CDC& dc);

    COLORREF m_backColor = 0xFFFFFF;
    CFontSpec m_font;
    COLORREF m_textColor = 0x000000;
    COLORREF m_textMOColor = 0x0000FF;
    COLORREF m_textMDColor = 0x800080;
    COLORREF m_borderColor = 0x000000;
    CFont m_fontHandle;
    CScrollBarLook m_scrollBar;
};
