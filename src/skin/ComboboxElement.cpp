/*
 * Draws a drop-down list as a still mock-up and ties its fields to property rows and saved XML
 * through the one table in Kind. Edits pass from the rows into the fields in ApplyProperties, then
 * ReloadResources turns the font description and picture path into the objects Draw uses. Setting
 * the font or image field alone therefore leaves the drawing unchanged until ReloadResources runs.
 * The mouse-over and pressed colours and pictures are kept as settings; Draw shows the normal
 * state.
 */
#include "skin/ComboboxElement.h"

#include "gdi/DC.h"
#include "gdi/TextAlignFlags.h"
#include "services/PlaceholderText.h"
#include "skin/CentredPicture.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

// The statics are built once, on the first call, and shared by all combo boxes, so they hold
// member pointers and no element's values. Each field supplies a row for the panel and an xml part
// for the file; a new field has to be added to both lists of the kind at the end.
const CSkinKind<CComboboxElement>& CComboboxElement::Kind()
{
    using E = CComboboxElement;
    using C = CComboboxControlType;
    using B = CButtonImageType;
    using F = CSkinFields<E>;
    static const auto font = F::Font(&E::GetTextFont, &E::SetTextFont, IDS_COMBO_FONT, IDS_COMBO_FONT_DESC,
                                     &C::AddTextFont, &C::GetTextFont);
    static const auto text = F::Color(&E::GetTextColor, &E::SetTextColor, IDS_COMBO_TEXTCOLOR, IDS_COMBO_TEXTCOLOR_DESC,
                                      &C::AddTextColor, &C::GetTextColor);
    static const auto mouseOver = F::Color(&E::GetTextMOColor, &E::SetTextMOColor, IDS_COMBO_MOCOLOR,
                                           IDS_COMBO_MOCOLOR_DESC, &C::AddTextMOColor, &C::GetTextMOColor);
    static const auto pressed = F::Color(&E::GetTextMDColor, &E::SetTextMDColor, IDS_COMBO_MDCOLOR,
                                         IDS_COMBO_MDCOLOR_DESC, &C::AddTextMDColor, &C::GetTextMDColor);
    // The button's colour stands inside ButtonImage: the combo box's
    // accessors work on that element (ComboboxOnButtonImage).
    static const auto back = F::Color(&E::GetBackColor, &E::SetBackColor, IDS_COMBO_BACKCOLOR, IDS_COMBO_BACKCOLOR_DESC,
                                      &C::AddBackColor, &C::GetBackColor);
    static const auto image = F::File(&E::GetButtonImage, &E::SetButtonImage, IDS_COMBO_IMAGE, IDS_COMBO_IMAGE_DESC,
                                      kClearToDefaultImage, CSkinPathRole::kPicture, &B::AddImage, &B::GetImage);
    static const auto mouseOverImage =
        F::File(&E::GetButtonMOImage, &E::SetButtonMOImage, IDS_COMBO_MOIMAGE, IDS_COMBO_MOIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &B::AddMOImage, &B::GetMOImage);
    static const auto pressedImage =
        F::File(&E::GetButtonMDImage, &E::SetButtonMDImage, IDS_COMBO_MDIMAGE, IDS_COMBO_MDIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &B::AddMDImage, &B::GetMDImage);
    static const auto border = F::Color(&E::GetBorderColor, &E::SetBorderColor, IDS_COMBO_BORDERCOLOR,
                                        IDS_COMBO_BORDERCOLOR_DESC, &C::AddBorderColor, &C::GetBorderColor);
    static const CSkinKind<E> kind{IDS_PROP_PLACEMENT_DESC,
                                   IDS_PROP_PLACEMENT_DESC,
                                   {{IDS_PROP_APPEARANCE,
                                     IDS_PROP_APPEARANCE_DESC,
                                     {font.row, text.row, mouseOver.row, pressed.row,
                                      F::SubCategory(IDS_COMBO_BUTTON, false, IDS_COMBO_BUTTON_DESC,
                                                     {back.row, image.row, mouseOverImage.row, pressedImage.row}),
                                      border.row}}},
                                   {font.xml, text.xml, mouseOver.xml, pressed.xml,
                                    F::XmlGroup(&C::AddButtonImage, &C::GetButtonImage,
                                                {back.xml, image.xml, mouseOverImage.xml, pressedImage.xml}),
                                    border.xml}};
    return kind;
}

// Only the normal picture is loaded, as the mock-up has no other state to show.
void CComboboxElement::ReloadResources()
{
    m_fontHandle = m_font.CreateFont(false);
    m_buttonPicture.LoadByName(m_image, IDG_COMBO_BUTTON);
}

bool CComboboxElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitCombobox(*this);
}

// Takes no number, since the name carries none. The pictures are only named here; loading them is
// left to ReloadResources.
void CComboboxElement::AssignNumber()
{
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    m_image = noFile;
    m_moImage = noFile;
    m_mdImage = noFile;
}

CString CComboboxElement::GetName() const
{
    return LoadResString(IDS_COMBO_NAME);
}

void CComboboxElement::ApplyProperties()
{
    // The fields must be filled first: the height check and the reload both work on what the rows
    // just wrote.
    ApplySkinProperties(*this, Kind(), m_rows);
    OnBoundsChanged();
    ReloadResources();
}

void CComboboxElement::OnBoundsChanged()
{
    // The test makes a call at the right height do nothing, so setting the height here cannot go
    // round endlessly.
    if (GetHeight() != kFixedHeight) {
        SetHeight(kFixedHeight);
    }
}

void CComboboxElement::Draw(CDC& dc)
{
    int x = GetX();
    int y = GetY();
    int w = GetWidth();
    int h = GetHeight();
    FrameBounds(dc, m_borderColor);
    FillInside(dc, kStyleColor);
    // At 100 wide and 20 high the button runs from x + 79 to x + 99 and from y + 1 to y + 19,
    // which leaves the frame's line visible above, below and to the right. It is painted after the
    // inside fill, which would otherwise cover it.
    CRect button(w >= kButtonWidth ? x + w - 21 : x, y + 1, x + w - 1, y + h - 1);
    dc.FillRect(button, CBrush(m_backColor));
    if (m_buttonPicture.IsLoaded()) {
        DrawPictureCentredIn(dc, m_buttonPicture, button);
    }
    DrawText(dc, TA_LEFT, m_textColor, GetName(), GetFontHandle());
}
