/*
 * Opens an edit session on a grid row, ends it with the content of the editor and checks whether
 * the row took the new value. A session has to be begun as a list, a text or a read-only box
 * before End, which closes it whether or not it commits. Clearing a row needs no session and is
 * tested on its own.
 */
#include "editing/PropertyEditSession.h"
#include "props/ChoiceListControl.h"
#include "props/PropChoiceValue.h"
#include "props/PropertyKinds.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "res/StringIds.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The grid's drop list as the values fill it.
class CList : public CChoiceListControl {
public:
    void RemoveAll() override { entries.clear(); }
    void AddString(const CString& text) override { entries.push_back(text); }
    // An exact match matters here: "X1" has to select entry 1, where a search by prefix would stop
    // at "X10", entry 0. Text that is not in the list gives -1.
    void SelectString(const CString& text) override { selected = FindExactEntry(entries, text); }

    std::vector<CString> entries;
    int selected = -1;
};

} // namespace

TEST(PropertyEditSession, ClosingAListCommitsOnlyASelectionTheUserChanged)
{
    struct Case {
        const char* name;
        const char* value; // the row's value as the list opens
        int chosen;        // the entry selected when it closes; -2: as opened
        const char* after; // the row's value afterwards
        bool committed;
    };
    // Entries: "X10", "X1", "Left".
    const Case cases[] = {
        {"unchanged", "Left", -2, "Left", false},           {"another entry", "Left", 0, "X10", true},
        {"a prefix of an entry", "X1", -2, "X1", false}, // opens on "X1", not "X10"
        {"not in the list", "Middle", -2, "Middle", false}, {"chosen from no selection", "Middle", 1, "X1", true},
    };
    for (const Case& c : cases) {
        auto row = MakeChoiceRow(0, c.value, {"X10", "X1", "Left"}, 0);
        CList list;
        row->GetValue()->FillChoices(list);
        CPropertyEditSession session;
        // The selection at opening is what End compares with. "Middle" opens at -1, so closing at
        // -1 commits nothing and the row keeps its text, while closing at 1 commits "X1".
        session.BeginList(4, list.selected);
        EXPECT_EQ(session.GetRow(), 4);
        EXPECT_EQ(session.GetEditor(), EPropertyEditor::kList);
        int selection = c.chosen == -2 ? list.selected : c.chosen;
        // With no selection there is no entry to read, and an index of -1 would be out of bounds,
        // so the text stays empty.
        CEditorContent content{"", selection, selection >= 0 ? list.entries[selection] : CString()};
        EXPECT_EQ(session.End(row.get(), content), c.committed) << c.name;
        EXPECT_EQ(row->GetTextValue(), c.after) << c.name;
        EXPECT_FALSE(session.IsOpen());
    }
}

TEST(PropertyEditSession, TheEditBoxCommitsItsTextAndTheReadOnlyBoxNothing)
{
    auto number = MakeNumberRow(0, 10, 0);
    CPropertyEditSession session;
    session.BeginText(0);
    EXPECT_TRUE(session.End(number.get(), {"42", -1, ""}));
    EXPECT_EQ(number->GetNumberValue(), 42);

    auto file = MakeDialogRow(0, "/a.jpg", kDialogImageFile, kClearToEmpty, 0);
    session.BeginReadOnly(0);
    // The read-only box drops even a text that differs from the row's.
    EXPECT_FALSE(session.End(file.get(), {"/typed.jpg", -1, ""}));
    EXPECT_EQ(file->GetTextValue(), "/a.jpg");

    // Ending without a row commits nothing but still closes the session, so the End after it finds
    // nothing open although its row is valid.
    session.BeginText(0);
    EXPECT_FALSE(session.End(nullptr, {"42", -1, ""}));     // the rows are gone
    EXPECT_FALSE(session.End(number.get(), {"7", -1, ""})); // nothing open
    EXPECT_EQ(number->GetNumberValue(), 42);
}

TEST(PropertyEditSession, DeleteClearsOnlyEditableDialogRowsThatHoldAValue)
{
    UseEnglishLibrary();
    const CString unset = LoadResString(IDS_UNSET_VALUE);
    const CString noFile = LoadResString(IDS_DEFAULT_IMAGE);
    struct Case {
        const char* name;
        std::unique_ptr<CPropertyValueItem> row;
        bool readOnly;
        // An empty string is an answer too: the row was cleared to empty text. Only nullopt means
        // that nothing was done.
        std::optional<CString> answer; // none: the row is left alone
    };
    // How a row clears is fixed when it is made: to the default image text, to the unset text or
    // to nothing. A row that already shows the unset text has no value to clear.
    Case cases[] = {
        {"picture", MakeDialogRow(0, "/a.jpg", kDialogImageFile, kClearToDefaultImage, 0), false, noFile},
        {"scene", MakeDialogRow(0, "Hall", kDialogScene, kClearToUnset, 0), false, unset},
        {"sound", MakeDialogRow(0, "/a.au", kDialogSoundFile, kClearToEmpty, 0), false, CString()},
        {"read-only", MakeDialogRow(0, "/a.jpg", kDialogImageFile, kClearToDefaultImage, 0), true, std::nullopt},
        {"already unset", MakeDialogRow(0, unset, kDialogScene, kClearToUnset, 0), false, std::nullopt},
        {"typed in place", MakeTextRow(0, "text", 0), false, std::nullopt},
    };
    for (Case& c : cases) {
        // A cleared row has to lose its linked image path together with its text. The path is set
        // on all rows, so those left alone can show that they keep it.
        c.row->GetValue()->SetImagePath("/linked.jpg");
        if (c.readOnly) {
            c.row->SetReadOnly();
        }
        const CString before = c.row->GetTextValue();
        std::optional<CString> answer = CPropertyEditSession::ClearValue(c.row.get());
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(c.row->GetTextValue(), c.answer.value_or(before)) << c.name;
        EXPECT_EQ(c.row->GetValue()->GetImagePath(), c.answer ? "" : "/linked.jpg") << c.name;
    }
    EXPECT_EQ(CPropertyEditSession::ClearValue(nullptr), std::nullopt);
}
