/*
 * Runs the project and skin file commands against a fixture that records what they ask of the main
 * window, the dialogs and the message boxes, with real files in the fixture's folder. A test first
 * gives the host a wizard choice or dialog paths and queues the answers to the boxes, then runs a
 * command and compares the recorded calls, captions, title and files. That order matters, because
 * a command takes its answers while it runs. Recorded calls and captions add up over a test, so
 * some tests clear the calls between two commands. Where a test needs an edited project, it
 * changes the width of the viewer window.
 */
#include "editing/ProjectFileCommands.h"

#include "base/AtomicFileWriter.h"
#include "editing/RecentProjectList.h"
#include "skin/ViewerElement.h"
#include "tests/editing/FileCommandsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

using Calls = std::vector<std::string>;

namespace {

// The test that loads this skin counts on it having at least one drawing object and the picture
// harbour-back.png.
const CString kShippedSkin = CString(std::string(QM_RUNTIME_DIR) + "/skin/harbour.sk");

} // namespace

TEST(ProjectFileCommands, TheBlankSkinMakesTheTemplateProjectAtTheChosenPath)
{
    FileCommandsFixture f;
    // No skinPath is set, and that alone makes this the blank skin; the next test differs by
    // setting one.
    f.host.choice.way = CNewProjectChoice::EWay::NewFromSkin;
    f.host.choice.projectPath = f.Tour("Tour1.vtp");
    // The argument tells the two uses of the wizard apart: false is recorded as "wizard at
    // start-up", true as "wizard from the command".
    EXPECT_TRUE(f.commands.RunNewProjectWizard(false));
    EXPECT_EQ(f.host.calls, (Calls{"wizard at start-up", "ShowSkinPage", "ActivateSkinSelectTool", "SelectSkinTool"}));
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("Tour1.vtp"));
    EXPECT_TRUE(f.commands.HasFile());
    EXPECT_EQ(f.host.title, "Tour1.vtp");
    // The output page takes its name from the project file: tours/Tour1.vtp gives Tour1.html in a
    // folder Tour1 under output, which lies beside tours.
    EXPECT_EQ(f.project.GetProjectSettings().outputPagePath, f.folder / "output/Tour1/Tour1.html");
    EXPECT_EQ(f.host.publishPageUpdates, 1);
    EXPECT_FALSE(fs::exists(f.Tour("Tour1.vtp").str())) << "the first save writes the file";
    EXPECT_EQ(f.project.GetSkinDrawing().GetCount(), 0);
    // As the template, it is not modified although its file was never written.
    EXPECT_FALSE(f.commands.IsProjectModified());
    EXPECT_TRUE(f.boxes.presenter.Boxes().empty());
}

TEST(ProjectFileCommands, AShippedSkinIsLoadedAndTheSceneListShown)
{
    FileCommandsFixture f;
    f.host.choice.way = CNewProjectChoice::EWay::NewFromSkin;
    f.host.choice.skinPath = kShippedSkin;
    f.host.choice.projectPath = f.Tour("Tour1.vtp");
    EXPECT_TRUE(f.commands.RunNewProjectWizard(true));
    // Compared with the blank skin there is one more call, ShowSceneListPage. It comes after
    // ShowSkinPage, so the scene list is the page shown last.
    EXPECT_EQ(f.host.calls, (Calls{"wizard from the command", "ShowSkinPage", "ShowSceneListPage",
                                   "ActivateSkinSelectTool", "SelectSkinTool"}));
    EXPECT_GT(f.project.GetSkinDrawing().GetCount(), 0);
    EXPECT_TRUE(f.services.flags.viewer);
    // The picture folder lies beside the project file and has its name without the extension:
    // tours/Tour1 for tours/Tour1.vtp.
    EXPECT_TRUE(fs::exists(f.folder / "tours/Tour1/harbour-back.png")) << "copied into the project's folder";
    EXPECT_TRUE(f.boxes.presenter.Boxes().empty());
}

// A skin that fails after the template replaced the project leaves the
// blank project, which belongs to the chosen path: the project it replaced
// is never written over by the next save.
TEST(ProjectFileCommands, ASkinThatFailsLeavesTheBlankProjectAtTheChosenPath)
{
    FileCommandsFixture f;
    const CString old = f.Tour("Old.vtp");
    // The old project has to be on disk with known content, or a write over it could not be
    // noticed at the end.
    f.MakeNewProject(old);
    ASSERT_TRUE(f.commands.SaveProjectAs(true));
    const std::string oldContent = ReadWholeFile(old.str());

    f.host.choice.way = CNewProjectChoice::EWay::NewFromSkin;
    // This is well-formed XML with an empty Skin element, while the broken skin of the last test
    // is no XML at all. Both are reported as EM051.
    f.host.choice.skinPath = CString(f.folder.Write("skins/broken.sk", "<?xml version=\"1.0\"?>\n<Skin/>\n"));
    f.host.choice.projectPath = f.Tour("Tour2.vtp");
    // The result is true although the skin failed, because there is a project to go on with: the
    // blank one.
    EXPECT_TRUE(f.commands.RunNewProjectWizard(true));
    EXPECT_EQ(f.boxes.Captions(), (std::vector<CString>{LoadResString(62769)}));
    EXPECT_EQ(f.boxes.Text(0), "EM051: " + LoadResString(62764));
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("Tour2.vtp"));
    // The same calls as for the blank skin: ShowSceneListPage is missing because no skin was
    // loaded.
    EXPECT_EQ(f.host.calls,
              (Calls{"wizard from the command", "ShowSkinPage", "ActivateSkinSelectTool", "SelectSkinTool"}));
    // This is the save that could do the damage. If the commands still held the path of Old.vtp,
    // the blank project would replace the old one here.
    ASSERT_TRUE(f.commands.SaveProjectAs(true));
    EXPECT_EQ(ReadWholeFile(old.str()), oldContent);
    EXPECT_TRUE(fs::exists(f.Tour("Tour2.vtp").str()));
}

TEST(ProjectFileCommands, OpenExistingOpensTheFileAndRemembersIt)
{
    FileCommandsFixture f;
    f.MakeNewProject(f.Tour("Hall.vtp"));
    f.services.window.SetWidth(640);
    ASSERT_TRUE(f.commands.SaveProjectAs(true));
    // The file keeps 640 while this window moves on to 400, so a width of 640 found later has to
    // come from the file.
    f.services.window.SetWidth(400);

    // A second fixture has its own project, window and configuration file, none of which has seen
    // Hall.vtp yet.
    FileCommandsFixture g;
    const CString path = CString(g.folder / "tours/Hall.vtp");
    // fs::copy_file throws when the target's folder does not exist, so this relies on the fixture
    // having made its tours folder.
    fs::copy_file(f.Tour("Hall.vtp").str(), path.str());
    g.host.choice.way = CNewProjectChoice::EWay::OpenExisting;
    g.host.choice.projectPath = path;
    EXPECT_TRUE(g.commands.RunNewProjectWizard(false));
    EXPECT_EQ(g.host.calls,
              (Calls{"wizard at start-up", "ShowSceneListPage", "ActivateSkinSelectTool", "SelectSkinTool"}));
    EXPECT_EQ(g.services.window.GetWidth(), 640);
    EXPECT_EQ(g.host.publishPageUpdates, 1);
    EXPECT_EQ(g.commands.GetProjectPath(), path);
    EXPECT_TRUE(g.commands.HasFile());
    EXPECT_EQ(g.host.title, "Hall.vtp");
    // The opened project stands first in the list. If the list were empty, at() would throw and
    // fail the test.
    EXPECT_EQ(ReadRecentProjects(g.services.configPath).at(0).path, path);
    // The check saves the project anew and compares that with the file, so a value that changed
    // between loading and saving would show up here as an edit.
    EXPECT_FALSE(g.commands.IsProjectModified());
}

TEST(ProjectFileCommands, ExitOrNoChoiceGivesNoProject)
{
    FileCommandsFixture f;
    f.host.choice.way = CNewProjectChoice::EWay::NewFromSkin;
    f.host.choice.projectPath = f.Tour("Tour1.vtp");
    // This wins over a way and a path which would otherwise make a project.
    f.host.choice.exitRequested = true;
    EXPECT_FALSE(f.commands.RunNewProjectWizard(false));
    // A default choice carries no way to go on. It gives false as well, and after both runs the
    // wizard calls are the only ones recorded.
    f.host.choice = CNewProjectChoice();
    EXPECT_FALSE(f.commands.RunNewProjectWizard(true));
    EXPECT_EQ(f.host.calls, (Calls{"wizard at start-up", "wizard from the command"}));
    EXPECT_FALSE(f.commands.HasFile());
    EXPECT_EQ(f.commands.GetProjectPath(), "");
    EXPECT_EQ(f.host.title, "(none)");
}

// The question and its answers: Yes saves, and a save that does not happen
// or fails counts as Cancel; No goes on without saving; Cancel stops.
TEST(ProjectFileCommands, SaveQuestionAnswers)
{
    // A true result means that the caller may go on. With failingFolder a directory takes the
    // place of the project file, and written tells whether a regular file is there afterwards.
    struct Case {
        const char* what;
        int answer;
        bool failingFolder;
        bool result;
        bool written;
    };
    const Case cases[] = {
        {"Yes, saved", IDYES, false, true, true},
        {"Yes, the save failed", IDYES, true, false, false},
        {"No", IDNO, false, true, false},
        {"Cancel", IDCANCEL, false, false, false},
    };
    for (const Case& c : cases) {
        FileCommandsFixture f;
        const CString path = f.Tour("Tour1.vtp");
        f.MakeNewProject(path);
        EXPECT_TRUE(f.commands.PromptSaveChanges()) << "the template is not modified";
        EXPECT_TRUE(f.boxes.presenter.Boxes().empty());

        // Without this edit the project would still equal the template and the question would not
        // be asked.
        f.services.window.SetWidth(500);
        // The directory has the very name of the project file. A file cannot replace it, so the
        // save fails whatever rights the process has.
        if (c.failingFolder)
            fs::create_directory(f.folder / "tours/Tour1.vtp");
        f.boxes.presenter.QueueAnswer(c.answer);
        EXPECT_EQ(f.commands.PromptSaveChanges(), c.result) << c.what;
        const auto boxes = f.boxes.presenter.Boxes();
        // Leaves the test when no box was shown, because boxes[0] below would then read past the
        // end.
        ASSERT_GE(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].caption, LoadResString(62627));
        EXPECT_EQ(boxes[0].text, LoadResString(62626));
        EXPECT_EQ(boxes[0].type, mb::YESNOCANCEL | mb::ICONQUESTION);
        EXPECT_EQ(boxes.size(), c.failingFolder ? 2u : 1u) << c.what << ": the failure is shown";
        EXPECT_EQ(fs::is_regular_file(path.str()), c.written) << c.what;
        EXPECT_EQ(f.host.status, c.written ? LoadResString(62810) : CString()) << c.what;
        // The two counts have to balance on the failing and the cancelled path too. How many pairs
        // there are is left open, as long as there is one.
        EXPECT_EQ(f.host.begun, f.host.ended) << c.what;
        EXPECT_GE(f.host.begun, 1) << c.what;
    }
}

// Without a file a project is never counted modified, unless the test
// fails; Yes then asks for a path, and cancelling that dialog is Cancel.
TEST(ProjectFileCommands, SaveQuestionWithACancelledSaveDialog)
{
    FileCommandsFixture f;
    CProjectSettings& settings = f.project.GetProjectSettings();
    // A password gives the save something to encrypt, so it needs the key that the next lines make
    // impossible to create.
    settings.ftpPassword = "secret";
    // The key cannot be made there, so the test's save fails.
    f.services.otherCodec = std::make_unique<CPasswordCodec>(CString(f.folder.Write("not-a-folder", "x") + "/key"));
    // The boxes take their answers in order: IDOK closes the failure message of the modified test,
    // IDYES answers the save question. No path is queued for the save dialog, which therefore
    // counts as cancelled.
    f.boxes.presenter.QueueAnswer(IDOK);
    f.boxes.presenter.QueueAnswer(IDYES);
    EXPECT_FALSE(f.commands.PromptSaveChanges());
    EXPECT_EQ(f.boxes.Captions(), (std::vector<CString>{LoadResString(62772), LoadResString(62627)}));
    EXPECT_EQ(f.host.calls, (Calls{"save dialog"}));
    EXPECT_FALSE(f.commands.HasFile());
}

TEST(ProjectFileCommands, SaveAsAddsTheExtensionAndAsksBeforeReplacingTheFileItNames)
{
    FileCommandsFixture f;
    f.MakeNewProject(f.Tour("Tour1.vtp"));
    // Each dialog uses up one of these paths. A dialog that finds none left counts as cancelled.
    f.host.paths = {f.Tour("A")};
    f.commands.OnFileSaveAs();
    EXPECT_TRUE(fs::is_regular_file(f.folder / "tours/A.vtp"));
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("A.vtp"));
    EXPECT_EQ(f.host.title, "A.vtp");
    ASSERT_EQ(f.host.requests.size(), 1u);
    CFileDialogRequest save{false, CFileDialogRequest::EFiles::Project, 62632, f.Tour("")};
    // Replaces the folder given in the initializer, so that the comparison is made with the plain
    // path of the tours folder.
    save.folder = CString(f.folder / "tours");
    EXPECT_EQ(f.host.requests[0], save);
    // The s suffix keeps the embedded nulls. Converted from a plain literal, the text would end at
    // the first null and lose its pattern.
    EXPECT_EQ(f.host.requests[0].GetFilter(), CString("Project Files (*.vtp)\0*.vtp\0"s));

    // The test for the extension ignores case, so no second .vtp is added to this name.
    f.host.paths = {f.Tour("B.VTP")};
    f.commands.OnFileSaveAs();
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("B.VTP")) << "kept as typed";
    EXPECT_FALSE(fs::exists(f.folder / "tours/B.VTP.vtp"));

    // "A" names the existing A.vtp, about which the dialog did not ask.
    const std::string before = ReadWholeFile(f.folder / "tours/A.vtp");
    // Makes the project differ from what A.vtp holds, so that a write to it changes the content
    // compared below.
    f.services.window.SetWidth(700);
    // No leaves the file, the project path and the title as they were. Yes, queued below for the
    // same typed path, replaces A.vtp and makes it the project's path.
    f.boxes.presenter.QueueAnswer(IDNO);
    f.host.paths = {f.Tour("A")};
    f.commands.OnFileSaveAs();
    EXPECT_EQ(f.boxes.Captions(), (std::vector<CString>{LoadResString(62960)}));
    EXPECT_EQ(ReadWholeFile(f.folder / "tours/A.vtp"), before);
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("B.VTP"));
    EXPECT_EQ(f.host.title, "B.VTP");
    f.boxes.presenter.QueueAnswer(IDYES);
    f.host.paths = {f.Tour("A")};
    f.commands.OnFileSaveAs();
    EXPECT_NE(ReadWholeFile(f.folder / "tours/A.vtp"), before);
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("A.vtp"));

    // Save writes to the known path without a dialog.
    f.host.requests.clear();
    f.services.window.SetWidth(710);
    f.commands.OnFileSave();
    EXPECT_TRUE(f.host.requests.empty());
    EXPECT_FALSE(f.commands.IsProjectModified());
}

TEST(ProjectFileCommands, OpenReportsAMissingFileBeforeAnyPageChanges)
{
    FileCommandsFixture f;
    f.MakeNewProject(f.Tour("Hall.vtp"));
    f.services.window.SetWidth(640);
    ASSERT_TRUE(f.commands.SaveProjectAs(true));
    // Puts another project in memory, while Hall.vtp stays on disk with its width of 640 for the
    // second open.
    f.MakeNewProject(f.Tour("Tour2.vtp"));

    f.host.paths = {f.Tour("None.vtp")};
    // Counted from here, so that updates made while setting up do not matter.
    const int updates = f.host.publishPageUpdates;
    f.commands.OnFileOpen();
    EXPECT_EQ(f.host.calls, (Calls{"open dialog"}));
    EXPECT_EQ(f.host.publishPageUpdates, updates);
    EXPECT_EQ(f.boxes.Text(0), "EM054: " + LoadResString(62765));
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("Tour2.vtp"));
    CFileDialogRequest open{true, CFileDialogRequest::EFiles::Project, 62633, CString(f.folder / "tours")};
    EXPECT_EQ(f.host.requests.back(), open);

    f.host.calls.clear();
    // A folder that is not the file's, so the check below proves that opening sets it to the
    // folder of Hall.vtp.
    f.host.projectFolder = "/elsewhere";
    f.host.paths = {f.Tour("Hall.vtp")};
    f.commands.OnFileOpen();
    EXPECT_EQ(f.host.calls, (Calls{"open dialog", "ShowSceneListPage", "ActivateSkinSelectTool", "SelectSkinTool"}));
    EXPECT_EQ(f.services.window.GetWidth(), 640);
    EXPECT_EQ(f.commands.GetProjectPath(), f.Tour("Hall.vtp"));
    EXPECT_EQ(f.host.projectFolder, f.folder / "tours");
    EXPECT_EQ(f.host.title, "Hall.vtp");
    EXPECT_EQ(f.host.publishPageUpdates, updates + 1);

    // A changed project is asked about first; Cancel ends the command.
    f.services.window.SetWidth(650);
    f.host.calls.clear();
    // One Cancel for each of the two commands. Both ask before they turn to the host, so neither a
    // file dialog nor a wizard is recorded.
    f.boxes.presenter.QueueAnswer(IDCANCEL);
    f.boxes.presenter.QueueAnswer(IDCANCEL);
    f.commands.OnFileOpen();
    f.commands.OnFileNew();
    EXPECT_EQ(f.host.calls, Calls{});
    // The first caption is left from the missing file above; the other two are the save question,
    // once for each command.
    EXPECT_EQ(f.boxes.Captions(),
              (std::vector<CString>{LoadResString(62772), LoadResString(62627), LoadResString(62627)}));
}

TEST(ProjectFileCommands, SkinFilesAreSavedAndLoadedIntoTheSkinPage)
{
    FileCommandsFixture f;
    f.MakeNewProject(f.Tour("Tour1.vtp"));
    auto viewer = std::make_unique<CViewerElement>();
    viewer->AssignNumber();
    viewer->SetBounds(10, 10, 200, 100);
    f.project.GetSkinDrawing().Add(std::move(viewer));

    // Typed without an extension: .sk is added, as .vtp is for a project.
    f.host.paths = {CString(f.folder / "skins/blue")};
    f.commands.OnSaveSkinAs();
    EXPECT_TRUE(fs::is_regular_file(f.folder / "skins/blue.sk"));
    EXPECT_EQ(f.host.status, LoadResString(62811));
    CFileDialogRequest save{false, CFileDialogRequest::EFiles::Skin, 62631, CString(f.folder / "skins")};
    EXPECT_EQ(f.host.requests.back(), save);
    EXPECT_EQ(f.host.requests.back().GetFilter(), CString("Skin Files (*.sk)\0*.sk\0"s));

    // Emptied first, so that the one object counted after loading comes from the file.
    f.project.GetSkinDrawing().RemoveAll();
    f.host.calls.clear();
    f.host.paths = {CString(f.folder / "skins/blue.sk")};
    f.commands.OnOpenSkin();
    // Unlike the wizard, this command shows no page. It selects the skin tool and then has the
    // skin redrawn.
    EXPECT_EQ(f.host.calls, (Calls{"open dialog", "ActivateSkinSelectTool", "SelectSkinTool", "RedrawSkin"}));
    EXPECT_EQ(f.project.GetSkinDrawing().GetCount(), 1);
    EXPECT_TRUE(f.services.flags.viewer);
    CFileDialogRequest open{true, CFileDialogRequest::EFiles::Skin, 62630, CString(f.folder / "skins")};
    EXPECT_EQ(f.host.requests.back(), open);

    // A file that is not a skin changes nothing.
    f.host.calls.clear();
    f.host.paths = {CString(f.folder.Write("skins/broken.sk", "no"))};
    f.commands.OnOpenSkin();
    EXPECT_EQ(f.host.calls, (Calls{"open dialog"}));
    EXPECT_EQ(f.project.GetSkinDrawing().GetCount(), 1);
    EXPECT_EQ(f.boxes.Text(f.boxes.presenter.Boxes().size() - 1), "EM051: " + LoadResString(62764));
    // Cancelled dialogs do nothing.
    f.host.calls.clear();
    // The last path was used up by the broken skin, so both dialogs end without one.
    f.commands.OnOpenSkin();
    f.commands.OnSaveSkinAs();
    EXPECT_EQ(f.host.calls, (Calls{"open dialog", "save dialog"}));
}
