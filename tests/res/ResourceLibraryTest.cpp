/*
 * Loads one library from QM_RES_FIXTURE and checks that its strings, menus, toolbars, dialogs,
 * pictures and data come back by id as expected. The fixture tests share a library that is loaded
 * once for the suite and read through a const reference. The module tests load their own, because
 * they hand it over to the global resource module or count its misses. Ids, texts and counts here
 * mirror the fixture's files, so a change there needs the same change here.
 */
#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes free of newline translation, which matters for comparing
    // pictures. A file that can't be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string FixtureFile(const char* name)
{
    return ReadFile(std::string(QM_TEST_DATA_DIR) + "/res/Fixture/" + name);
}

} // namespace

// Loading happens before the suite's first test and the release after its last. Find calls work on
// the const library yet still count their misses, so a test of the miss count can't use this
// shared one.
class FixtureLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_library = CResourceLibrary::Load(QM_RES_FIXTURE); }
    static void TearDownTestSuite() { s_library.reset(); }
    // Valid only between SetUpTestSuite and TearDownTestSuite, since the pointer is dereferenced
    // unchecked.
    const CResourceLibrary& Library() const { return *s_library; }

    static std::unique_ptr<CResourceLibrary> s_library;
};

std::unique_ptr<CResourceLibrary> FixtureLibraryTest::s_library;

TEST_F(FixtureLibraryTest, StringsKeepTheirTextExactly)
{
    EXPECT_EQ(Library().Name(), "Fixture");
    EXPECT_EQ(Library().GetString(1), "Plain");
    // Leading and trailing spaces belong to the text and must survive loading.
    EXPECT_EQ(Library().GetString(2), "  Spaced  ");
    EXPECT_EQ(Library().GetString(3), "Fish & Chips <hot>\nsecond line");
    // An empty string that exists gives a pointer to "", while a missing id gives null. The
    // assertion stops the test before the dereference below.
    ASSERT_NE(Library().FindString(4), nullptr);
    EXPECT_EQ(*Library().FindString(4), "");
    // The literal is split because a \x escape takes in every hex digit that follows: without the
    // break, the letter e would become part of \x9f.
    EXPECT_EQ(Library().GetString(5), "Gr\xc3\xbc\xc3\x9f"
                                      "e");
    EXPECT_EQ(Library().GetString(10), "From the part"); // from the included file
    // Ids 1 to 5 and id 10 make six, so strings of the included file land in the same table.
    EXPECT_EQ(Library().Strings().size(), 6u);
}

TEST_F(FixtureLibraryTest, MenusKeepOrderChecksGreyingAndSubMenus)
{
    const CMenuTemplate& menu = Library().GetMenu(128);
    // Sizes are asserted, not just expected, because the lines below index into the vectors.
    ASSERT_EQ(menu.items.size(), 2u);
    const CMenuItemTemplate& file = menu.items[0];
    EXPECT_EQ(file.text, "&File");
    ASSERT_TRUE(file.IsSubMenu());
    ASSERT_EQ(file.subItems.size(), 4u);
    EXPECT_EQ(file.subItems[0].commandId, 100);
    EXPECT_EQ(file.subItems[0].text, "&Open...\tCtrl+O");
    // A separator takes a place of its own among the items, so the entries after it sit at indexes
    // 2 and 3.
    EXPECT_TRUE(file.subItems[1].separator);
    EXPECT_TRUE(file.subItems[2].checked);
    EXPECT_FALSE(file.subItems[2].grayed);
    EXPECT_TRUE(file.subItems[3].grayed);
    // Here at() throws on an empty sub-menu, which fails the test instead of reading past the end.
    const CMenuItemTemplate& more = menu.items[1].subItems.at(0);
    ASSERT_TRUE(more.IsSubMenu());
    // An item that opens a sub-menu has command 0; the real command, 103, is on its child.
    EXPECT_EQ(more.commandId, 0);
    EXPECT_EQ(more.subItems.at(0).commandId, 103);
}

TEST_F(FixtureLibraryTest, ToolbarsListButtonsSeparatorsAndStrips)
{
    const CToolbarTemplate& toolbar = Library().GetToolbar(128);
    EXPECT_EQ(toolbar.buttonSize, CSize(16, 15));
    // The ids keep their listed order: 302 comes before 301, so the list must not be sorted.
    EXPECT_EQ(toolbar.bitmapIds, (std::vector<int>{300, 302, 301}));
    ASSERT_EQ(toolbar.buttons.size(), 3u);
    EXPECT_EQ(toolbar.buttons[0].commandId, 100);
    EXPECT_EQ(toolbar.buttons[0].text, "Open");
    // A separator is an entry with command 0 and counts among the three buttons.
    EXPECT_EQ(toolbar.buttons[1].commandId, 0);
    EXPECT_EQ(toolbar.buttons[2].text, "");
}

TEST_F(FixtureLibraryTest, DialogsHoldControlsWithRectanglesTextsStylesAndItems)
{
    const CDialogTemplate& dialog = Library().GetDialog(130);
    EXPECT_EQ(dialog.caption, "Sample");
    EXPECT_EQ(dialog.size, CSize(300, 200));
    // Styles form a set, so the order in which they are written makes no difference.
    EXPECT_EQ(dialog.styles, (std::set<std::string>{"popup", "caption"}));
    ASSERT_EQ(dialog.controls.size(), 4u);
    const CControlTemplate* list = dialog.FindControl(1001);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind, EControlKind::ListBox);
    // CRect takes left, top, right and bottom, so this list is 110 - 10 = 100 wide and 70 - 20 =
    // 50 high.
    EXPECT_EQ(list->rect, CRect(10, 20, 110, 70));
    EXPECT_TRUE(list->HasStyle("sort"));
    EXPECT_FALSE(list->HasStyle("multiselect"));
    EXPECT_EQ(list->items, (std::vector<CString>{"First", "Second & last"}));
    EXPECT_EQ(dialog.controls[1].text, "Label:");
    EXPECT_EQ(dialog.controls[2].kind, EControlKind::GroupBox);
    EXPECT_TRUE(dialog.FindControl(1)->HasStyle("default"));
    EXPECT_EQ(Library().GetDialog(177).size, CSize(120, 90));
}

TEST_F(FixtureLibraryTest, PicturesAndDataAnswerTheirFilesBytes)
{
    std::string dot = FixtureFile("pictures/dot.png");
    // Without this check, an unreadable dot.png would read as "" and could match a picture that is
    // empty as well.
    ASSERT_FALSE(dot.empty());
    EXPECT_EQ(Library().GetPicture("bitmap", 300).bytes, dot);
    EXPECT_EQ(Library().GetPicture("icon", 224).bytes, dot);
    // Kinds and names are looked up without regard to case.
    EXPECT_EQ(Library().GetPicture("BITMAP", "dotup").bytes, dot);
    EXPECT_EQ(Library().GetPicture("bitmap", "DOTUP").bytes, dot);

    const CPictureResource& cursor = Library().GetPicture("cursor", 263);
    EXPECT_EQ(cursor.hotSpot, CPoint(3, 7));
    EXPECT_EQ(cursor.bytes, FixtureFile("pictures/arrow.png"));

    // Resource 385 answers both as a picture and as data, with the same bytes either way.
    EXPECT_EQ(Library().GetPicture("gif", 385).bytes, FixtureFile("pictures/dot.gif"));
    EXPECT_EQ(Library().GetData("GIF", 385), FixtureFile("pictures/dot.gif"));
    EXPECT_EQ(Library().GetData("XML", 388), FixtureFile("data/empty.xml"));
}

TEST_F(FixtureLibraryTest, MissingIdsGiveNothingOrAnErrorNamingKindAndId)
{
    EXPECT_EQ(Library().FindString(99), nullptr);
    EXPECT_EQ(Library().FindDialog(99), nullptr);
    EXPECT_EQ(Library().FindMenu(99), nullptr);
    EXPECT_EQ(Library().FindToolbar(99), nullptr);
    EXPECT_EQ(Library().FindPicture("bitmap", 99), nullptr);
    EXPECT_EQ(Library().FindPicture("icon", 300), nullptr); // a bitmap's id, another kind
    EXPECT_EQ(Library().FindPicture("bitmap", "NOPE"), nullptr);
    EXPECT_EQ(Library().FindData("XML", 99), nullptr);

    // Pairs a lookup that must throw with the kind and id that its message must contain.
    struct Case {
        std::function<void()> lookup;
        const char* named;
    };
    const Case cases[] = {
        {[&] { Library().GetString(99); }, "string 99"},
        {[&] { Library().GetDialog(98); }, "dialog 98"},
        {[&] { Library().GetMenu(97); }, "menu 97"},
        {[&] { Library().GetToolbar(96); }, "toolbar 96"},
        {[&] { Library().GetPicture("bitmap", 95); }, "bitmap 95"},
        {[&] { Library().GetPicture("bitmap", "SORTCU"); }, "bitmap SORTCU"},
        {[&] { Library().GetData("XML", 94); }, "XML 94"},
    };
    // A plain EXPECT_THROW would not show the message, so the exception is caught by hand.
    // ADD_FAILURE is reached only if the lookup returns, and an exception of another type leaves
    // the test and fails it.
    for (const Case& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Fixture"), std::string::npos) << e.what();
        }
    }
}

TEST(ResourceModuleTest, LoadResStringReadsTheModuleAndIsEmptyForMissingIds)
{
    // The module is global state, so it is cleared first to keep the result independent of earlier
    // tests. With no module set, a string lookup gives "" and does not fail.
    SetResourceModule(nullptr);
    EXPECT_EQ(LoadResString(1), "");

    SetResourceModule(CResourceLibrary::Load(QM_RES_FIXTURE));
    ASSERT_NE(GetResourceModule(), nullptr);
    EXPECT_EQ(GetResourceModule()->Name(), "Fixture");
    EXPECT_EQ(LoadResString(1), "Plain");
    EXPECT_EQ(LoadResString(99), "");

    // Leaves no module behind for the tests that run later.
    SetResourceModule(nullptr);
    EXPECT_EQ(GetResourceModule(), nullptr);
}

TEST(ResourceModuleTest, QuietLookupsThatFindNothingAreCountedAndOthersAreNot)
{
    // A library of its own starts at zero, whatever the other tests have looked up.
    std::unique_ptr<CResourceLibrary> library = CResourceLibrary::Load(QM_RES_FIXTURE);
    EXPECT_EQ(library->QuietMissCount(), 0);

    // Found: not counted.
    library->FindString(1);
    library->FindData("XML", 388);
    library->FindPicture("bitmap", "DotUp");
    EXPECT_EQ(library->QuietMissCount(), 0);

    // Each quiet miss counts once, a data lookup too.
    library->FindString(99);
    library->FindDialog(99);
    library->FindMenu(99);
    library->FindToolbar(99);
    // Id 300 exists as a bitmap, but asking for it as an icon is still a miss.
    library->FindPicture("icon", 300);
    library->FindPicture("bitmap", "NOPE");
    library->FindData("XML", 99);
    // Seven failed lookups above, one count each.
    EXPECT_EQ(library->QuietMissCount(), 7);

    // A lookup that throws is no quiet miss.
    EXPECT_THROW(library->GetString(99), ResourceError);
    EXPECT_THROW(library->GetData("XML", 99), ResourceError);
    EXPECT_EQ(library->QuietMissCount(), 7);

    // LoadResString is a quiet lookup of the module.
    SetResourceModule(std::move(library));
    EXPECT_EQ(LoadResString(98), "");
    EXPECT_EQ(LoadResString(1), "Plain");
    // The count goes on from 7: the miss on 98 makes it 8, and finding string 1 adds nothing.
    EXPECT_EQ(GetResourceModule()->QuietMissCount(), 8);
    SetResourceModule(nullptr);
}
