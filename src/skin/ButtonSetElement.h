#pragma once

#include "gdi/Font.h"
#include "pictures/DisplayPicture.h"
#include "props/FontSpec.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"
#include "xml/TextAlign.h"

// A button of the tour window: one of 17 kinds, each with its own running
// number, a caption, pictures for three states and an action that depends
// on the kind (a help picture, a web link, a tour path, a scene). Saved as
// SkinElement/ButtonSet.
class CButtonSetElement
    : public CTabledSkinElement<CButtonSetElement, CButtonControlType, &CSkinElementType::AddButtonSet> {
public:
    // The kind's table.
    static const CSkinKind<CButtonSetElement>& Kind();

    static constexpr int kDefaultWidth = 50;
    static constexpr int kDefaultHeight = 20;
    static constexpr COLORREF kPlainFaceColor = 0xC8D0D4;
    static constexpr int kHelpKind = 14;
    static constexpr int kLinkKind = 15;
    static constexpr int kTourPathKind = 16;
    static constexpr int kSceneKind = 17;
    // The kind without a hint.
    static constexpr int kPlainKind = 10;

    CButtonSetElement();

    // The kind takes its next number, and the caption becomes the kind's
    // text and that number.
    void SetKind(int kind);
    int GetKind() const { return m_kind; }
    int GetNumber() const { return m_number; }
    // The kind's text (string 62461 + kind - 1); empty outside 1 to 17.
    static CString GetKindText(int kind);

    // Makes the font again and loads the picture (a plain face for the
    // no-file text).
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // The new-button defaults: no tour path, no pictures, no help picture,
    // the kind's hint.
    void AssignNumber() override;
    CString GetName() const override;
    void ApplyProperties() override;
    // A copy at (x, y) of the same size whose kind takes its next number;
    // the caption is copied too.
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
    // A button of this one's kind, number and caption.
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    void Draw(CDC& dc) override;

    bool GetButtonEffect() const { return m_buttonEffect; }
    void SetButtonEffect(bool raised) { m_buttonEffect = raised; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    ETextAlign GetTextAlign() const { return m_textAlign; }
    void SetTextAlign(ETextAlign align) { m_textAlign = align; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    const CString& GetHint() const { return m_hint; }
    void SetHint(const CString& hint) { m_hint = hint; }
    COLORREF GetHintColor() const { return m_hintColor; }
    void SetHintColor(COLORREF color) { m_hintColor = color; }
    const CString& GetImage() const { return m_image; }
    void SetImage(const CString& path) { m_image = path; }
    const CString& GetMOImage() const { return m_moImage; }
    void SetMOImage(const CString& path) { m_moImage = path; }
    const CString& GetMDImage() const { return m_mdImage; }
    void SetMDImage(const CString& path) { m_mdImage = path; }
    const CFontSpec& GetTextFont() const { return m_font; }
    void SetTextFont(const CFontSpec& font) { m_font = font; }
    const CString& GetHelpFile() const { return m_helpFile; }
    void SetHelpFile(const CString& path) { m_helpFile = path; }
    const CString& GetHref() const { return m_href; }
    void SetHref(const CString& href) { m_href = href; }
    const CString& GetTarget() const { return m_target; }
    void SetTarget(const CString& target) { m_target = target; }
    const CString& GetTourPath() const { return m_tourPath; }
    void SetTourPath(const CString& name) { m_tourPath = name; }
    // The image path of the scene the button shows.
    const CString& GetLinkImage() const { return m_linkImage; }
    void SetLinkImage(const CString& scene) { m_linkImage = scene; }
    const CDisplayPicture& GetPicture() const { return m_picture; }
    const CFont& GetFontHandle() const { return m_fontHandle; }

private:
    static CString KindHint(int kind);

    int m_kind = 1;
    int m_number = 0;
    bool m_buttonEffect = true;
    CString m_text;
    ETextAlign m_textAlign = ETextAlign::Center;
    COLORREF m_color = 0x000000;
    CString m_hint;
    COLORREF m_hintColor = 0xE1FFFF;
    CString m_image;
    CString m_moImage;
    CString m_mdImage;
    CFontSpec m_font;
    CFont m_fontHandle;
    CDisplayPicture m_picture;
    CString m_helpFile;
    CString m_href;
    CString m_target = "_blank";
    CString m_tourPath;
    CString m_linkImage;
};
