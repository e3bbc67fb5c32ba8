/*
 * Defines the text link as a table of fields plus the behaviour that a table cannot express. Kind
 * ties each getter and setter to a property row and an XML child, and the tabled base class works
 * from that table to edit, save and load. The setters only store values; the drawn font follows
 * the font description and link behaviour when ReloadResources runs, as it does at the end of
 * ApplyProperties.
 */
#include "skin/TextLinkSetElement.h"

#include "skin/NumberedName.h"
#include "skin/SkinNumbering.h"
#include "skin/SkinStringIds.h"
#include "skin/TextAlignChoices.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CTextLinkSetElement>& CTextLinkSetElement::Kind()
{
    using E = CTextLinkSetElement;
    using C = CTextLinkControlType;
    using F = CSkinFields<E>;
    // These statics are built once, in this order, on the first call, so each field is complete
    // when the table below takes its row and xml parts.
    static const auto text =
        F::Text(&E::GetText, &E::SetText, IDS_TEXTLINK_TEXT, IDS_TEXTLINK_TEXT_DESC, &C::AddText, &C::GetText);
    static const auto align = F::Choice(&E::GetTextAlign, &E::SetTextAlign, IDS_TEXTLINK_ALIGN, IDS_TEXTLINK_ALIGN_DESC,
                                        TextAlignChoices(), &C::AddTextAlign, &C::GetTextAlign);
    static const auto font = F::Font(&E::GetTextFont, &E::SetTextFont, IDS_TEXTLINK_FONT, IDS_TEXTLINK_FONT_DESC,
                                     &C::AddTextFont, &C::GetTextFont);
    static const auto color = F::Color(&E::GetTextColor, &E::SetTextColor, IDS_TEXTLINK_TEXTCOLOR,
                                       IDS_TEXTLINK_TEXTCOLOR_DESC, &C::AddTextColor, &C::GetTextColor);
    static const auto mouseOver = F::Color(&E::GetTextMOColor, &E::SetTextMOColor, IDS_TEXTLINK_MOCOLOR,
                                           IDS_TEXTLINK_MOCOLOR_DESC, &C::AddTextMOColor, &C::GetTextMOColor);
    static const auto pressed = F::Color(&E::GetTextMDColor, &E::SetTextMDColor, IDS_TEXTLINK_MDCOLOR,
                                         IDS_TEXTLINK_MDCOLOR_DESC, &C::AddTextMDColor, &C::GetTextMDColor);
    // The value after the three entries is the fallback: a row text that matches none of them
    // reads back as never underlined.
    static const auto behavior =
        F::Choice(&E::GetLinkBehavior, &E::SetLinkBehavior, IDS_TEXTLINK_BEHAVIOR, IDS_TEXTLINK_BEHAVIOR_DESC,
                  {{{IDS_LINK_UNDERLINED, kAlwaysUnderlined},
                    {IDS_LINK_UNDERLINED_ON_HOVER, kUnderlinedOnHover},
                    {IDS_LINK_NOT_UNDERLINED, kNeverUnderlined}},
                   kNeverUnderlined},
                  &C::AddLinkBehavior, &C::GetLinkBehavior);
    static const auto action = F::Action(&E::GetAction, &E::SetAction, IDS_TEXTLINK_ACTION, IDS_TEXTLINK_ACTION_DESC,
                                         &C::AddAction, &C::GetAction);
    static const CSkinKind<E> kind{
        IDS_PROP_PLACEMENT_DESC,
        IDS_PROP_PLACEMENT_DESC,
        {{IDS_PROP_APPEARANCE,
          IDS_PROP_APPEARANCE_DESC,
          {text.row, align.row, font.row, color.row, mouseOver.row, pressed.row}},
         {IDS_PROP_BEHAVIOR, IDS_PROP_BEHAVIOR_DESC, {behavior.row, action.row}}},
        {text.xml, align.xml, font.xml, color.xml, mouseOver.xml, pressed.xml, behavior.xml, action.xml}};
    return kind;
}

// A COLORREF has red in its low byte, so 0xFF0000 is blue.
CTextLinkSetElement::CTextLinkSetElement() : CTabledSkinElement(ETextAlign::Center, 0xFF0000)
{
    ReloadResources();
}

void CTextLinkSetElement::ReloadResources()
{
    // Each reload derives the underline from the behaviour, so one set through SetTextFont does
    // not last: behaviours 1 and 2 both turn it off.
    Font().SetUnderline(m_linkBehavior == kAlwaysUnderlined);
    MakeFont(true);
}

bool CTextLinkSetElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitTextLinkSet(*this);
}

void CTextLinkSetElement::AssignNumber()
{
    TakeNumber(NextTextLinkNumber());
}

CString CTextLinkSetElement::GetName() const
{
    return NumberedName(IDS_TEXTLINK_NAME, GetNumber());
}

std::unique_ptr<CDrawObject> CTextLinkSetElement::Duplicate(int x, int y) const
{
    auto copy = std::make_unique<CTextLinkSetElement>();
    copy->SetSkinWindow(GetSkinWindow());
    // Numbering replaces the text with the new name, so it has to come before CopyTextFrom; in the
    // other order the copy would lose the source's text.
    copy->AssignNumber();
    copy->SetBounds(x, y, GetWidth(), GetHeight());
    copy->CopyTextFrom(*this);
    copy->m_linkBehavior = m_linkBehavior;
    copy->m_textMOColor = m_textMOColor;
    copy->m_textMDColor = m_textMDColor;
    copy->m_action = m_action;
    return copy;
}
