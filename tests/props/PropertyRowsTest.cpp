/*
 * Builds property rows, groups them into categories and checks their state, their drawing and
 * their link to the object they describe. Drawing goes into small test images whose pixels are
 * then counted or read at chosen points. Rows are owned by their category or panel, while
 * CPlacementRows and CKeptRows only remember them, so several tests watch what happens when rows
 * are replaced or destroyed.
 */
#include "gdi/SystemColors.h"
#include "props/KeptRows.h"
#include "props/PlacementRows.h"
#include "props/PropIntValue.h"
#include "props/PropTextValue.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "res/StringIds.h"
#include "surface/DrawObject.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A drawing object with nothing but bounds, enough for the placement rows to read and write.
class CBox : public CDrawObject {
public:
    CBox(int x, int y, int width, int height) { SetBounds(x, y, width, height); }
};

// The value text is what these tests look at; the caption is the same for every row made here.
std::unique_ptr<CPropertyValueItem> TextRow(const CString& text, bool readOnly = false)
{
    return std::make_unique<CPropertyValueItem>(IDS_PROP_X, std::make_unique<CPropTextValue>(text), kDisplayText,
                                                kEditInPlace, readOnly);
}

class PropertyRowsTest : public ::testing::Test {
protected:
    // Captions, descriptions and placeholder texts come from the string library, so it has to be
    // in place before a row is made.
    void SetUp() override { UseEnglishLibrary(); }
};

} // namespace

TEST_F(PropertyRowsTest, ACategoryOwnsItsChildrenAndMarksThemShown)
{
    auto heading = MakeCategoryRow(IDS_PROP_PLACEMENT, true, true, IDS_PROP_PLACEMENT_DESC);
    auto sub = MakeCategoryRow(IDS_PROP_POSITION, false, true, IDS_PROP_X_DESC);
    // AddItem takes over the row and returns a plain pointer to it. The pointer is valid only as
    // long as the heading lives, and sub is empty from here on.
    CPropertyCategoryItem* position = heading->AddItem(std::move(sub));
    CPropertyValueItem* row = position->AddItem(TextRow("5"));

    EXPECT_TRUE(heading->IsShown());
    EXPECT_FALSE(position->IsExpanded());
    // The sub-category is closed, yet it is shown because it was added to the heading.
    EXPECT_TRUE(position->IsShown());
    EXPECT_TRUE(row->IsShown());
    EXPECT_EQ(row->GetParent(), position);
    EXPECT_EQ(position->GetParent(), heading.get());
    EXPECT_EQ(heading->GetChild(0), position);
    // An index past the last child gives null, so callers can probe without asking for the count.
    EXPECT_EQ(heading->GetChild(1), nullptr);
    EXPECT_EQ(row->GetChildCount(), 0);
    EXPECT_EQ(heading->GetCaption(), LoadResString(IDS_PROP_PLACEMENT));
    EXPECT_EQ(heading->GetDescription(), LoadResString(IDS_PROP_PLACEMENT_DESC));

    // A sub-category that is not expanded is not shown by adding to it.
    auto lone = MakeCategoryRow(IDS_PROP_SIZE, false, true, IDS_PROP_WIDTH_DESC);
    lone->AddItem(TextRow("1"));
    EXPECT_FALSE(lone->IsShown());
}

TEST_F(PropertyRowsTest, ClearingAValueGivesTheTextOfItsChooserKind)
{
    struct Case {
        int chooser;
        CString text;
    };
    for (const Case& c : {Case{kClearToEmpty, ""}, Case{kClearToDefaultImage, LoadResString(IDS_DEFAULT_IMAGE)},
                          Case{kClearToUnset, LoadResString(IDS_UNSET_VALUE)}}) {
        auto row = MakeDialogRow(IDS_PROP_X, "/pictures/a.jpg", kDialogLink, c.chooser, IDS_PROP_X_DESC);
        CPropValue& value = *row->GetValue();
        // Every link field gets a value other than its cleared state, so each check below shows a
        // real reset.
        value.SetImagePath("/b.jpg");
        value.SetLinkKind(EActionKind::WebAddress);
        value.SetLinkText("http://example.org");
        value.SetLinkTarget(3);
        EXPECT_EQ(row->ClearValue(), c.text);
        EXPECT_EQ(row->GetTextValue(), c.text);
        EXPECT_EQ(value.GetImagePath(), "");
        // Clearing leaves no kind of "none": the kind goes back to PanoramaScene with an empty
        // path.
        EXPECT_EQ(value.GetLinkKind(), EActionKind::PanoramaScene);
        EXPECT_EQ(value.GetLinkText(), "");
        EXPECT_EQ(value.GetLinkTarget(), 0);
    }
}

TEST_F(PropertyRowsTest, AReadOnlyTextIsDrawnInTheButtonFaceColour)
{
    CTestImage editable(120, 20);
    CTestImage readOnly(120, 20);
    CRect area(0, 0, 120, 20);
    // The same text goes into two images, so only the read-only flag can account for a difference
    // in colour.
    TextRow("Wide text here")->DrawValue(editable.dc, area);
    TextRow("Wide text here", true)->DrawValue(readOnly.dc, area);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_GT(editable.Count(area, 0x000000), 0);
    // No pixel of the other colour may appear, which also means the letters are drawn without
    // blended edges of that shade.
    EXPECT_EQ(editable.Count(area, face), 0);
    EXPECT_EQ(readOnly.Count(area, 0x000000), 0);
    EXPECT_GT(readOnly.Count(area, face), 0);
}

TEST_F(PropertyRowsTest, ASwatchIsAFramedBoxOfTheColourReadOnlyOrNot)
{
    for (bool readOnly : {false, true}) {
        auto row = MakeColorRow(IDS_PROP_X, 0x0000FF, IDS_PROP_X_DESC);
        if (readOnly) {
            row->SetReadOnly();
        }
        CTestImage image(60, 20);
        row->DrawValue(image.dc, CRect(10, 0, 60, 20));
        // The area starts at x = 10. The frame runs from (12, 2) to (31, 17), a box of 20 by 16
        // set in by 2 pixels.
        EXPECT_EQ(image.At(12, 2), 0x000000u);
        EXPECT_EQ(image.At(31, 17), 0x000000u);
        // A COLORREF keeps red in its lowest byte, so 0x0000FF is red. The point lies inside the
        // frame.
        EXPECT_EQ(image.At(20, 10), 0x0000FFu);
        // One pixel right of the frame, and below it at y = 18, the image is still white, so the
        // swatch does not fill the whole area.
        EXPECT_EQ(image.At(32, 10), 0xFFFFFFu);
        EXPECT_EQ(image.At(20, 18), 0xFFFFFFu);
    }
}

TEST_F(PropertyRowsTest, AClosedCategoryWithASummaryShowsItsValuesInGrey)
{
    CBox box(10, 20, 30, 40);
    CPlacementRows placement;
    auto head = placement.Build(box, IDS_PROP_X_DESC, IDS_PROP_Y_DESC);
    auto* position = static_cast<CPropertyCategoryItem*>(head->GetChild(0));
    // The summary joins the two child values with a comma: x = 10 and y = 20.
    EXPECT_EQ(position->GetSummaryText(), "10,20");

    CTestImage closed(200, 20);
    position->DrawValue(closed.dc, CRect(0, 0, 200, 20));
    EXPECT_GT(closed.Count(CRect(0, 0, 200, 20), CPropertyCategoryItem::kSummaryColor), 0);
    position->SetOpen(true);
    CTestImage open(200, 20);
    position->DrawValue(open.dc, CRect(0, 0, 200, 20));
    // Opening the category does not take the summary away; its colour is still found.
    EXPECT_GT(open.Count(CRect(0, 0, 200, 20), CPropertyCategoryItem::kSummaryColor), 0);

    CTestImage heading(200, 20);
    head->DrawValue(heading.dc, CRect(0, 0, 200, 20));
    // All 4000 pixels stay white: the head has no summary and draws nothing in the value area.
    EXPECT_EQ(heading.Count(CRect(0, 0, 200, 20), 0xFFFFFF), 200 * 20);
}

TEST_F(PropertyRowsTest, TheExpanderShowsAPlusWhileClosedAndAMinusWhileOpen)
{
    auto category = MakeCategoryRow(IDS_PROP_POSITION, false, true, IDS_PROP_X_DESC);
    CRect rect(0, 0, 15, 20); // a box of side 20 / 6 * 3 = 9 at (1, 1)
    CTestImage closed(20, 20);
    category->DrawExpander(closed.dc, rect);
    // The division is on integers, 20 / 6 = 3, so the side is 9 and the box reaches from (1, 1) to
    // (9, 9) with its centre at (5, 5).
    EXPECT_EQ(closed.At(1, 1), 0x000000u);
    EXPECT_EQ(closed.At(9, 9), 0x000000u);
    EXPECT_EQ(closed.At(3, 5), 0x000000u); // the horizontal stroke
    EXPECT_EQ(closed.At(5, 3), 0x000000u); // the vertical stroke
    category->SetOpen(true);
    CTestImage open(20, 20);
    category->DrawExpander(open.dc, rect);
    EXPECT_EQ(open.At(3, 5), 0x000000u);
    // This point lies on the vertical stroke only. White here and black at (3, 5) make the sign a
    // minus.
    EXPECT_EQ(open.At(5, 3), 0xFFFFFFu);

    auto heading = MakeCategoryRow(IDS_PROP_PLACEMENT, true, true, IDS_PROP_PLACEMENT_DESC);
    CTestImage filled(20, 20);
    heading->DrawExpander(filled.dc, rect);
    // (3, 3) is inside the box but on neither stroke, so it shows the fill, which a heading draws
    // in the button face colour.
    EXPECT_EQ(filled.At(3, 3), GetSysColor(COLOR_BTNFACE));
}

TEST_F(PropertyRowsTest, TheHeadFollowsTheLockAndReadsTheBoundsBack)
{
    CBox box(1, 2, 3, 4);
    // The lock is set before Build, because the rows take their read-only state from the object
    // when they are made.
    box.ToggleLock();
    CPlacementRows placement;
    auto head = placement.Build(box, IDS_PROP_X_DESC, IDS_PROP_Y_DESC);
    for (CPropertyItem* row : {placement.GetX(), placement.GetY(), placement.GetWidth(), placement.GetHeight()}) {
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsReadOnly());
    }
    EXPECT_EQ(placement.GetWidth()->GetTextValue(), "3");
    EXPECT_EQ(head->GetChild(1)->GetCaption(), LoadResString(IDS_PROP_SIZE));

    box.ToggleLock();
    // The new rows are made before the assignment destroys the old ones. The end of the old rows
    // must therefore not make the placement forget the new ones, which the next lines use.
    head = placement.Build(box, IDS_PROP_X_DESC, IDS_PROP_Y_DESC);
    EXPECT_FALSE(placement.GetX()->IsReadOnly());
    placement.GetX()->GetValue()->SetText("15");
    // A negative height is accepted as text and becomes 0 when it is applied to the box.
    placement.GetHeight()->GetValue()->SetText("-5");
    placement.Apply(box);
    EXPECT_EQ(box.GetX(), 15);
    EXPECT_EQ(box.GetHeight(), 0);
    // Puts a size into the rows from outside, without reading it from the box.
    placement.ShowSize(640, 480);
    EXPECT_EQ(placement.GetWidth()->GetTextValue(), "640");
}

TEST_F(PropertyRowsTest, KeptRowsAreForgottenOnceThePanelDestroysThem)
{
    // The box and both holders are declared outside the block so that they outlive the panel and
    // its rows.
    CBox box(1, 2, 3, 4);
    CPlacementRows placement;
    CKeptRows kept;
    {
        CTestPropertyPanel panel;
        panel.AddItem(placement.Build(box, IDS_PROP_X_DESC, IDS_PROP_Y_DESC));
        kept.Keep(0, panel.Values().front());
        EXPECT_NE(placement.GetX(), nullptr);
        EXPECT_NE(kept.Get(0), nullptr);
        // Destroys the rows while both holders still refer to them; from then on each must answer
        // null, not a dangling pointer.
        panel.Clear();
        EXPECT_EQ(placement.GetX(), nullptr);
        EXPECT_EQ(kept.Get(0), nullptr);
    }
    // With its rows gone, Apply has nothing to read and leaves the box as it was.
    placement.Apply(box);
    EXPECT_EQ(box.GetX(), 1);
    // A slot that was never filled gives null as well.
    EXPECT_EQ(kept.Get(5), nullptr);
}

// A row made without a description (id 0) has none and asks the library for
// nothing: a lookup that finds nothing counts as a missing resource.
TEST_F(PropertyRowsTest, ARowWithoutADescriptionLooksNothingUp)
{
    // The count is taken before the row is made, so earlier misses do not matter and only this
    // row's lookups are measured.
    const long misses = GetResourceModule()->QuietMissCount();
    auto row = MakeChoiceRow(IDS_PROP_X, "a", {"a", "b"}, 0);
    EXPECT_EQ(row->GetDescription(), "");
    EXPECT_EQ(GetResourceModule()->QuietMissCount(), misses);
    auto described = MakeChoiceRow(IDS_PROP_X, "a", {"a", "b"}, IDS_PROP_X_DESC);
    EXPECT_EQ(described->GetDescription(), LoadResString(IDS_PROP_X_DESC));
}
