/*
 * Drives the language manager against a scratch folder that stands for the program's language
 * folder. The fixture makes that folder empty, points the manager at it and captures message
 * boxes, and each test then puts in libraries and a "language.ini" before calling the manager.
 * Languages are known by their index in the manager's table: the index is what the ini stores as
 * startup and laststartup, and 2048 plus the index is the menu command. The recording menu at the
 * top takes the place of a real one, so menu building and checking can be read back as plain data.
 */
#include "services/LanguageManager.h"
#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/LanguageMenu.h"
#include "services/MessageBoxes.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "services/UserLocale.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CRecordingMenu : public CLanguageMenu {
public:
    void InsertItem(int position, int commandId, const CString& text) override
    {
        // The position is used as an offset from begin(), so it must lie between 0 and the current
        // size.
        items.insert(items.begin() + position, {commandId, text});
    }
    bool RemoveItem(int commandId) override
    {
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->first == commandId) {
                // Returning straight after the erase matters: erase invalidates the iterator, so
                // the loop must not go on with it.
                items.erase(it);
                return true;
            }
        }
        return false;
    }
    bool CheckItem(int commandId) override
    {
        for (const auto& item : items) {
            if (item.first == commandId) {
                // Set only when the command is in the menu; a failed check leaves the earlier
                // value standing.
                checked = commandId;
                return true;
            }
        }
        return false;
    }
    // Starts with the placeholder entry, so a test can tell a menu that was filled (placeholder
    // gone) from one left alone.
    std::vector<std::pair<int, CString>> items{{CLanguageManager::kPlaceholderCommand, "(none)"}};
    int checked = 0;
};

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the path, so leftovers are removed before the folder is made.
        m_dir = fs::temp_directory_path() / ("qm_language_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_manager.SetLanguageFolder(m_dir.string().c_str());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void AddLibrary(const char* title)
    {
        // Whatever the title, the content is the English library; the tests depend on file names,
        // not on the texts inside.
        fs::copy_file(fs::path(QM_LANGUAGE_DIR) / "English.lang", m_dir / (std::string(title) + ".lang"));
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // manager reads it. An existing ini is replaced, not extended.
    void WriteIni(const std::string& text) { std::ofstream(m_dir / "language.ini") << text; }

    fs::path m_dir;
    CLanguageManager m_manager;
    CScriptedMessageBoxPresenter m_presenter;
    // Declared after m_presenter because members are destroyed in reverse order: the scope that
    // refers to the presenter must go first.
    CScopedMessageBoxPresenter m_scope{m_presenter};
};

} // namespace

TEST(UserLocale, LocaleNamesMapToLanguageIds)
{
    struct Case {
        const char* locale;
        int primary;
        int sub;
        const char* library;
    };
    // Territory decides for Chinese: TW gives sub id 1 and CN gives 2, each with a library, while
    // HK (3) and a bare "zh" (0) fall back to English. Serbian and Croatian share 26/1, so both
    // get the Croatian library. Names that are empty or unknown count as 9/1, English.
    const Case cases[] = {
        {"de_DE.UTF-8", 7, 1, "German.lang"},
        {"zh_TW.UTF-8", 4, 1, "Traditional Chinese.lang"},
        {"zh_CN", 4, 2, "Simplified Chinese.lang"},
        {"zh_HK.UTF-8", 4, 3, "English.lang"},
        {"zh", 4, 0, "English.lang"},
        {"sr_RS@latin", 26, 1, "Croatian.lang"},
        {"hr_HR.UTF-8", 26, 1, "Croatian.lang"},
        {"C", 9, 1, "English.lang"},
        {"POSIX", 9, 1, "English.lang"},
        {"", 9, 1, "English.lang"},
        {"xx_YY", 9, 1, "English.lang"},
        {"pt_BR.UTF-8", 22, 1, "Portuguese.lang"},
    };
    CLanguageManager manager;
    // Valid indexes therefore run from 0 to 70, which is why 200 serves as an index outside the
    // table further down.
    EXPECT_EQ(manager.GetCount(), 71);
    for (const auto& c : cases) {
        CLanguageId id = LanguageIdFromLocale(c.locale);
        EXPECT_EQ(id.primaryId, c.primary) << c.locale;
        EXPECT_EQ(id.subId, c.sub) << c.locale;
        EXPECT_EQ(manager.FindDllForLcid(id.primaryId, id.subId), c.library) << c.locale;
    }
    // Names are matched without regard to case, and an unknown name gives -1, the same value the
    // ini uses for no choice.
    EXPECT_EQ(manager.FindLanguage("german"), 47);
    EXPECT_EQ(manager.FindLanguage("ENGLISH"), 33);
    EXPECT_EQ(manager.FindLanguage("Klingon"), -1);
}

TEST_F(LanguageManagerTest, StartupChoiceTable)
{
    struct Case {
        // Null means that no ini is written at all.
        const char* ini;
        std::vector<const char*> libraries;
        CLanguageId locale;
        int expectedIndex;
    };
    const std::vector<Case> cases = {
        {nullptr, {"English", "German"}, {7, 1}, 47}, // locale followed
        {"[startup]\nstartup=-1\n", {"English", "German"}, {7, 1}, 47},
        {"[startup]\nstartup=5\n", {"English"}, {7, 1}, 33},               // Latvian missing
        {"[startup]\nstartup=200\n", {"English", "German"}, {7, 1}, 33},   // outside the table
        {"[startup]\nstartup=abc\n", {"English", "Afrikaans"}, {9, 1}, 0}, // not a number counts as 0
        {nullptr, {"English", "Croatian", "Serbian"}, {26, 1}, 25},        // Serbian users get Croatian
        {nullptr, {"English"}, {4, 3}, 33},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // A load leaves the chosen index behind as startup and laststartup, so without a fresh
        // folder the next case would follow the choice of the one before.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        if (c.ini)
            WriteIni(c.ini);
        for (const char* title : c.libraries)
            AddLibrary(title);
        ASSERT_TRUE(m_manager.LoadLanguageForLocale(c.locale)) << "case " << i;
        EXPECT_NE(GetResourceModule(), nullptr);
        EXPECT_EQ(m_manager.ReadStartup(), c.expectedIndex) << "case " << i;
        EXPECT_EQ(m_manager.ReadLastStartup(), c.expectedIndex) << "case " << i;
    }
    // Falling back to English is silent; a box comes up only when no library can be loaded.
    EXPECT_TRUE(m_presenter.Boxes().empty());
}

// A FIFO in place of "language.ini" reads as no file: the start neither
// waits for a writer nor fails, and the locale is followed.
TEST_F(LanguageManagerTest, AnIniFileThatIsAFifoReadsAsNone)
{
    ASSERT_EQ(::mkfifo((m_dir / "language.ini").c_str(), 0600), 0);
    AddLibrary("English");
    AddLibrary("German");
    ::alarm(20); // a blocking open would end the test here
    EXPECT_EQ(m_manager.ReadStartup(), -1);
    ASSERT_TRUE(m_manager.LoadLanguageForLocale({7, 1}));
    ::alarm(0);
    EXPECT_EQ(m_manager.ReadLastStartup(), 47); // German
}

TEST_F(LanguageManagerTest, NoLibraryShowsEm060)
{
    EXPECT_FALSE(m_manager.LoadLanguageForLocale({9, 1}));
    auto boxes = m_presenter.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kLanguageLibraryMissingText);
    EXPECT_EQ(boxes[0].caption, "Language");
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_TRUE(boxes[0].type & mb::ICONERROR);
}

TEST_F(LanguageManagerTest, MenuListsKnownLibrariesAndChecksTheChoice)
{
    CRecordingMenu empty;
    EXPECT_FALSE(m_manager.BuildLanguageMenu(empty));
    // With no library found the menu is left as it was, placeholder included.
    EXPECT_EQ(empty.items.size(), 1u);

    // Added in another order than the menu shows: items follow the table (33 before 47), keep the
    // spelling of the file name, and a title outside the table such as Klingon is left out.
    AddLibrary("german");
    AddLibrary("English");
    AddLibrary("Klingon");
    CRecordingMenu menu;
    ASSERT_TRUE(m_manager.BuildLanguageMenu(menu));
    ASSERT_EQ(menu.items.size(), 2u);
    EXPECT_EQ(menu.items[0], std::make_pair(2048 + 33, CString("English")));
    EXPECT_EQ(menu.items[1], std::make_pair(2048 + 47, CString("german")));

    WriteIni("[startup]\nstartup=47\n");
    EXPECT_TRUE(m_manager.CheckCurrentLanguage(menu));
    EXPECT_EQ(menu.checked, 2048 + 47);
    // Index 5 would be command 2053, which this menu does not hold, so nothing can be checked.
    WriteIni("[startup]\nstartup=5\n");
    EXPECT_FALSE(m_manager.CheckCurrentLanguage(menu));
}

TEST_F(LanguageManagerTest, LanguageCommandTellsOnlyWhenTheLanguageChanges)
{
    WriteIni("[startup]\nstartup=33\nlaststartup=33\n");
    EXPECT_TRUE(m_manager.OnLanguageCommand(2048 + 33));
    EXPECT_TRUE(m_presenter.Boxes().empty());

    EXPECT_TRUE(m_manager.OnLanguageCommand(2048 + 47));
    EXPECT_EQ(m_manager.ReadStartup(), 47);
    // The command stores only the new startup value; laststartup still names the language that was
    // loaded.
    EXPECT_EQ(m_manager.ReadLastStartup(), 33);
    auto boxes = m_presenter.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].type & mb::ICONINFORMATION);
    // 48 differs from both stored values, 47 and 33, so a second box joins the first.
    EXPECT_TRUE(m_manager.OnLanguageCommand(2048 + 48));
    EXPECT_EQ(m_presenter.Boxes().size(), 2u);
}
