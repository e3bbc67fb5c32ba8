#pragma once

#include "skin/SkinAction.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "skin/TextSetElement.h"

// A text of the tour window that acts as a link, numbered per kind: only the
// text, underlined when its link behaviour is 0 (always underlined). Saved
// as SkinElement/TextLinkSet.
class CTextLinkSetElement : public CTabledSkinElement<CTextLinkSetElement, CTextLinkControlType,
                                                      &CSkinElementType::AddTextLinkSet, CTextSetElement> {
public:
    // The kind's table.
    static const CSkinKind<CTextLinkSetElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 20;
    static constexpr int kAlwaysUnderlined = 0;
    static constexpr int kUnderlinedOnHover = 1;
    static constexpr int kNeverUnderlined = 2;

    CTextLinkSetElement();

    // The font's underline follows the link behaviour; the font is made
    // again with underlining.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // Takes the next text-link number; the text becomes the name.
    void AssignNumber() override;
    CString GetName() const override;
    // A copy at (x, y) of the same size with the next number and the same
    // text.
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;

    COLORREF GetTextMOColor() const { return m_textMOColor; }
    void SetTextMOColor(COLORREF color) { m_textMOColor = color; }
    COLORREF GetTextMDColor() const { return m_textMDColor; }
    void SetTextMDColor(COLORREF color) { m_textMDColor = color; }
    int GetLinkBehavior() const { return m_linkBehavior; }
    void SetLinkBehavior(int behavior) { m_linkBehavior = behavior; }
    const CSkinAction& GetAction() const { return m_action; }
    void SetAction(const CSkinAction& action) { m_action = action; }
    void SetActionKind(EActionKind kind) { m_action.kind = kind; }
    void SetActionImagePath(const CString& path) { m_action.imagePath = path; }
    void SetActionHref(const CString& href) { m_action.href = href; }
    void SetActionTargetKind(int kind) { m_action.targetKind = kind; }

private:
    COLORREF m_textMOColor = 0x0000FF;
    COLORREF m_textMDColor = 0x800080;
    int m_linkBehavior = kAlwaysUnderlined;
    CSkinAction m_action;
};
