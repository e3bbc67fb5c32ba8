/*
 * Defines the list box mock-up: one table ties its colours and font to property rows and XML
 * children, and the drawing works from the same members. The table goes through the setters, so an
 * edited or loaded colour is what Draw uses next. The font takes one step more: Draw uses a handle
 * made from the description, which ReloadResources makes again. The scroll bar is painted last,
 * over the right edge, in the skin window's look.
 */
#include "skin/ListboxElement.h"

#include "gdi/DC.h"
#include "gdi/TextAlignFlags.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

#include <algorithm>

const CSkinKind<CListboxElement>& CListboxElement::Kind()
{
    using E = CListboxElement;
    using C = CListboxControlType;
    using F = CSkinFields<E>;
    static const auto back = F::Color(&E::GetBackColor, &E::SetBackColor, IDS_LISTBOX_BACKCOLOR,
                                      IDS_LISTBOX_BACKCOLOR_DESC, &C::AddBackColor, &C::GetBackColor);
    static const auto font =
        F::Font(&E::GetFont, &E::SetFont, IDS_LISTBOX_FONT, IDS_LISTBOX_FONT_DESC, &C::AddTextFont, &C::GetTextFont);
    static const auto text = F::Color(&E::GetTextColor, &E::SetTextColor, IDS_LISTBOX_TEXTCOLOR,
                                      IDS_LISTBOX_TEXTCOLOR_DESC, &C::AddTextColor, &C::GetTextColor);
    static const auto mouseOver = F::Color(&E::GetTextMOColor, &E::SetTextMOColor, IDS_LISTBOX_MOCOLOR,
                                           IDS_LISTBOX_MOCOLOR_DESC, &C::AddTextMOColor, &C::GetTextMOColor);
    static const auto pressed = F::Color(&E::GetTextMDColor, &E::SetTextMDColor, IDS_LISTBOX_MDCOLOR,
                                         IDS_LISTBOX_MDCOLOR_DESC, &C::AddTextMDColor, &C::GetTextMDColor);
    static const auto border = F::Color(&E::GetBorderColor, &E::SetBorderColor, IDS_LISTBOX_BORDERCOLOR,
                                        IDS_LISTBOX_BORDERCOLOR_DESC, &C::AddBorderColor, &C::GetBorderColor);
    // Rows are kept in slots by this order, background 0 to border 5, and read back by the same
    // walk, so reordering them needs no other change. The XML list is separate and sets the order
    // in the saved file.
    static const CSkinKind<E> kind{IDS_PROP_PLACEMENT_DESC,
                                   IDS_PROP_PLACEMENT_DESC,
                                   {{IDS_PROP_APPEARANCE,
                                     IDS_PROP_APPEARANCE_DESC,
                                     {back.row, font.row, text.row, mouseOver.row, pressed.row, border.row}}},
                                   {font.xml, text.xml, mouseOver.xml, pressed.xml, border.xml, back.xml}};
    return kind;
}

// m_font is declared before m_fontHandle, so it is already built when the handle is made from it;
// the declarations must keep that order.
CListboxElement::CListboxElement() : m_fontHandle(m_font.CreateFont(false)) {}

void CListboxElement::ReloadResources()
{
    // SetFont stores the description alone, so the drawn font changes when this runs.
    m_fontHandle = m_font.CreateFont(false);
}

bool CListboxElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitListbox(*this);
}

CString CListboxElement::GetName() const
{
    return LoadResString(IDS_LISTBOX_NAME);
}

void CListboxElement::Draw(CDC& dc)
{
    FrameBounds(dc, m_borderColor);
    FillInside(dc, m_backColor);
    DrawText(dc, TA_LEFT, m_textColor, GetName(), &m_fontHandle);
    DrawScrollBar(dc);
}

void CListboxElement::DrawScrollBar(CDC& dc)
{
    int x = GetX();
    int y = GetY();
    int w = GetWidth();
    int h = GetHeight();
    // The bar holds to the right edge but may not start left of the element: with x 0, width 100
    // gives 84 to 99, and width 10 gives 0 to 10.
    int left = std::max(x + w - kBarWidth, x);
    int right = std::min(left + kBarWidth - 1, x + w);

    CScrollBarLook::DrawTrack(dc, CRect(left, y + 2, x + w - 1, y + h - 1),
                              CScrollBarLook::VerticalTrackColor(GetSkinWindow()));
    m_scrollBar.DrawArrow(dc, IDG_ARROW_UP, CRect(left, y + 1, right, std::min(y + 18, y + h)));
    int bottomTop = std::max(y + h - 17, y);
    m_scrollBar.DrawArrow(dc, IDG_ARROW_DOWN, CRect(left, bottomTop, right, std::min(bottomTop + 15, y + h)));

    constexpr float kThumbPlace = 0.382f;
    // With y 0 and height 50 this is 19.1 - 2, cut to 17, so the thumb takes 17 to 35. The down
    // arrow starts at 33; the thumb is drawn after it and lies over the overlap.
    int thumbTop = std::max(static_cast<int>(static_cast<float>(y) + kThumbPlace * static_cast<float>(h) - 2.0f), y);
    m_scrollBar.DrawThumb(dc, CScrollBarLook::VerticalBarImage(GetSkinWindow()),
                          CRect(left, thumbTop, right, std::min(thumbTop + 18, y + h)));
}
