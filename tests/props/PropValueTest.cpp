/*
 * Checks the value objects behind the rows of a property grid: what they give back as number or
 * text, how a choice fills a drop list, and how references to scenes or links are turned into
 * names. A small list class takes the place of the real control and records its entries and
 * selection.
 */
#include "props/ChoiceListControl.h"
#include "props/PropChoiceValue.h"
#include "props/PropIntValue.h"
#include "props/PropLongValue.h"
#include "props/PropTextValue.h"
#include "props/PropertyNames.h"
#include "res/StringIds.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A drop list that selects as the grid's combo box does: the entry equal to
// the text.
class CTestChoiceList : public CChoiceListControl {
public:
    void RemoveAll() override
    {
        entries.clear();
        selected = -1;
    }
    void AddString(const CString& text) override { entries.push_back(text); }
    // Gives the index of the equal entry, or -1 when there is none, which then means no selection.
    void SelectString(const CString& text) override { selected = FindExactEntry(entries, text); }

    // Starts with an entry that belongs to no choice, so a FillChoices that did not empty the list
    // first would be caught.
    std::vector<CString> entries{"stale"};
    int selected = 0;
};

} // namespace

// The base class accepts every setter and drops the value, so a kind of value overrides only what
// it can hold.
TEST(PropValueTest, TheBaseHoldsNothing)
{
    CPropValue value;
    value.SetText("12");
    value.SetInt(5);
    EXPECT_EQ(value.GetNumber(), 0);
    EXPECT_EQ(value.GetInt(), 0);
    EXPECT_EQ(value.GetText(), "");
}

TEST(PropValueTest, NumbersAndColoursReadTextAsAtoiDoes)
{
    struct Case {
        const char* text;
        long number;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit: "
    // -7px" gives -7. Text without a number gives 0, and a number too large stops at the highest
    // 32-bit value.
    for (Case c : {Case{"42", 42}, Case{"  -7px", -7}, Case{"abc", 0}, Case{"", 0}, Case{"99999999999", 2147483647}}) {
        CPropLongValue number(3);
        number.SetText(c.text);
        EXPECT_EQ(number.GetNumber(), c.number) << c.text;
        // Starts from a colour other than 0, so a result of 0 shows that the text replaced it.
        CPropIntValue colour(0xFF);
        colour.SetText(c.text);
        EXPECT_EQ(colour.GetInt(), static_cast<int>(c.number)) << c.text;
        // A colour takes text but gives none back.
        EXPECT_EQ(colour.GetText(), "");
    }
    EXPECT_EQ(CPropLongValue(-12).GetText(), "-12");
}

TEST(PropValueTest, AChoiceFillsItsListAndSelectsTheCurrentText)
{
    // The first argument is the current text, the others are choices; AddChoice appends, which
    // puts "Right" last at index 2.
    CPropChoiceValue value("Right", "Left", "Center");
    value.AddChoice("Right");
    CTestChoiceList list;
    value.FillChoices(list);
    EXPECT_EQ(list.entries, (std::vector<CString>{"Left", "Center", "Right"}));
    EXPECT_EQ(list.selected, 2);

    // A text outside the choices is kept as it is. It is not added to the list, and nothing is
    // selected.
    value.SetText("Middle");
    EXPECT_EQ(value.GetText(), "Middle");
    value.FillChoices(list);
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.selected, -1);
}

TEST(PropValueTest, AChoiceSelectsOnlyTheEntryEqualToItsText)
{
    struct Case {
        const char* current;
        int selected;
    };
    // "X10" begins with "X1" and comes first; "x1" differs in case.
    for (Case c : {Case{"X1", 1}, Case{"X10", 0}, Case{"x1", -1}, Case{"X", -1}, Case{"", -1}}) {
        CPropChoiceValue value(c.current, "X10", "X1");
        CTestChoiceList list;
        value.FillChoices(list);
        EXPECT_EQ(list.selected, c.selected) << c.current;
    }
}

TEST(PropValueTest, DisplayNamesStandInForEmptyReferences)
{
    UseEnglishLibrary();
    CString unset = LoadResString(IDS_UNSET_VALUE);
    // An empty placeholder would make the comparisons below pass without proving anything.
    ASSERT_FALSE(unset.IsEmpty());
    EXPECT_EQ(NameOrDefault(""), unset);
    EXPECT_EQ(NameOrDefault("a.jpg"), "a.jpg");
    EXPECT_EQ(DefaultToEmpty(unset), "");
    EXPECT_EQ(DefaultToEmpty("a.jpg"), "a.jpg");

    // Stands for the project's lookup: it knows one scene and answers with an empty name for any
    // other path.
    auto sceneName = [](const CString& path) { return path == "/hall.jpg" ? CString("Hall") : CString(); };
    EXPECT_EQ(ReferenceDisplayName("/hall.jpg", EActionKind::PanoramaScene, "/flat.jpg", sceneName), "Hall");
    // A scene that is not found gives the placeholder, not its path and not the link text.
    EXPECT_EQ(ReferenceDisplayName("/none.jpg", EActionKind::FlatScene, "/flat.jpg", sceneName), unset);
    // For a web address the link text decides; the scene path is ignored although the lookup knows
    // it.
    EXPECT_EQ(ReferenceDisplayName("/hall.jpg", EActionKind::WebAddress, "/flat.jpg", sceneName), "/flat.jpg");
    EXPECT_EQ(ReferenceDisplayName("/hall.jpg", EActionKind::WebAddress, "", sceneName), unset);
    // Without a lookup no scene can be named, so a null function also leads to the placeholder.
    EXPECT_EQ(ReferenceDisplayName("/hall.jpg", EActionKind::PanoramaScene, "", nullptr), unset);
    // A kind outside the three names a scene, as the scene kinds do.
    EXPECT_EQ(ReferenceDisplayName("/hall.jpg", FromFileValue<EActionKind>(3), "/flat.jpg", sceneName), "Hall");
}
