#include "editing/PropertyRowList.h"
#include "editing/InspectorStringIds.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A heading with two sub-categories; the first holds a third level:
//   head: [pos: [x, y, deep: [z]], size: [w, h]]
// Rows are named for the test; captions are the library's ("X", "Width"...).
class Rows : public ::testing::Test {
protected:
    Rows()
    {
        UseEnglishLibrary();
        auto headRow = MakeCategoryRow(IDS_AREA_WINDOW, true, true, 0);
        auto posRow = MakeCategoryRow(IDS_AREA_PICTURE, false, true, 0);
        x = Name(posRow->AddItem(MakeNumberRow(IDS_AREA_X, 1, 0)), "x");
        y = Name(posRow->AddItem(MakeNumberRow(IDS_AREA_Y, 2, 0)), "y");
        auto deepRow = MakeCategoryRow(IDS_AREA_BAR, false, true, 0);
        z = Name(deepRow->AddItem(MakeNumberRow(IDS_AREA_COLOR, 3, 0)), "z");
        deep = Name(posRow->AddItem(std::move(deepRow)), "deep");
        pos = Name(headRow->AddItem(std::move(posRow)), "pos");
        auto sizeRow = MakeCategoryRow(IDS_AREA_BACKGROUND, false, true, 0);
        w = Name(sizeRow->AddItem(MakeNumberRow(IDS_AREA_WIDTH, 4, 0)), "w");
        h = Name(sizeRow->AddItem(MakeNumberRow(IDS_AREA_HEIGHT, 5, 0)), "h");
        size = Name(headRow->AddItem(std::move(sizeRow)), "size");
        head = Name(headRow.get(), "head");
        owned = std::move(headRow);
    }

    CPropertyItem* Name(CPropertyItem* row, const std::string& name)
    {
        names[row] = name;
        return row;
    }
    std::string Listed(const std::vector<CPropertyItem*>& rows) const
    {
        std::string text;
        for (CPropertyItem* row : rows) {
            text += (text.empty() ? "" : " ") + names.at(row);
            if (row->IsCategory()) {
                text += row->IsOpen() ? "-" : "+";
            }
        }
        return text;
    }
    std::string Listed() const { return Listed(list.Rows()); }

    std::unique_ptr<CPropertyItem> owned;
    std::map<const CPropertyItem*, std::string> names;
    CPropertyItem *head, *pos, *x, *y, *deep, *z, *size, *w, *h;
    CPropertyRowList list;
};

} // namespace

TEST_F(Rows, AddingOpensTwoLevelsAndTheExpanderOpensAndClosesOneAtATime)
{
    list.AddExpanded(head);
    EXPECT_EQ(Listed(), "head- pos- x y deep+ size- w h");

    // Each step: the expander clicked, and the list afterwards.
    struct Step {
        const char* row;
        const char* listed;
    };
    const Step steps[] = {
        {"deep", "head- pos- x y deep- z size- w h"}, // the third level opens on its own
        {"pos", "head- pos+ size- w h"},              // closing takes every level beneath
        {"pos", "head- pos- x y deep+ size- w h"},    // and reopens one level, deep closed
        {"size", "head- pos- x y deep+ size+"},
        {"head", "head+"},
        {"head", "head- pos+ size+"},
    };
    for (const Step& step : steps) {
        int index = -1;
        for (int i = 0; i < list.GetCount(); ++i) {
            if (names.at(list.GetAt(i)) == step.row) {
                index = i;
            }
        }
        ASSERT_NE(index, -1) << step.row;
        EXPECT_TRUE(list.Toggle(index)) << step.row;
        EXPECT_EQ(Listed(), step.listed) << "after " << step.row;
    }
    EXPECT_FALSE(deep->IsOpen()); // closed while out of the list

    EXPECT_FALSE(list.Toggle(-1));
    EXPECT_FALSE(list.Toggle(list.GetCount()));
    list.Toggle(1); // pos opens: x is a value row
    EXPECT_FALSE(list.Toggle(2));
    EXPECT_EQ(Listed(), "head- pos- x y deep+ size+");
}

TEST_F(Rows, TheAlphabeticalViewListsTheHeadingsRowsByCaptionInStableOrder)
{
    // A second heading whose rows share captions with the first's.
    auto otherRow = MakeCategoryRow(IDS_AREA_BAR, true, true, 0);
    CPropertyItem* width2 = Name(otherRow->AddItem(MakeNumberRow(IDS_AREA_WINDOW_WIDTH, 6, 0)), "width2");
    CPropertyItem* color = Name(otherRow->AddItem(MakeColorRow(IDS_AREA_COLOR, 0, 0)), "color");
    CPropertyItem* width3 = Name(otherRow->AddItem(MakeNumberRow(IDS_AREA_WIDTH, 7, 0)), "width3");
    CPropertyItem* other = Name(otherRow.get(), "other");
    // A row that belongs to no heading.
    std::unique_ptr<CPropertyItem> loose = MakeNumberRow(IDS_AREA_Y, 8, 0);
    Name(loose.get(), "loose");

    list.AddExpanded(other);
    list.Append(loose.get());
    ASSERT_EQ(Listed(), "other- width2 color width3 loose");
    // "Color" < "Width" < "Y"; the two "Width" rows keep their order.
    EXPECT_EQ(Listed(AlphabeticalRows(list.Rows())), "color width2 width3 loose");
    EXPECT_EQ(width2->GetCaption(), width3->GetCaption());
    (void)color;

    // Sub-categories of a heading are listed closed, among the value rows:
    // "Background" (size) before "Loading Picture" (pos).
    CPropertyRowList headList;
    headList.AddExpanded(head);
    EXPECT_EQ(Listed(AlphabeticalRows(headList.Rows())), "size+ pos+");
}
