/*
 * Checks the list of recent projects in a config.xml and the way file failures become numbered
 * messages. Add calls AddRecentFile on a file in a scratch folder, Entries parses that file
 * afresh, and a scripted presenter collects the message boxes that would otherwise be shown. The
 * first six characters of a message, such as "EM057:", tell which failure was reported.
 */
#include "projectfiles/RecentFiles.h"
#include "projectfiles/FileErrorFrame.h"

#include "base/AtomicFileWriter.h"
#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/ScratchFolder.h"
#include "xml/DomError.h"
#include "xml/SchemaClasses.h"
#include "xml/SettingsDoc.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <vector>

namespace {

const char* const kEmptyConfig = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><FileMRU/></Settings>\n";

class RecentFilesTest : public ::testing::Test {
protected:
    // The language resources have to be in place before a test runs, as captions are compared with
    // LoadResString.
    void SetUp() override
    {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        m_config = m_folder.Write("prog/config.xml", kEmptyConfig);
    }
    void TearDown() override { SetResourceModule(nullptr); }

    // Loads the document from disk at each call, so the tests see what was stored and not
    // something held in memory.
    std::vector<std::string> Entries() const
    {
        CSettingsDoc document;
        CSettingsRootType root(document.Load(m_config));
        CFileMRUType list = root.GetFileMRU();
        std::vector<std::string> entries;
        for (int i = 0; i < list.GetFilePathCount(); ++i)
            entries.push_back(list.GetFilePathAt(i).ToString());
        return entries;
    }
    void Add(const std::string& project) { AddRecentFile(CString(m_folder / project), CString(m_config)); }

    ScratchFolder m_folder;
    std::string m_config;
    CScriptedMessageBoxPresenter m_presenter;
    // Declared after m_presenter, so it is destroyed first and doesn't outlast the presenter it
    // refers to.
    CScopedMessageBoxPresenter m_scope{m_presenter};
};

} // namespace

TEST_F(RecentFilesTest, NewestFirstStoredRelativeToTheConfigFolder)
{
    Add("prog/samples/a.vtp");
    Add("tours/b.vtp");
    Add("prog/c.vtp");
    // Paths are relative to prog/, where config.xml lies: a file in that folder starts with "./",
    // and one in tours/ needs "../" first.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"./c.vtp", "../tours/b.vtp", "./samples/a.vtp"}));
    EXPECT_TRUE(m_presenter.Boxes().empty());
}

TEST_F(RecentFilesTest, AnEntryAlreadyListedMovesToTheFrontAndSpellingsDifferingInCaseAreTwo)
{
    Add("one.vtp");
    Add("two.vtp");
    Add("three.vtp");
    Add("one.vtp");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"../one.vtp", "../three.vtp", "../two.vtp"}));
    Add("ONE.vtp");
    // ONE.vtp is added as a fourth entry and one.vtp keeps its place behind it, so the comparison
    // of paths is case sensitive.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"../ONE.vtp", "../one.vtp", "../three.vtp", "../two.vtp"}));
}

TEST_F(RecentFilesTest, TheListKeepsTenEntriesDroppingTheOldest)
{
    // Eleven additions are one more than the list holds: p11 ends up in front, p1 drops out and p2
    // becomes the last.
    for (int i = 1; i <= 11; ++i)
        Add("p" + std::to_string(i) + ".vtp");
    std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), "../p11.vtp");
    EXPECT_EQ(entries.back(), "../p2.vtp");
    // Moving an entry of a full list to the front keeps all ten.
    Add("p5.vtp");
    entries = Entries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), "../p5.vtp");
    // p2 is still last, so the old p5 entry was removed before the limit was applied. Counting it
    // twice would have pushed p2 out.
    EXPECT_EQ(entries.back(), "../p2.vtp");
}

TEST_F(RecentFilesTest, FailuresAreShownAsSettingsErrorsAndLeaveTheFileAsItWas)
{
    struct Case {
        const char* name;
        const char* content; // null: no config.xml at all
        int number;
    };
    const Case cases[] = {
        {"missing file", nullptr, 57},
        {"no FileMRU", "<Settings><Other/></Settings>", 57},
        {"not XML", "<Settings><FileMRU>", 57},
    };
    // Each round starts by deleting the file, so the case without content really runs with no
    // config.xml and the others don't see the content of the round before.
    for (const Case& c : cases) {
        ::unlink(m_config.c_str());
        if (c.content)
            m_folder.Write("prog/config.xml", c.content);
        m_presenter.ClearBoxes();
        Add("x.vtp");
        ASSERT_EQ(m_presenter.Boxes().size(), 1u) << c.name;
        CString prefix;
        // "%.3d" pads with zeros to three digits: 57 gives "EM057:", which is exactly the six
        // characters compared below.
        prefix.Format("EM%.3d:", c.number);
        EXPECT_EQ(m_presenter.Boxes()[0].text.Left(6), prefix) << c.name;
        EXPECT_EQ(m_presenter.Boxes()[0].caption, LoadResString(62768)) << c.name;
        if (c.content) {
            EXPECT_EQ(ReadWholeFile(m_config), c.content) << c.name;
        }
    }
}

TEST_F(RecentFilesTest, AConfigFileThatCannotBeWrittenIsTheDomErrorAndStaysUnchanged)
{
    ::chmod(m_config.c_str(), 0444);
    // With mode 0444 the file can still be read, so the failure comes at the writing stage and has
    // number 58 where the reading failures above have 57.
    Add("x.vtp");
    ASSERT_EQ(m_presenter.Boxes().size(), 1u);
    EXPECT_EQ(m_presenter.Boxes()[0].text.Left(6), "EM058:");
    EXPECT_EQ(ReadWholeFile(m_config), kEmptyConfig);
}

TEST_F(RecentFilesTest, TheErrorFrameSortsFailuresIntoTheTripleOfTheFileKind)
{
    struct Case {
        EFileKind kind;
        std::function<void()> operation;
        const char* prefix;
    };
    // For a project the XML, DOM and remaining failures are numbered 54, 55 and 56 in that order.
    // The thrown 7 is not a std::exception, so it is reported only if the frame catches any type
    // at all.
    const Case cases[] = {
        {EFileKind::Project, [] { throw CXmlException("Not found"); }, "EM054:"},
        {EFileKind::Project, [] { throw CDomError("refused"); }, "EM055:"},
        {EFileKind::Project, [] { throw std::runtime_error("disk"); }, "EM056:"},
        {EFileKind::Skin, [] { throw 7; }, "EM053:"},
    };
    for (const Case& c : cases) {
        m_presenter.ClearBoxes();
        EXPECT_FALSE(RunReportingFileErrors(c.kind, c.operation));
        ASSERT_EQ(m_presenter.Boxes().size(), 1u);
        EXPECT_EQ(m_presenter.Boxes()[0].text.Left(6), c.prefix);
    }
    m_presenter.ClearBoxes();
    // An operation that returns normally gives true and shows no box, the counterpart of the false
    // above.
    EXPECT_TRUE(RunReportingFileErrors(EFileKind::Project, [] {}));
    EXPECT_TRUE(m_presenter.Boxes().empty());
}

TEST(ConfigXmlPathTest, IsConfigXmlBesideTheExecutable)
{
    CString path = GetConfigXmlPath();
    EXPECT_EQ(path.Right(11), "/config.xml");
    struct stat st {};
    // "/config.xml" has 11 characters; cutting them off leaves the folder, which must exist even
    // though the file itself is not looked for.
    ASSERT_EQ(::stat(path.Left(path.GetLength() - 11), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}
