#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

// The English library as the build packs it: every resource that the program
// names is there, and its pictures and layouts fit what their users expect.

namespace {

// Every string id the program uses, as ranges of ids.
const std::pair<int, int> kStringIds[] = {
    {62204, 62272}, {62274, 62275}, {62277, 62283}, {62285, 62288}, {62292, 62299}, {62302, 62313}, {62316, 62319},
    {62321, 62336}, {62339, 62380}, {62383, 62404}, {62407, 62410}, {62413, 62416}, {62419, 62461}, {62462, 62479},
    {62481, 62515}, {62518, 62518}, {62520, 62520}, {62522, 62566}, {62568, 62572}, {62574, 62578}, {62587, 62597},
    {62599, 62709}, {62727, 62727}, {62730, 62769}, {62772, 62772}, {62775, 62780}, {62782, 62813}, {62816, 62819},
    {62822, 62823}, {62829, 62832}, {62835, 62856}, {62859, 62859}, {62861, 62861}, {62864, 62865},
};

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size in a PNG file's header; 0 x 0 when the bytes are no PNG.
PngSize SizeOfPng(const std::string& bytes)
{
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {};
    auto u32 = [&](size_t at) {
        return static_cast<int>(
            static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
            static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    };
    return {u32(16), u32(20)};
}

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
    static void TearDownTestSuite() { s_library.reset(); }
    const CResourceLibrary& English() const { return *s_library; }

    static std::unique_ptr<CResourceLibrary> s_library;
};

std::unique_ptr<CResourceLibrary> EnglishLibraryTest::s_library;

TEST_F(EnglishLibraryTest, HasATextForEveryStringIdThatTheProgramUses)
{
    EXPECT_EQ(English().Name(), "English");
    int count = 0;
    for (auto [first, last] : kStringIds) {
        for (int id = first; id <= last; ++id) {
            if (id == 62598)
                continue; // the one id of the button-kind tool bar that is not used
            const CString* text = English().FindString(id);
            EXPECT_TRUE(text && !text->IsEmpty()) << "string " << id;
            ++count;
        }
    }
    EXPECT_EQ(count, 585);
    // Texts that code compares or joins keep their exact form.
    EXPECT_EQ(English().GetString(62279), "Position");
    EXPECT_EQ(English().GetString(62253), "Size");
    EXPECT_EQ(English().GetString(62775), "Quillmarch");
    EXPECT_NE(English().GetString(62361), English().GetString(62362));
    EXPECT_NE(English().GetString(62699), English().GetString(62746));
}

TEST_F(EnglishLibraryTest, MainMenuHoldsTheLanguageSubMenuWithItsPlaceholder)
{
    const CMenuTemplate& menu = English().GetMenu(128);
    ASSERT_GE(menu.items.size(), 2u);
    ASSERT_TRUE(menu.items[1].IsSubMenu());
    const CMenuItemTemplate& languages = menu.items[1].subItems.at(0);
    ASSERT_TRUE(languages.IsSubMenu());
    ASSERT_EQ(languages.subItems.size(), 1u);
    EXPECT_EQ(languages.subItems[0].commandId, 32892);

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
    EXPECT_EQ(English().GetDialog(222).size, CSize(splash.width, splash.height));
}

TEST_F(EnglishLibraryTest, EveryControlLiesInsideItsDialog)
{
    for (int id : {130, 158, 164, 165, 166, 177, 65, 213, 222, 132, 157, 170, 194, 200, 206, 208, 290}) {
        const CDialogTemplate& dialog = English().GetDialog(id);
        CRect client(CPoint(0, 0), dialog.size);
        for (const CControlTemplate& control : dialog.controls) {
            CRect inside;
            EXPECT_TRUE(inside.IntersectRect(control.rect, client) && inside == control.rect)
                << "dialog " << id << " control " << control.id;
        }
    }
}
