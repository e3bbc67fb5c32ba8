/*
 * Checks what survives when saving or opening a project goes wrong. A filled project is saved once
 * as the reference text, and the tests then spoil the file's surroundings or edit copies of that
 * text before calling the writer or reader again. Results are judged by comparing file contents,
 * the recent list in the configuration file, returned notices and message boxes. Later steps
 * depend on the reference save having succeeded.
 */
#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"

#include "base/AtomicFileWriter.h"
#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/PasswordCodec.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/projectfiles/ProjectFixture.h"
#include "xml/DomError.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <regex>

namespace {

class ProjectFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.FillEverything();
        SaveProject(CString(path), f.project, false, true, *f.services);
        saved = ReadWholeFile(path);
    }
    // Answers 1 if the configuration file holds at least one file path and 0 otherwise, however
    // many entries there are.
    int RecentCount() const
    {
        return static_cast<int>(ReadWholeFile(f.services->configPath.str()).find("<FilePath>") != std::string::npos);
    }

    // Order matters: path is built from f, and scope refers to presenter, so each must be declared
    // after what it uses. Destruction runs in reverse, which ends the scope before its presenter
    // goes.
    ProjectFixture f;
    const std::string path = f.Tour("harbour.vtp");
    std::string saved;
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scope{presenter};
};

} // namespace

TEST_F(ProjectFailureTest, AFailingWriteLeavesTheOldFileAndTheRecentListAlone)
{
    // Makes the project differ from the saved text. Without it, the final successful save could
    // not be told from a file left alone.
    f.project.GetSceneAt(0)->sceneName = "Renamed";
    struct Case {
        // spoil sets up the failure, and mend undoes it so that the next case starts from a
        // writable file and folder. A null services pointer means the fixture's own services.
        const char* name;
        std::function<bool()> spoil; // false: the case cannot be made here
        std::function<void()> mend;
        CProjectFileServices* services = nullptr;
    };
    const std::string tours = f.folder / "tours";
    // A codec that has not yet read its key, whose key file is no key.
    CProjectTestServices keyless(f.folder / "keyless", f.project.GetSkinDrawing());
    // Shares the configuration file, so that RecentCount would also notice an entry added through
    // these services.
    keyless.configPath = f.services->configPath;
    const Case cases[] = {
        {"read-only file", [&] { return ::chmod(path.c_str(), 0444) == 0; }, [&] { ::chmod(path.c_str(), 0644); }},
        // Root writes into any folder, so this case needs another user.
        {"read-only folder", [&] { return ::geteuid() != 0 && ::chmod(tours.c_str(), 0555) == 0; },
         [&] { ::chmod(tours.c_str(), 0755); }},
        // The passwords cannot be protected: the save fails before writing.
        {"no password key",
         [&] {
             f.folder.Write("keyless/key/password.key", "short");
             return true;
         },
         [] {}, &keyless},
    };
    for (const Case& c : cases) {
        if (!c.spoil())
            continue;
        CProjectFileServices& services = c.services ? *c.services : *f.services;
        EXPECT_ANY_THROW(SaveProject(CString(path), f.project, true, true, services)) << c.name;
        c.mend();
        EXPECT_EQ(ReadWholeFile(path), saved) << c.name;
        EXPECT_EQ(RecentCount(), 0) << c.name;
    }
    EXPECT_TRUE(presenter.Boxes().empty());

    // With the obstacles gone the same call succeeds, which shows that the failures came from the
    // cases and that a good save does add a recent entry.
    SaveProject(CString(path), f.project, true, true, *f.services);
    EXPECT_NE(ReadWholeFile(path), saved);
    EXPECT_EQ(RecentCount(), 1);
}

TEST_F(ProjectFailureTest, AFileThatFailsToReadChangesNeitherTheProjectNorThePages)
{
    // Each file lacks one thing that only a late part of the reading needs.
    struct Case {
        const char* name;
        const char* pattern; // what is cut out of the saved file
    };
    // [\s\S]* is used because a dot doesn't match line breaks in this regex grammar. The time
    // pattern relies on the fixture having just one keyframe at time 3.
    const Case cases[] = {
        {"no link map", "<LinkMap>[\\s\\S]*</LinkMap>"},
        {"a compass without its angle", "<InitialAngle>[^<]*</InitialAngle>"},
        {"no publish options", "<PublishOption>[\\s\\S]*</PublishOption>"},
        {"a keyframe without its time", "<Time>3</Time>"},
    };
    for (const Case& c : cases) {
        std::string broken = std::regex_replace(saved, std::regex(c.pattern), "");
        ASSERT_NE(broken, saved) << c.name;
        f.folder.Write("tours/broken.vtp", broken);

        // The project is compared through its saved form: one save before the failed open and one
        // after must be identical, so a partly applied read would show up as a text difference.
        SaveProject(CString(f.Tour("before.vtp")), f.project, false, true, *f.services);
        const std::string before = ReadWholeFile(f.Tour("before.vtp"));
        EXPECT_THROW(OpenProject(CString(f.Tour("broken.vtp")), f.project, true, *f.services), CXmlException) << c.name;
        SaveProject(CString(f.Tour("before.vtp")), f.project, false, true, *f.services);
        EXPECT_EQ(ReadWholeFile(f.Tour("before.vtp")), before) << c.name;
        EXPECT_TRUE(f.services->calls.empty()) << c.name;
        EXPECT_EQ(RecentCount(), 0) << c.name;
    }
}

TEST_F(ProjectFailureTest, APasswordOfAnotherUsersKeyReadsEmptyAndIsANotice)
{
    CPasswordCodec otherUser(CString(f.folder / "other-key"));
    std::string xml = saved;
    const std::string theirs = otherUser.Protect("theirs").str();
    // The search starts at the FTP section so that the e-mail password isn't hit, and 10 is the
    // length of the opening Password tag.
    size_t at = xml.find("<Password>", xml.find("<Ftp>")) + 10;
    xml.replace(at, xml.find("</Password>", at) - at, theirs);
    f.folder.Write("tours/theirs.vtp", xml);

    ReopenedProject reopened(f.folder);
    CFileNotices notices = OpenProject(CString(f.Tour("theirs.vtp")), reopened.project, false, *reopened.services);
    EXPECT_TRUE(notices.passwordUnreadable);
    EXPECT_EQ(reopened.project.GetProjectSettings().ftpPassword, "");
    // One unreadable password doesn't affect the other: the e-mail password still reads correctly.
    EXPECT_EQ(reopened.project.GetProjectSettings().emailPassword, "mail-pass");

    // A password stored plain by an older file is taken as it stands.
    at = xml.find("<Password>", xml.find("<Ftp>")) + 10;
    xml.replace(at, xml.find("</Password>", at) - at, "plain-old");
    f.folder.Write("tours/plain.vtp", xml);
    EXPECT_FALSE(
        OpenProject(CString(f.Tour("plain.vtp")), reopened.project, false, *reopened.services).passwordUnreadable);
    EXPECT_EQ(reopened.project.GetProjectSettings().ftpPassword, "plain-old");
}

TEST_F(ProjectFailureTest, KeyframeTimesFarOutsideTheTimelineStayInsideTheIntRange)
{
    // A keyframe's x is (time - 1) * 10, so time 4 gives 30. For the two extreme times that
    // product leaves the int range, and the expected x is the nearest limit instead of a wrapped
    // value.
    const std::pair<const char*, int> cases[] = {{"4", 30}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& [time, x] : cases) {
        std::string xml = saved;
        // 14 is the length of the whole replaced element. The fixture adds this keyframe after one
        // at time 10, yet it is expected first among its path's keyframes once read back.
        xml.replace(xml.find("<Time>3</Time>"), 14, std::string("<Time>") + time + "</Time>");
        f.folder.Write("tours/times.vtp", xml);
        OpenProject(CString(f.Tour("times.vtp")), f.project, false, *f.services);
        // The time cursor, the automatic path's two keyframes, then the path's.
        EXPECT_EQ(f.project.GetKeyframeDrawing().GetAt(3)->GetX(), x) << time;
    }
}
