#include "tests/publish/FtpTestServer.h"
#include "tests/windows/publish/PublishWindowTestSupport.h"
#include "tests/windows/shell/StartupTestSupport.h"

#include "res/ResourceLibrary.h"
#include "services/RecordingLauncher.h"
#include "services/TempFileName.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishProgressDlg.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace publishwindowtest;
using namespace startuptest;

namespace {

// Every entry of the program's private temporary folder and every entry
// with the program's prefix in the system's temporary folder.
std::set<std::string> TemporaryEntries()
{
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(GetPrivateTempFolder().str()))
        entries.insert(entry.path().string());
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        if (entry.path().filename().string().rfind("QM", 0) == 0)
            entries.insert(entry.path().string());
    }
    return entries;
}

// The program started from a folder of its own on a new blank project, the
// viewer's files in its resources folder, a launcher that only records;
// scenes are added by the test, and the publish page is opened through the
// Pages menu.
class PublishingProgram {
public:
    PublishingProgram()
    {
        LayOutProgramFolder(folder);
        for (const auto& entry : fs::directory_iterator(fs::path(QM_RUNTIME_DIR) / "resources"))
            fs::copy_file(entry.path(), fs::path(folder / "resources") / entry.path().filename());
        fs::copy_file(fs::path(QM_TEST_DATA_DIR) / "publish/resources/qmviewer.jar",
                      fs::path(folder / "resources/qmviewer.jar"));
        program = std::make_unique<CStartedProgram>(folder);
        CWhenShown wizard(IsWizard(), [](wxDialog& dialog) { Click(WizardOf(dialog)->GetDlgItem(IDOK)); });
        started = program->App().InitInstance();
        App().GetPublishController().GetPublisher().SetResourcesFolder(CString(folder / "resources"));
        App().GetPublishController().SetLauncher(&launcher);
    }
    ~PublishingProgram() { App().GetPublishController().SetLauncher(nullptr); }

    CTourEditorApp& App() { return program->App(); }
    CPublishPage& Page() { return App().GetWorkspace()->GetPublishPage(); }

    void AddScene(const std::string& path)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = CString(path);
        scene->sceneName = CString(fs::path(path).stem().string());
        scene->imageType = EProjectionKind::Sphere;
        App().GetProject().AddScene(std::move(scene));
    }

    // Alt+P opens the Pages menu, P chooses its Publish item.
    void OpenPublishPage()
    {
        wxWindow* frame = App().GetMainFrame()->GetWx();
        PressKey(frame, 'p', wxMOD_ALT);
        guitest::Pump(300);
        PressKey(frame, 'p');
        ASSERT_TRUE(
            guitest::PumpUntil([&] { return App().GetWorkspace()->GetVisiblePage() == CWorkspaceDlg::kPublishPage; }));
        guitest::Pump(200);
    }

    // Clicks the publish button and returns once the run has ended.
    void Publish()
    {
        ClickControl(Page(), IDC_PUBLISH_START);
        guitest::Pump(200);
    }

    ScratchFolder folder;
    CRecordingLauncher launcher;
    std::unique_ptr<CStartedProgram> program;
    bool started = false;
};

CPublishProgressDlg* ProgressOf(wxDialog& dialog)
{
    return dynamic_cast<CPublishProgressDlg*>(CWnd::FromHandle(&dialog));
}

} // namespace

// A local publication from the page: the page path typed, the publish
// button clicked and the new folder agreed to. The launcher page, the
// viewer page and the skin archive are written, and the run leaves nothing
// temporary behind.
TEST(PublishFromPage, ALocalPublicationFromThePageWritesTheTour)
{
    PublishingProgram program;
    ASSERT_TRUE(program.started);
    program.AddScene(std::string(QM_RUNTIME_DIR) + "/samples/hilltop-sphere.jpg");
    program.OpenPublishPage();
    const std::set<std::string> before = TemporaryEntries();

    const fs::path site = program.folder / "site";
    TypeInto(program.Page(), IDC_PUBLISH_OUTPUT_PATH, (site / "tour.html").string());
    CWhenShown question(IsBox(LoadResString(62842)), [](wxDialog& box) { ClickButton(box, wxID_YES); });
    program.Publish();
    EXPECT_TRUE(question.Done());
    EXPECT_EQ(program.App().GetProject().GetProjectSettings().outputPagePath, CString((site / "tour.html").string()));
    for (const char* file : {"tour.html", "Quillglass_tour.html", "Skin_tour.zip"})
        EXPECT_TRUE(fs::is_regular_file(site / file)) << file;
    EXPECT_TRUE(fs::exists(site / "Scene"));
    EXPECT_FALSE(program.App().GetPublishController().IsInterrupted());
    EXPECT_EQ(TemporaryEntries(), before);
    EXPECT_TRUE(program.launcher.Launches().empty()) << "the open-folder box is off";
}

// Cancel while large BMP scenes are converted: the progress dialog stays
// until the worker has stopped and sent its final status; the run then
// ends without its pages.
TEST(PublishFromPage, CancelKeepsTheProgressDialogUntilTheRunHasStopped)
{
    PublishingProgram program;
    ASSERT_TRUE(program.started);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        WriteBmp(program.folder / name, 6000, 3000);
        program.AddScene(program.folder / name);
    }
    program.OpenPublishPage();
    const fs::path page = fs::path(program.folder / "output") / "slow.html";
    TypeInto(program.Page(), IDC_PUBLISH_OUTPUT_PATH, page.string());

    bool shownAfterCancel = false;
    CString percentAfterCancel;
    CWhenShown progress([](wxDialog& dialog) { return ProgressOf(dialog) != nullptr; },
                        [&](wxDialog& box) {
                            CPublishProgressDlg& dialog = *ProgressOf(box);
                            guitest::PumpUntil([&] { return dialog.GetDlgItemText(IDC_PROGRESS_PERCENT) != "0%"; });
                            // The click, then events only until the run is
                            // asked to stop: the dialog is still there.
                            const CRect cancel = dialog.GetDlgItem(IDC_PROGRESS_CANCEL)->GetWindowRect();
                            wxUIActionSimulator input;
                            panetest::PointAt(
                                input, wxPoint((cancel.left + cancel.right) / 2, (cancel.top + cancel.bottom) / 2));
                            input.MouseClick();
                            guitest::PumpUntil([&] { return program.App().GetPublishController().IsInterrupted(); });
                            shownAfterCancel = box.IsShown();
                            percentAfterCancel = dialog.GetDlgItemText(IDC_PROGRESS_PERCENT);
                            guitest::PumpUntil([&] { return !box.IsShown(); }, 60000);
                        });
    program.Publish();
    EXPECT_TRUE(progress.Done());
    EXPECT_TRUE(shownAfterCancel) << "the dialog went before the run had stopped";
    EXPECT_NE(percentAfterCancel, "100%");
    EXPECT_TRUE(program.App().GetPublishController().IsInterrupted());
    EXPECT_FALSE(fs::exists(page));
    EXPECT_TRUE(program.App().GetMainFrame()->HasWindow());
}

// While the worker waits on a box (a scene picture that is missing), a close
// request to the main frame does nothing; answering the box ends the run.
TEST(PublishFromPage, ACloseRequestWhileTheWorkerWaitsOnABoxDoesNothing)
{
    PublishingProgram program;
    ASSERT_TRUE(program.started);
    program.AddScene(program.folder / "missing.jpg");
    program.OpenPublishPage();
    const fs::path page = fs::path(program.folder / "output") / "missing.html";
    TypeInto(program.Page(), IDC_PUBLISH_OUTPUT_PATH, page.string());

    bool frameStayed = false;
    CWhenShown missing(IsBox(LoadResString(62850)), [&](wxDialog& box) {
        program.App().GetMainFrame()->GetWx()->Close();
        guitest::Pump(500);
        frameStayed = program.App().GetMainFrame()->HasWindow() && box.IsShown();
        ClickButton(box, wxID_NO);
    });
    program.Publish();
    EXPECT_TRUE(missing.Done());
    EXPECT_TRUE(frameStayed);
    guitest::Pump(300);
    EXPECT_TRUE(program.App().GetMainFrame()->HasWindow());
    EXPECT_EQ(guitest::ShowingModalDialog(), nullptr) << "the run has ended";
    EXPECT_FALSE(fs::exists(page));
}

// An FTP publication set up in the FTP dialog goes to the loopback server.
TEST(PublishFromPage, AnFtpPublicationUploadsToTheServer)
{
    FtpTestServer server;
    ASSERT_TRUE(server.IsRunning());
    PublishingProgram program;
    ASSERT_TRUE(program.started);
    program.AddScene(std::string(QM_RUNTIME_DIR) + "/samples/hilltop-sphere.jpg");
    program.OpenPublishPage();
    const std::set<std::string> before = TemporaryEntries();
    CPublishPage& page = program.Page();
    ClickControl(page, IDC_PUBLISH_FTP, true);

    CWhenShown settings([](wxDialog& dialog) { return dialog.GetTitle() == "FTP Server"; },
                        [&](wxDialog& box) {
                            CDialog& dialog = *dynamic_cast<CDialog*>(CWnd::FromHandle(&box));
                            const std::pair<int, std::string> fields[] = {
                                {IDC_OUTPUT_FILE_NAME, "index"},
                                {IDC_OUTPUT_HOST, "127.0.0.1"},
                                {IDC_OUTPUT_PORT, std::to_string(server.Port())},
                                {IDC_OUTPUT_USER, FtpTestServer::User},
                                {IDC_OUTPUT_PASSWORD, FtpTestServer::Password},
                                {IDC_FTP_FOLDER, "tours/a"}};
                            for (const auto& [id, text] : fields)
                                TypeInto(dialog, id, text);
                            ClickControl(dialog, IDOK);
                        });
    ClickControl(page, IDC_PUBLISH_FTP_SETTINGS);
    ASSERT_TRUE(settings.Done());
    EXPECT_EQ(page.GetDlgItemText(IDC_PUBLISH_FTP_ADDRESS), "ftp://127.0.0.1/tours/a/index");

    program.Publish();
    const fs::path remote = server.Root() / "tours/a";
    for (const char* file : {"index.html", "Quillglass_index.html", "Skin_index.zip"})
        EXPECT_TRUE(fs::is_regular_file(remote / file)) << file;
    EXPECT_FALSE(program.App().GetPublishController().IsInterrupted());
    EXPECT_EQ(TemporaryEntries(), before);
}
