#include "tests/windows/shell/StartupTestSupport.h"

#include "editing/WizardStringIds.h"
#include "projectfiles/RecentFiles.h"
#include "res/ResourceLibrary.h"
#include "ui/ListBox.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/WizardResourceIds.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

using namespace startuptest;

namespace {

wxNotebook* TabsOf(CNewProjectWizard& wizard)
{
    const CWnd* tabs = wizard.GetDlgItem(IDC_WIZARD_TABS);
    return tabs ? dynamic_cast<wxNotebook*>(tabs->GetWx()) : nullptr;
}

void SaveShot(wxDialog& dialog, const char* name)
{
    guitest::Pump(300);
    const wxImage shot = guitest::Screenshot(&dialog);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(name, wxBITMAP_TYPE_PNG));
}

} // namespace

// At start-up the wizard has its exit button and no Cancel; Escape does
// nothing, and cancelling the exit question keeps it. A shipped skin,
// chosen in the list, shows its preview and makes a project whose scene
// list page opens.
TEST(NewProjectWizard, AtStartupOnlyExitLeavesItAndASkinMakesTheProject)
{
    ScratchFolder folder;
    LayOutProgramFolder(folder);
    CStartedProgram program(folder);
    CWhenShown wizardShown(IsWizard(), [&](wxDialog& dialog) {
        CNewProjectWizard& wizard = *WizardOf(dialog);
        EXPECT_TRUE(wizard.GetDlgItem(IDC_WIZARD_EXIT)->IsWindowVisible());
        EXPECT_FALSE(wizard.GetDlgItem(IDCANCEL)->IsWindowVisible());
        EXPECT_TRUE(wizard.GetNewFromSkinPage().IsWindowVisible());
        EXPECT_FALSE(wizard.GetOpenProjectPage().IsWindowVisible());

        PressKey(&dialog, WXK_ESCAPE);
        EXPECT_TRUE(dialog.IsShown()) << "Escape closed the wizard";

        CNewFromSkinWizardPage& page = wizard.GetNewFromSkinPage();
        CListBox* list = page.GetControl<CListBox>(IDC_SKIN_LIST);
        ASSERT_EQ(list->GetCount(), 4);
        EXPECT_EQ(list->GetText(0), LoadResString(IDS_BLANK_SKIN_NAME));
        EXPECT_EQ(list->GetText(1), "harbour");
        EXPECT_EQ(list->GetCurSel(), 0);
        EXPECT_EQ(page.GetTargetPath(), folder / "samples/Tour1.vtp");
        ChooseRow(list, 1);
        EXPECT_EQ(list->GetCurSel(), 1);
        EXPECT_TRUE(guitest::PumpUntil([&] { return page.GetPreviewPane().GetPicture().IsLoaded(); }));
        EXPECT_FALSE(page.GetPreviewPane().IsPictureHidden());
        SaveShot(dialog, "shell-wizard-new-from-skin.png");

        CWhenShown question(IsBox(LoadResString(IDS_EXIT_CAPTION)),
                            [](wxDialog& box) { ClickButton(box, wxID_CANCEL); });
        Click(wizard.GetDlgItem(IDC_WIZARD_EXIT));
        EXPECT_TRUE(guitest::PumpUntil([&] { return question.Done(); }));
        guitest::Pump(200);
        EXPECT_TRUE(dialog.IsShown()) << "cancelling the exit question closed the wizard";

        Click(wizard.GetDlgItem(IDOK));
    });
    ASSERT_TRUE(program.App().InitInstance());
    EXPECT_TRUE(wizardShown.Done());
    CTourEditorApp& app = program.App();
    EXPECT_EQ(app.GetMainFrame()->GetWindowText(), "Quillmarch-Tour1.vtp");
    EXPECT_EQ(app.GetProjectPath(), folder / "samples/Tour1.vtp");
    EXPECT_TRUE(app.HasFile());
    ASSERT_NE(app.GetWorkspace(), nullptr);
    EXPECT_EQ(app.GetWorkspace()->GetVisiblePage(), CWorkspaceDlg::kSceneListPage);
    EXPECT_GT(app.GetProject().GetSkinDrawing().GetCount(), 0);
    EXPECT_TRUE(app.GetSkinElementFlags().viewer);
    EXPECT_TRUE(fs::exists(folder / "samples/Tour1/harbour-back.png"));
    EXPECT_FALSE(fs::exists(folder / "samples/Tour1.vtp")) << "written by the first save";
}

// The open-existing tab lists the recent projects by name; choosing one
// puts its full path into the edit. The exit button, after the question,
// ends the start-up.
TEST(NewProjectWizard, OpenTabListsRecentProjectsAndExitEndsTheStartUp)
{
    ScratchFolder folder;
    LayOutProgramFolder(folder);
    folder.Write("config.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><FileMRU>"
                               "<FilePath>./samples/Hall.vtp</FilePath><FilePath>/tours/Old.vtp</FilePath>"
                               "</FileMRU></Settings>\n");
    CStartedProgram program(folder);
    CWhenShown wizardShown(IsWizard(), [&](wxDialog& dialog) {
        CNewProjectWizard& wizard = *WizardOf(dialog);
        ClickTab(TabsOf(wizard), 1);
        EXPECT_TRUE(guitest::PumpUntil([&] { return wizard.GetOpenProjectPage().IsWindowVisible(); }));
        EXPECT_FALSE(wizard.GetNewFromSkinPage().IsWindowVisible());
        COpenProjectWizardPage& page = wizard.GetOpenProjectPage();
        CListBox* list = page.GetControl<CListBox>(IDC_RECENT_PROJECTS);
        ASSERT_EQ(list->GetCount(), 2);
        EXPECT_EQ(list->GetText(0), "Hall.vtp");
        EXPECT_EQ(list->GetText(1), "Old.vtp");
        ChooseRow(list, 0);
        EXPECT_EQ(page.GetProjectPath(), folder / "samples/Hall.vtp");
        SaveShot(dialog, "shell-wizard-open-existing.png");

        // Hall.vtp does not exist: EM054, and the wizard stays.
        CWhenShown error(IsBox(LoadResString(62772)), [](wxDialog& box) { ClickButton(box, wxID_OK); });
        Click(wizard.GetDlgItem(IDOK));
        EXPECT_TRUE(guitest::PumpUntil([&] { return error.Done(); }));
        guitest::Pump(200);
        EXPECT_TRUE(dialog.IsShown());

        CWhenShown question(IsBox(LoadResString(IDS_EXIT_CAPTION)), [](wxDialog& box) { ClickButton(box, wxID_OK); });
        Click(wizard.GetDlgItem(IDC_WIZARD_EXIT));
    });
    EXPECT_FALSE(program.App().InitInstance());
    EXPECT_TRUE(wizardShown.Done());
    EXPECT_FALSE(program.App().GetMainFrame()->HasWindow());
}

// The browse button opens the save dialog, into which a name is typed; the
// target gets its extension.
TEST(NewProjectWizard, BrowseTakesATypedNameWithTheExtension)
{
    ScratchFolder folder;
    LayOutProgramFolder(folder);
    CStartedProgram program(folder);
    CWhenShown wizardShown(IsWizard(), [&](wxDialog& dialog) {
        CNewProjectWizard& wizard = *WizardOf(dialog);
        // The system's dialog is no window of the toolkit's list: it opens
        // over the middle of the wizard, where the keys go. The name is typed
        // first; Enter follows, once more while a completion took the first.
        const CString expected(folder / "samples/Mine.vtp");
        CNewFromSkinWizardPage& page = wizard.GetNewFromSkinPage();
        int fired = 0;
        bool typed = false;
        wxTimer typing;
        typing.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            ++fired;
            if (page.GetTargetPath() == expected || fired > 12) {
                typing.Stop();
                return;
            }
            wxUIActionSimulator input;
            if (!typed) {
                typed = true;
                input.MouseMove(dialog.GetScreenPosition() + dialog.GetSize() / 2);
                guitest::Pump(100);
                input.Char('a', wxMOD_CONTROL);
                input.Text((folder / "samples/Mine").c_str());
                guitest::Pump(300);
            }
            input.Char(WXK_RETURN);
        });
        typing.Start(700);
        Click(page.GetDlgItem(IDC_NEW_PROJECT_BROWSE));
        EXPECT_TRUE(guitest::PumpUntil([&] { return page.GetTargetPath() == expected; }));
        typing.Stop();
        Click(wizard.GetDlgItem(IDOK));
    });
    ASSERT_TRUE(program.App().InitInstance());
    EXPECT_EQ(program.App().GetProjectPath(), folder / "samples/Mine.vtp");
    EXPECT_EQ(program.App().GetWorkspace()->GetVisiblePage(), CWorkspaceDlg::kSkinPage) << "the blank skin";
    // Written without its output page, the new project is the empty-project
    // template: nothing to save although its file was never written.
    EXPECT_FALSE(program.App().IsProjectModified());
}
