/*
 * Loads the packed English library once for the whole suite and checks it from two sides: against
 * the resource table at QM_RESOURCE_ID_TABLE, and against ids, sizes and control lists written
 * into the tests. The table drives the completeness and cursor tests; the others use fixed
 * numbers. Pictures are measured from their PNG header alone, without decoding them. The tests
 * share one library and only read it, so they can run in any order.
 */
#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// The English library as the build packs it: every resource that the program
// names is there, and its pictures and layouts fit what their users expect.

namespace {

// One row of the table that tools/resource-id-table.py makes from the id
// headers: a resource that the code asks the library for.
struct NamedResource {
    std::string kind; // string, dialog, menu-or-toolbar, bitmap, icon, cursor, gif, data:<TYPE>
    std::string id;   // the decimal id, or a bitmap's name
    std::string constant;
    std::string source; // header:line
};

// Splits each line at its tabs. A line with too few fields leaves the later ones empty, and a
// blank line still makes a row. A file that cannot be opened gives no rows, which the first test
// notices because its set of kinds is then empty.
std::vector<NamedResource> ReadResourceTable(const std::string& path)
{
    std::vector<NamedResource> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        NamedResource row;
        std::getline(fields, row.kind, '\t');
        std::getline(fields, row.id, '\t');
        std::getline(fields, row.constant, '\t');
        std::getline(fields, row.source, '\t');
        rows.push_back(row);
    }
    return rows;
}

// The zero defaults matter: bytes that are no PNG give 0 x 0, which differs from the sizes the
// tests expect, so a wrong file format fails as a wrong size.
struct PngSize {
    int width = 0;
    int height = 0;
};

// The size in a PNG file's header; 0 x 0 when the bytes are no PNG.
PngSize SizeOfPng(const std::string& bytes)
{
    // The check needs 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then width and
    // height of 4 bytes each, at offsets 16 and 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {};
    // PNG stores numbers with the highest byte first: 00 00 02 08 gives 2 * 256 + 8 = 520. The
    // casts to unsigned char keep a byte of 0x80 or more from being sign-extended and spoiling the
    // bytes above it.
    auto u32 = [&](size_t at) {
        return static_cast<int>(
            static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
            static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    };
    return {u32(16), u32(20)};
}

// Searches depth first, testing an item before its sub-items, and returns null when no level holds
// the command. The pointer leads into the given vector, so it is good only as long as that menu
// lives.
const CMenuItemTemplate* FindCommand(const std::vector<CMenuItemTemplate>& items, int command)
{
    for (const CMenuItemTemplate& item : items) {
        if (item.commandId == command)
            return &item;
        if (const CMenuItemTemplate* inner = FindCommand(item.subItems, command))
            return inner;
    }
    return nullptr;
}

} // namespace

class EnglishLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_library = CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"); }
    // Frees the library when the suite ends instead of leaving it to the destruction of static
    // objects at program exit.
    static void TearDownTestSuite() { s_library.reset(); }
    const CResourceLibrary& English() const { return *s_library; }

    static std::unique_ptr<CResourceLibrary> s_library;
};

std::unique_ptr<CResourceLibrary> EnglishLibraryTest::s_library;

// The resources the code asks for: their ids come from the id headers, so a
// page that names a resource it did not add to the library fails here with
// the constant and the header that name it.
TEST_F(EnglishLibraryTest, HoldsEveryResourceTheIdHeadersName)
{
    const std::vector<NamedResource> table = ReadResourceTable(QM_RESOURCE_ID_TABLE);
    std::set<std::string> kinds;
    std::string missing;
    for (const NamedResource& row : table) {
        kinds.insert(row.kind);
        // An id that starts with a digit is looked up by number, any other by name: "221" becomes
        // 221, while "SORTCU" keeps its text and leaves id at 0. Only the picture branch below
        // uses the name.
        const bool numeric = !row.id.empty() && std::isdigit(static_cast<unsigned char>(row.id[0]));
        const int id = numeric ? std::stoi(row.id) : 0;
        bool found = false;
        if (row.kind == "string") {
            // The maker's web address is shipped empty: the help page opens instead.
            const bool mayBeEmpty = row.constant == "IDS_HOME_PAGE_ADDRESS";
            const CString* text = English().FindString(id);
            // An entry that is present but empty counts as missing too, apart from the one
            // constant excused above.
            found = text && (!text->IsEmpty() || mayBeEmpty);
        } else if (row.kind == "dialog") {
            found = English().FindDialog(id) != nullptr;
        } else if (row.kind == "menu-or-toolbar") {
            // This kind covers both tables, so a menu or a toolbar with the id is enough.
            found = English().FindMenu(id) || English().FindToolbar(id);
        } else if (row.kind.rfind("data:", 0) == 0) {
            // The part after the five characters of "data:" is the type to look up, so "data:XML"
            // asks for type "XML".
            found = English().FindData(row.kind.substr(5), id) != nullptr;
        } else {
            // What is left is taken as a picture kind and handed on as it stands. A misspelt kind
            // in the table therefore ends up here, and the comparison of kinds below also catches
            // it.
            const CPictureResource* picture =
                numeric ? English().FindPicture(row.kind, id) : English().FindPicture(row.kind, row.id);
            found = picture && !picture->bytes.empty();
        }
        // Misses are gathered rather than asserted one by one, so a single failure lists them all.
        if (!found)
            missing += "\n  " + row.kind + " " + row.id + " (" + row.constant + ", " + row.source + ")";
    }
    EXPECT_TRUE(missing.empty()) << "missing from English.lang:" << missing;

    // The table covers every kind of lookup and the ids the shell starts with.
    EXPECT_EQ(kinds, (std::set<std::string>{"string", "dialog", "menu-or-toolbar", "bitmap", "icon", "cursor", "gif",
                                            "data:XML"}));
    // Without these last checks an empty or cut-off table would pass, since the loop would find
    // nothing missing.
    auto named = [&](const std::string& constant) {
        return std::any_of(table.begin(), table.end(), [&](const NamedResource& r) { return r.constant == constant; });
    };
    for (const char* constant : {"IDS_DEFAULT_IMAGE", "IDS_PROGRAM_NAME", "IDR_MAINFRAME", "IDD_WORKSPACE",
                                 "IDX_EMPTY_PROJECT", "IDCUR_SURFACE_MOVE", "IDS_BUTTON_KIND"})
        EXPECT_TRUE(named(constant)) << constant;
}

// Every cursor the code names is a 32 x 32 picture whose hot spot lies on a
// drawn pixel's square, and the placing cursors of the 17 button kinds are
// 17 different pictures.
TEST_F(EnglishLibraryTest, CursorsAre32By32WithTheHotSpotInside)
{
    // Holds the picture bytes themselves, so two button kinds sharing one picture collapse into a
    // single element and the count at the end falls short.
    std::set<std::string> buttonPictures;
    int cursors = 0;
    for (const NamedResource& row : ReadResourceTable(QM_RESOURCE_ID_TABLE)) {
        if (row.kind != "cursor")
            continue;
        ++cursors;
        const CPictureResource& cursor = English().GetPicture("cursor", std::stoi(row.id));
        PngSize size = SizeOfPng(cursor.bytes);
        EXPECT_EQ(size.width, 32) << row.constant;
        EXPECT_EQ(size.height, 32) << row.constant;
        EXPECT_TRUE(cursor.hotSpot.x >= 0 && cursor.hotSpot.x < 32 && cursor.hotSpot.y >= 0 && cursor.hotSpot.y < 32)
            << row.constant;
        // "_BUTTON" has seven characters. Asking for more than seven keeps the subtraction from
        // wrapping around on a short name; IDCUR_SURFACE_MOVE ends in "CE_MOVE" and is passed
        // over.
        if (row.constant.size() > 7 && row.constant.compare(row.constant.size() - 7, 7, "_BUTTON") == 0)
            buttonPictures.insert(cursor.bytes);
    }
    // The fixed total catches rows lost from the table, and it has to change whenever a cursor
    // constant is added or removed.
    EXPECT_EQ(cursors, 40);
    EXPECT_EQ(buttonPictures.size(), 17u);
}

TEST_F(EnglishLibraryTest, TextsThatCodeComparesOrJoinsKeepTheirForm)
{
    EXPECT_EQ(English().Name(), "English");
    EXPECT_EQ(English().GetString(62279), "Position");
    EXPECT_EQ(English().GetString(62253), "Size");
    EXPECT_EQ(English().GetString(62775), "Quillmarch");
    // For these two pairs only the difference counts: their wording may change as long as the two
    // texts do not become equal.
    EXPECT_NE(English().GetString(62361), English().GetString(62362));
    EXPECT_NE(English().GetString(62699), English().GetString(62746));
}

TEST_F(EnglishLibraryTest, MainMenuHoldsTheLanguageSubMenuWithItsPlaceholder)
{
    const CMenuTemplate& menu = English().GetMenu(128);
    // These checks assert rather than expect because the lines after them index into the lists.
    ASSERT_GE(menu.items.size(), 2u);
    ASSERT_TRUE(menu.items[1].IsSubMenu());
    // at() throws on an empty sub-menu, which the test framework reports as a failure, where plain
    // indexing would be undefined.
    const CMenuItemTemplate& languages = menu.items[1].subItems.at(0);
    ASSERT_TRUE(languages.IsSubMenu());
    ASSERT_EQ(languages.subItems.size(), 1u);
    EXPECT_EQ(languages.subItems[0].commandId, 32892);

    // FindCommand looks at every level, so these commands may move between sub-menus without
    // breaking the test.
    for (int command : {32810, 32811, 32812, 32813, 32814, 32815, 32818, 32820, 32884, 32821, 32823, 32822, 32824,
                        32816, 32817, 32883, 32826, 32830}) {
        EXPECT_NE(FindCommand(menu.items, command), nullptr) << "command " << command;
    }
}

TEST_F(EnglishLibraryTest, PageToolbarHasEightPagesWithASeparatorAtSixAndMatchingStrips)
{
    const CToolbarTemplate& toolbar = English().GetToolbar(128);
    std::vector<int> commands;
    for (const CToolbarButtonTemplate& button : toolbar.buttons)
        commands.push_back(button.commandId);
    // The 0 at index 6 is the separator: six pages before it and two after it make eight pages in
    // nine buttons. The separator has no picture, so each strip below is 8 * 32 = 256 pixels wide,
    // not 288.
    EXPECT_EQ(commands, (std::vector<int>{32820, 32884, 32821, 32823, 32822, 32824, 0, 32816, 32817}));
    EXPECT_EQ(toolbar.buttonSize, CSize(32, 32));
    EXPECT_EQ(toolbar.bitmapIds, (std::vector<int>{242, 244, 243}));
    for (int bitmap : {242, 243, 244}) {
        PngSize size = SizeOfPng(English().GetPicture("bitmap", bitmap).bytes);
        EXPECT_EQ(size.width, 8 * 32) << "bitmap " << bitmap;
        EXPECT_EQ(size.height, 32) << "bitmap " << bitmap;
    }
}

TEST_F(EnglishLibraryTest, PicturesHaveTheSizesTheirUsersDrawThemAt)
{
    struct Case {
        const char* kind;
        // Holds a number or a name, and the alternative in use selects which FindPicture overload
        // the loop calls.
        std::variant<int, const char*> id;
        int width;
        int height;
    };
    const Case cases[] = {
        {"icon", 224, 16, 16},           {"icon", 225, 32, 32},           {"icon", 159, 20, 20},
        {"icon", 160, 20, 20},           {"icon", 161, 20, 20},           {"bitmap", 221, 520, 300},
        {"bitmap", "SORTCU", 22, 22},    {"bitmap", "SORTCD", 22, 22},    {"bitmap", "SORTCF", 22, 22},
        {"bitmap", "SORTCX", 22, 22},    {"bitmap", "SORTAU", 22, 22},    {"bitmap", "SORTAD", 22, 22},
        {"bitmap", "SORTAF", 22, 22},    {"bitmap", "SORTAX", 22, 22},    {"bitmap", "OPENFILEU", 22, 22},
        {"bitmap", "OPENFILED", 22, 22}, {"bitmap", "OPENFILEF", 22, 22}, {"bitmap", "OPENFILEX", 22, 22},
    };
    for (const Case& c : cases) {
        const CPictureResource* picture = std::holds_alternative<int>(c.id)
                                              ? English().FindPicture(c.kind, std::get<int>(c.id))
                                              : English().FindPicture(c.kind, std::get<const char*>(c.id));
        ASSERT_NE(picture, nullptr) << c.kind;
        PngSize size = SizeOfPng(picture->bytes);
        EXPECT_EQ(size.width, c.width) << c.kind;
        EXPECT_EQ(size.height, c.height) << c.kind;
    }
}

TEST_F(EnglishLibraryTest, TemplatesHoldTheControlsTheirDialogsLookUp)
{
    // An empty control list still checks that the dialog exists and that its child style is as
    // given; 164 and 222 are the two that must not have it.
    struct Case {
        int dialog;
        std::vector<int> controls;
        bool child;
    };
    const Case cases[] = {
        {130, {1001}, true},
        {158, {1024, 1018, 1019, 1226}, true},
        {164, {1081, 1084, 1, 2, 1018}, false},
        {165, {1086, 1087, 1089, 1090}, true},
        {166, {1082, 1083, 1091}, true},
        {177, {}, true},
        {65, {32831, 32832}, true},
        {213, {}, true},
        {222, {}, false},
        {132, {}, true},
        {157, {}, true},
        {170, {}, true},
        {194, {}, true},
        {200, {}, true},
        {208, {}, true},
        {206, {}, true},
        {290, {}, true},
    };
    for (const Case& c : cases) {
        const CDialogTemplate* dialog = English().FindDialog(c.dialog);
        ASSERT_NE(dialog, nullptr) << "dialog " << c.dialog;
        EXPECT_EQ(dialog->styles.count("child") != 0, c.child) << "dialog " << c.dialog;
        for (int control : c.controls)
            EXPECT_NE(dialog->FindControl(control), nullptr) << "dialog " << c.dialog << " control " << control;
    }
    EXPECT_EQ(English().GetDialog(158).FindControl(1024)->kind, EControlKind::ListView);
    EXPECT_EQ(English().GetDialog(158).FindControl(1018)->kind, EControlKind::BitmapButton);
    EXPECT_EQ(English().GetDialog(65).FindControl(32831)->kind, EControlKind::CheckBox);
    EXPECT_EQ(English().GetDialog(164).FindControl(1081)->kind, EControlKind::Tab);
    // The pages fill the workspace's page area.
    EXPECT_EQ(English().GetDialog(132).size, English().GetDialog(130).FindControl(1001)->rect.Size());
    // The about box shows the splash picture whole.
    PngSize splash = SizeOfPng(English().GetPicture("bitmap", 221).bytes);
    // Compared with the picture rather than with numbers; as the size test above fixes bitmap 221
    // at 520 x 300, the box is held to that as well.
    EXPECT_EQ(English().GetDialog(222).size, CSize(splash.width, splash.height));
}

TEST_F(EnglishLibraryTest, EveryControlLiesInsideItsDialog)
{
    // These are the same dialogs as in the template test, but the lists are separate, so a new
    // dialog has to be entered in both.
    for (int id : {130, 158, 164, 165, 166, 177, 65, 213, 222, 132, 157, 170, 194, 200, 206, 208, 290}) {
        const CDialogTemplate& dialog = English().GetDialog(id);
        CRect client(CPoint(0, 0), dialog.size);
        for (const CControlTemplate& control : dialog.controls) {
            CRect inside;
            // The intersection equals the control's own rectangle only if nothing was cut off. In
            // a dialog 100 wide, a control from 90 to 110 is trimmed to 90 to 100 and fails.
            EXPECT_TRUE(inside.IntersectRect(control.rect, client) && inside == control.rect)
                << "dialog " << id << " control " << control.id;
        }
    }
}
