/*
 * Checks how new, copied and placed elements get their numbers. The counters are shared state
 * outside the elements: image sets, labels and text links have one each, and buttons have one for
 * each button kind. A new element or a duplicate takes the next number, whereas placing a
 * prototype reuses the prototype's. Expected numbers depend on the fixture's reset and on the
 * order in which a test creates its elements.
 */
#include "ElementTestSupport.h"

#include "skin/ButtonSetElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/SkinStringIds.h"
#include "skin/TextLinkSetElement.h"

#include <gtest/gtest.h>

namespace {

class NumberingTest : public CSkinElementTest {};

// Builds the expected caption, with the number directly behind the text and no space added.
CString Numbered(int stringId, int number)
{
    CString text = LoadResString(stringId);
    text.AppendFormat("%d", number);
    return text;
}

// Shares its name with the caption helper; the explicit template argument selects this one.
template <class E>
std::unique_ptr<E> Numbered()
{
    auto element = std::make_unique<E>();
    element->AssignNumber();
    return element;
}

} // namespace

TEST_F(NumberingTest, EachNumberedKindCountsOnItsOwnFromTheLastReset)
{
    auto first = Numbered<CImageSetElement>();
    auto second = Numbered<CImageSetElement>();
    auto label = Numbered<CLabelSetElement>();
    auto link = Numbered<CTextLinkSetElement>();
    EXPECT_EQ(first->GetName(), Numbered(IDS_IMAGESET_NAME, 1));
    EXPECT_EQ(second->GetName(), Numbered(IDS_IMAGESET_NAME, 2));
    EXPECT_EQ(label->GetName(), Numbered(IDS_LABEL_NAME, 1));
    EXPECT_EQ(label->GetText(), Numbered(IDS_LABEL_NAME, 1));
    EXPECT_EQ(link->GetText(), Numbered(IDS_TEXTLINK_NAME, 1));

    // A skin with two image sets was read: three more are numbered 3 to 5.
    ResetImageSetNumbering();
    // The element is destroyed at once, but its number stays used.
    Numbered<CImageSetElement>();
    Numbered<CImageSetElement>();
    for (int number : {3, 4, 5}) {
        EXPECT_EQ(Numbered<CImageSetElement>()->GetNumber(), number);
    }
    // The label above took 1, and resetting the image sets left the label counter alone.
    EXPECT_EQ(Numbered<CLabelSetElement>()->GetNumber(), 2);
}

TEST_F(NumberingTest, APastedCopyTakesTheNextNumberAndKeepsTheText)
{
    auto label = Numbered<CLabelSetElement>();
    label->SetBounds(1, 2, 30, 12);
    label->SetText("Welcome");
    label->SetTextAlign(ETextAlign::Right);
    auto copy = label->Duplicate(40, 50);
    auto* pasted = static_cast<CLabelSetElement*>(copy.get());
    EXPECT_EQ(pasted->GetNumber(), 2);
    EXPECT_EQ(pasted->GetText(), "Welcome");
    EXPECT_EQ(pasted->GetTextAlign(), ETextAlign::Right);
    // The copy keeps the size of 30 by 12, so from 40, 50 it reaches to 70, 62.
    EXPECT_EQ(pasted->GetBounds(), CRect(40, 50, 70, 62));

    auto image = Numbered<CImageSetElement>();
    image->SetAction({EActionKind::FlatScene, "/a.png", "/hall.jpg", 2});
    auto imageCopy = image->Duplicate(0, 0);
    // Again 2 and not 3 or 4, since the two labels were counted elsewhere.
    EXPECT_EQ(static_cast<CImageSetElement&>(*imageCopy).GetNumber(), 2);
    EXPECT_EQ(static_cast<CImageSetElement&>(*imageCopy).GetAction(), image->GetAction());
}

TEST_F(NumberingTest, ButtonKindsCountApartAndADuplicateKeepsTheCaption)
{
    CButtonSetElement left;
    // Setting the kind is enough here for number and caption; AssignNumber is not called.
    left.SetKind(1);
    CButtonSetElement right;
    right.SetKind(2);
    EXPECT_EQ(left.GetText(), Numbered(IDS_BUTTON_KIND_FIRST, 1));
    EXPECT_EQ(right.GetNumber(), 1);
    EXPECT_EQ(left.GetName(), Numbered(IDS_BUTTON_KIND_FIRST, 1) + LoadResString(IDS_BUTTON_NAME_END));

    auto copy = left.Duplicate(10, 10);
    auto& pasted = static_cast<CButtonSetElement&>(*copy);
    EXPECT_EQ(pasted.GetNumber(), 2);
    // The copy has number 2 but still shows the caption ending in 1.
    EXPECT_EQ(pasted.GetText(), left.GetText());
    // The counter holds the last number given out, not the next one.
    EXPECT_EQ(GetButtonKindCounter(1), 2);

    // Placing copies the prototype's kind, number and caption.
    auto placed = left.CreateAt(5, 5);
    auto& button = static_cast<CButtonSetElement&>(*placed);
    EXPECT_EQ(button.GetKind(), 1);
    EXPECT_EQ(button.GetNumber(), 1);
    EXPECT_EQ(GetButtonKindCounter(1), 2);

    // Deleting buttons resets nothing; reading a skin does.
    copy.reset();
    EXPECT_EQ(GetButtonKindCounter(1), 2);
    ResetButtonNumbering();
    // After a reset to 0 the next button of the kind gets number 1.
    EXPECT_EQ(GetButtonKindCounter(1), 0);
}

TEST_F(NumberingTest, NewButtonsGetTheirKindsHintExceptThePlainKind)
{
    for (int kind = 1; kind <= 17; ++kind) {
        CButtonSetElement button;
        button.SetKind(kind);
        button.AssignNumber();
        EXPECT_EQ(button.GetTourPath(), LoadResString(IDS_NO_TOUR_PATH));
        if (kind == CButtonSetElement::kPlainKind) {
            EXPECT_EQ(button.GetHint(), "");
        } else {
            EXPECT_FALSE(button.GetHint().IsEmpty()) << kind;
        }
    }
    CButtonSetElement nine;
    nine.SetKind(9);
    nine.AssignNumber();
    CButtonSetElement eleven;
    eleven.SetKind(11);
    eleven.AssignNumber();
    // Kinds 9 and 11 are two apart but their hint ids only one, so a hint's id can't be had by
    // adding a fixed offset to the kind.
    EXPECT_EQ(nine.GetHint(), LoadResString(62738));
    EXPECT_EQ(eleven.GetHint(), LoadResString(62739));
}

TEST_F(NumberingTest, AKindOutsideTheRangeCountsWithoutHarm)
{
    CButtonSetElement button;
    // Outside the 1 to 17 used above: such a kind has no text and no hint, yet it is counted under
    // its own value, and the counter of kind 1 stays at 0.
    button.SetKind(99);
    button.AssignNumber();
    EXPECT_EQ(CButtonSetElement::GetKindText(99), "");
    EXPECT_EQ(button.GetHint(), "");
    EXPECT_EQ(GetButtonKindCounter(99), 1);
    EXPECT_EQ(GetButtonKindCounter(1), 0);
}
