#include "PublishProject.h"

#include "publish/PublishStringIds.h"
#include "publish/PublishTexts.h"
#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace publishtest;

namespace {

const Status kInterrupted{-1, "Publish interrupted!"};

std::string Text(int id)
{
    return LoadResString(id).str();
}

bool ShowedBox(const PublishProject& run, int textId)
{
    for (const std::string& line : run.BoxLines()) {
        if (line.find(Text(textId)) != std::string::npos)
            return true;
    }
    return false;
}

TEST(PublishController, NormalizesThePageName)
{
    PublishProject run("plain");
    const std::string folder = (run.Work() / "project").string();
    const struct {
        const char* page;
        std::string expected;
    } cases[] = {
        {"/tours/a/index", "/tours/a/index.html"},
        {"/tours/a/index.htm", "/tours/a/index.htm"},
        {"/tours/a/INDEX.HTML", "/tours/a/INDEX.HTML.html"},
        {"x", folder + "/x.html"},
        {"sub/", folder + "/sub"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run.Controller().NormalizeHtmlName(c.page).str(), c.expected) << c.page;

    PublishProject other("plain", {{"<ActiveFormat>0</ActiveFormat>", "<ActiveFormat>1</ActiveFormat>"}});
    EXPECT_EQ(other.Controller().NormalizeHtmlName("/tours/a/index"), "/tours/a/index");
}

TEST(PublishController, RefusesPagePathsThatCannotBeAPage)
{
    PublishProject run("plain");
    fs::create_directories(run.Work() / "folder");
    for (const std::string& page : {std::string(), std::string("relative.html"), (run.Work() / "folder").string(),
                                    (run.Work() / "folder").string() + "/"})
        EXPECT_FALSE(run.Controller().ValidateHtmlPath(CString(page))) << page;
    EXPECT_TRUE(run.Controller().ValidateHtmlPath(CString((run.Work() / "folder/tour.html").string())));
}

TEST(PublishController, AnEmptyLocalPageEndsAtOnceWithABox)
{
    PublishProject run("plain", {{"<OutputPath>../out/plain</OutputPath>", "<OutputPath/>"}});
    run.Publish();
    EXPECT_EQ(run.Listener().Statuses(), std::vector<Status>{kInterrupted});
    ASSERT_EQ(run.BoxLines().size(), 1u);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_BAD_OUTPUT));
}

TEST(PublishController, AnExistingPageIsReplacedOnlyWhenTheUserAgrees)
{
    PublishProject run("plain");
    WriteFile(run.Out() / "plain.html", "mine");
    run.Presenter().QueueAnswer(IDNO);
    run.Publish();
    EXPECT_EQ(run.Listener().Statuses(), std::vector<Status>{kInterrupted});
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_REPLACE_PAGE));
    EXPECT_EQ(ListTree(run.Out()), std::vector<std::string>{"plain.html"});
}

TEST(PublishController, AMissingFolderIsMadeAfterOneQuestion)
{
    PublishProject run("plain",
                       {{"<OutputPath>../out/plain</OutputPath>", "<OutputPath>../new/deeper/tour</OutputPath>"}});
    run.Publish();
    EXPECT_EQ(run.Listener().Statuses().back(), (Status{100, "Publish finished!"}));
    EXPECT_EQ(run.BoxLines().size(), 1u);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_CREATE_FOLDER));
    EXPECT_TRUE(fs::exists(run.Work() / "new/deeper/tour.html"));
}

TEST(PublishController, AnotherOutputFormatOrTheMailTargetEndsWithAMessage)
{
    PublishProject format("plain", {{"<ActiveFormat>0</ActiveFormat>", "<ActiveFormat>3</ActiveFormat>"}});
    format.Publish();
    EXPECT_EQ(format.Listener().Statuses(), std::vector<Status>{kInterrupted});
    EXPECT_TRUE(ShowedBox(format, IDS_PUBLISH_UNKNOWN_FORMAT));

    PublishProject mail("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>1</ActiveOutput>"}});
    mail.Publish();
    EXPECT_EQ(mail.Listener().Statuses(), std::vector<Status>{kInterrupted});
    EXPECT_TRUE(ShowedBox(mail, IDS_PUBLISH_UNKNOWN_TARGET));
    EXPECT_FALSE(fs::exists(mail.Out()));
}

TEST(PublishController, APreviewAsksNothingAndTheNextRunRemovesItsFolder)
{
    PublishProject run("plain");
    const CString first = run.Preview();
    EXPECT_EQ(fs::path(first.str()).filename(), "Quillglass_preview.html");
    EXPECT_TRUE(fs::exists(first.str()));
    EXPECT_TRUE(fs::exists(fs::path(first.str()).parent_path() / "Config_preview.tx1") ||
                fs::exists(fs::path(first.str()).parent_path() / "Skin_preview.zip"));
    EXPECT_TRUE(run.BoxLines().empty());
    EXPECT_EQ(run.Listener().Statuses().back(), (Status{100, "Publish finished!"}));
    EXPECT_NE(ReadFile(first.str()).find("<PARAM name = closeenabled value = \"false\">"), std::string::npos);
    EXPECT_TRUE(run.Launcher().Launches().empty());

    const CString second = run.Preview();
    EXPECT_FALSE(fs::exists(fs::path(first.str()).parent_path()));
    EXPECT_TRUE(fs::exists(second.str()));
    EXPECT_EQ(run.Controller().GetTempFolders().size(), 2u);
    const fs::path secondFolder = fs::path(second.str()).parent_path();
    struct stat info {};
    ASSERT_EQ(stat(secondFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(PublishController, TheControllerRemovesItsTemporaryFoldersWhenDestroyed)
{
    fs::path folder;
    {
        PublishProject run("plain");
        folder = fs::path(run.Preview().str()).parent_path();
        ASSERT_TRUE(fs::exists(folder));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(PublishController, AnFtpFileNameKeepsOnlyItsNameAndOnlyTheRunsFolderIsRemoved)
{
    TempDir users;
    WriteFile(users.Path() / "keep/precious.txt", "the user's own file");
    const std::string name = (users.Path() / "keep/../keep/evil.html").string();
    PublishProject run("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>2</ActiveOutput>"},
                                 {"<FileName>index.html</FileName>\n<Host/>\n<Port/>",
                                  "<FileName>" + name + "</FileName>\n<Host>127.0.0.1</Host>\n<Port>1</Port>"}});
    run.Publish();
    EXPECT_EQ(fs::path(run.Controller().GetPagePath().str()).filename(), "evil.html");
    ASSERT_EQ(run.Controller().GetTempFolders().size(), 1u);
    EXPECT_EQ(run.Controller().GetOutputFolder(), run.Controller().GetTempFolders()[0]);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_CONNECT_FAILED));
    const auto statuses = run.Listener().Statuses();
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], (Status{96, "Connecting to ftp..."}));
    EXPECT_EQ(statuses.back(), kInterrupted);
    EXPECT_FALSE(fs::exists(run.Controller().GetTempFolders()[0].str()));
    EXPECT_EQ(ReadFile(users.Path() / "keep/precious.txt"), "the user's own file");
}

// "." or ".." as the FTP page name named the run's folder or its parent
// (with the default temporary folder, "/"), which was then filled, uploaded
// empty and removed. A name that reduces to no file name starts no run.
TEST(PublishController, AnFtpFileNameThatIsNoFileNameIsRefused)
{
    for (const std::string name : {"", ".", "..", "tours/..", "a\\.", "tours/"}) {
        PublishProject run("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>2</ActiveOutput>"},
                                     {"<FileName>index.html</FileName>\n<Host/>\n<Port/>",
                                      "<FileName>" + name + "</FileName>\n<Host>127.0.0.1</Host>\n<Port>1</Port>"}});
        run.Publish();
        EXPECT_EQ(run.Listener().Statuses(), std::vector<Status>{kInterrupted}) << name;
        EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_BAD_OUTPUT)) << name;
        EXPECT_TRUE(run.Controller().GetTempFolders().empty()) << name;
    }
}

// The failure box says why, and shows the address without the user name
// and password written into it.
TEST(PublishController, TheFtpFailureBoxGivesTheReasonWithoutCredentials)
{
    PublishProject run("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>2</ActiveOutput>"},
                                 {"<FileName>index.html</FileName>\n<Host/>",
                                  "<FileName>index.html</FileName>\n<Host>sftp://u:pw-in-host@127.0.0.1</Host>"}});
    run.Publish();
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_CONNECT_FAILED));
    const std::vector<std::string> boxes = run.BoxLines();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"sftp://127.0.0.1\" is not an FTP address."), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("pw-in-host"), std::string::npos) << boxes[0];
    EXPECT_EQ(run.Listener().Statuses().back(), kInterrupted);
}

// The worker uses the controller to its last status: a controller destroyed
// during a run waits for the worker before anything of it goes (a thread
// left running would end the program, or use freed memory).
TEST(PublishController, DestroyedDuringARunItWaitsForItsWorker)
{
    PublishProject run("full");
    std::atomic<bool> inRun{false};
    run.Listener().SetHook([&](int percent) {
        if (percent == 25 && !inRun.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    run.StartPublish();
    for (int waited = 0; !inRun && waited < 30000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(inRun);
    run.DestroyController();
    const auto statuses = run.Listener().Statuses();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), (Status{100, "Publish finished!"})) << run.Statuses();
    EXPECT_TRUE(fs::exists(run.Out() / "tour.html"));
}

TEST(PublishRun, CancelBetweenStepsSkipsTheRestAndEndsInterrupted)
{
    PublishProject run("full");
    run.Listener().SetHook([&](int percent) {
        if (percent == 25)
            run.Controller().Stop();
    });
    run.Publish();
    const auto statuses = run.Listener().Statuses();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), kInterrupted);
    for (const Status& status : statuses)
        EXPECT_TRUE(status.percent <= 25 || status.percent == -1) << status.percent << " " << status.text;
    EXPECT_FALSE(fs::exists(run.Out() / "autorun.inf"));
    EXPECT_FALSE(fs::exists(run.Out() / "tour.html"));
    EXPECT_TRUE(run.Launcher().Launches().empty());
}

TEST(PublishRun, AMissingViewerFileEndsAfterTheFirstStatus)
{
    PublishProject run("plain");
    fs::remove(run.ResourcesFolder() / "compass.gif");
    run.Publish();
    const std::vector<Status> expected = {{0, "Publishing..."}, kInterrupted};
    EXPECT_EQ(run.Listener().Statuses(), expected);
    EXPECT_EQ(run.Controller().GetPublisher().GetFailureCode(), CAppletPublisher::ViewerFileMissing);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_VIEWER_FILE_MISSING));
}

TEST(PublishRun, AFileInTheWayOfAnOutputFolderNamesThatPath)
{
    PublishProject run("plain");
    WriteFile(run.Out() / "Sound", "a file");
    run.Publish();
    EXPECT_EQ(run.Controller().GetPublisher().GetFailureCode(), CAppletPublisher::FolderIsFile);
    EXPECT_EQ(run.Controller().GetPublisher().GetFailureText().str(), (run.Out() / "Sound").string());
    EXPECT_EQ(run.Listener().Statuses().back(), kInterrupted);
}

TEST(PublishRun, AReadOnlyAppletFromAnEarlierRunIsReplaced)
{
    PublishProject run("plain");
    WriteFile(run.Out() / "qmviewer.jar", "old");
    fs::permissions(run.Out() / "qmviewer.jar", fs::perms::owner_read | fs::perms::group_read);
    run.Publish();
    EXPECT_EQ(run.Listener().Statuses().back(), (Status{100, "Publish finished!"}));
    EXPECT_EQ(ReadFile(run.Out() / "qmviewer.jar"), ReadFile(run.ResourcesFolder() / "qmviewer.jar"));
}

TEST(PublishRun, APictureThatCannotBeWrittenFailsWithItsBox)
{
    PublishProject run("plain");
    fs::create_directories(run.Out() / "Scene/hall.jp1"); // a folder where the picture goes
    run.Publish();
    EXPECT_EQ(run.Controller().GetPublisher().GetFailureCode(), CAppletPublisher::CannotWrite);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_CANNOT_WRITE_BEFORE));
    EXPECT_EQ(run.Listener().Statuses().back(), kInterrupted);
    EXPECT_FALSE(fs::exists(run.Out() / "plain.html"));
}

TEST(PublishRun, AnArchiveThatCannotBeWrittenFailsWithItsBox)
{
    PublishProject run("plain");
    fs::create_directories(run.Out() / "Skin_plain.zip/inside");
    run.Publish();
    EXPECT_EQ(run.Controller().GetPublisher().GetFailureCode(), CAppletPublisher::CannotWrite);
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_CANNOT_WRITE_BEFORE));
    EXPECT_EQ(run.Listener().Statuses().back(), kInterrupted);
}

TEST(PublishRun, AMissingScenePictureAsksAndNoStopsTheRun)
{
    PublishProject run("plain", {{"./media/hall.png", "./media/gone.png"}});
    run.Presenter().QueueAnswer(IDYES); // the folder question
    run.Presenter().QueueAnswer(IDNO);
    run.Publish();
    EXPECT_TRUE(ShowedBox(run, IDS_PUBLISH_FILE_MISSING_BEFORE));
    EXPECT_EQ(run.Listener().Statuses().back(), kInterrupted);
    EXPECT_FALSE(fs::exists(run.Out() / "Scene/lobby.jp1"));
}

TEST(PublishRun, WithTheCancelFlagSetBeforehandThePublisherSendsNothing)
{
    PublishProject run("plain");
    CAppletPublisher& publisher = run.Controller().GetPublisher();
    RecordingListener listener;
    publisher.SetStatusListener(&listener);
    publisher.SetCancel(true);
    EXPECT_TRUE(publisher.Publish());
    EXPECT_TRUE(listener.Statuses().empty());
}

} // namespace
