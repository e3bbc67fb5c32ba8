/*
 * Adds to the shared text element what is particular to a label: its table, numbering, name and
 * copying. Text, alignment, colour and font live in the base class, and the font handle is made
 * again from its description by ReloadResources.
 */
#include "skin/LabelSetElement.h"

#include "skin/NumberedName.h"
#include "skin/SkinNumbering.h"
#include "skin/SkinStringIds.h"
#include "skin/TextAlignChoices.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CLabelSetElement>& CLabelSetElement::Kind()
{
    using E = CLabelSetElement;
    using C = CLabelControlType;
    using F = CSkinFields<E>;
    static const auto text =
        F::Text(&E::GetText, &E::SetText, IDS_LABEL_TEXT, IDS_LABEL_TEXT_DESC, &C::AddText, &C::GetText);
    static const auto align = F::Choice(&E::GetTextAlign, &E::SetTextAlign, IDS_LABEL_ALIGN, IDS_LABEL_ALIGN_DESC,
                                        TextAlignChoices(), &C::AddTextAlign, &C::GetTextAlign);
    static const auto font = F::Font(&E::GetTextFont, &E::SetTextFont, IDS_LABEL_FONT, IDS_LABEL_FONT_DESC,
                                     &C::AddTextFont, &C::GetTextFont);
    static const auto color = F::Color(&E::GetTextColor, &E::SetTextColor, IDS_LABEL_TEXTCOLOR,
                                       IDS_LABEL_TEXTCOLOR_DESC, &C::AddTextColor, &C::GetTextColor);
    // The two lists are ordered separately: the panel shows the text first, while the file has it
    // last. Reordering the rows does not touch the saved form, but reordering the xml list does.
    static const CSkinKind<E> kind{
        IDS_PROP_PLACEMENT_DESC,
        IDS_PROP_PLACEMENT_DESC,
        {{IDS_PROP_APPEARANCE, IDS_PROP_APPEARANCE_DESC, {text.row, align.row, font.row, color.row}}},
        {align.xml, font.xml, color.xml, text.xml}};
    return kind;
}

// Starts left-aligned and black, and makes the font at once, so a label has one before
// ReloadResources first runs.
CLabelSetElement::CLabelSetElement() : CTabledSkinElement(ETextAlign::Left, 0x000000)
{
    MakeFont(false);
}

void CLabelSetElement::ReloadResources()
{
    MakeFont(false);
}

bool CLabelSetElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitLabelSet(*this);
}

void CLabelSetElement::AssignNumber()
{
    TakeNumber(NextLabelNumber());
}

CString CLabelSetElement::GetName() const
{
    return NumberedName(IDS_LABEL_NAME, GetNumber());
}

std::unique_ptr<CDrawObject> CLabelSetElement::Duplicate(int x, int y) const
{
    auto copy = std::make_unique<CLabelSetElement>();
    copy->SetSkinWindow(GetSkinWindow());
    copy->AssignNumber();
    copy->SetBounds(x, y, GetWidth(), GetHeight());
    // Has to come after AssignNumber, which sets the text to the new name: a copy of a label
    // reading "Welcome" then gets its own number but still reads "Welcome".
    copy->CopyTextFrom(*this);
    return copy;
}
