#pragma once

#include "gdi/Font.h"
#include "pictures/DisplayPicture.h"
#include "props/FontSpec.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

#include <optional>

// The one-line drop-down list of scene names of the tour window, as a
// mock-up: its name in the chosen colour and font, with the drop button. Its
// height is always 20. Saved as SkinElement/Combobox, with the drop button's
// colour inside ButtonImage before the three pictures.
class CComboboxElement
    : public CTabledSkinElement<CComboboxElement, CComboboxControlType, &CSkinElementType::AddCombobox> {
public:
    // The kind's table.
    static const CSkinKind<CComboboxElement>& Kind();

    static constexpr int kFixedHeight = 20;
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = kFixedHeight;
    // The width of the drop button's box.
    static constexpr int kButtonWidth = 20;

    // Makes the font and loads the button picture (the built-in one for the
    // no-file text).
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // The new-object defaults: the three button pictures become the no-file
    // text.
    void AssignNumber() override;
    CString GetName() const override;
    void ApplyProperties() override;
    // Any other height returns to the fixed one.
    void OnBoundsChanged() override;
    void Draw(CDC& dc) override;

    const CFontSpec& GetTextFont() const { return m_font; }
    void SetTextFont(const CFontSpec& font) { m_font = font; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextMOColor() const { return m_textMOColor; }
    void SetTextMOColor(COLORREF color) { m_textMOColor = color; }
    COLORREF GetTextMDColor() const { return m_textMDColor; }
    void SetTextMDColor(COLORREF color) { m_textMDColor = color; }
    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }
    // The drop button's fill.
    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    const CString& GetButtonImage() const { return m_image; }
    void SetButtonImage(const CString& path) { m_image = path; }
    const CString& GetButtonMOImage() const { return m_moImage; }
    void SetButtonMOImage(const CString& path) { m_moImage = path; }
    const CString& GetButtonMDImage() const { return m_mdImage; }
    void SetButtonMDImage(const CString& path) { m_mdImage = path; }
    const CDisplayPicture& GetButtonPicture() const { return m_buttonPicture; }
    // None until the first ReloadResources.
    const CFont* GetFontHandle() const { return m_fontHandle ? &*m_fontHandle : nullptr; }

private:
    CDisplayPicture m_buttonPicture;
    CFontSpec m_font;
    COLORREF m_textColor = 0x000000;
    COLORREF m_textMOColor = 0x0000FF;
    COLORREF m_textMDColor = 0x800080;
    COLORREF m_borderColor = 0x000000;
    COLORREF m_backColor = 0xC8D0D4;
    CString m_image;
    CString m_moImage;
    CString m_mdImage;
    std::optional<CFont> m_fontHandle;
};
