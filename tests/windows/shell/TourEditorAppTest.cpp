#include "windows/shell/TourEditorApp.h"

#include "projectfiles/SkinFile.h"
#include "res/ResourceLibrary.h"
#include "services/CommandIds.h"
#include "skin/MapElement.h"
#include "tests/support/SampleScene.h"
#include "tests/windows/shell/EnglishLibrary.h"
#include "tests/windows/shell/StartupTestSupport.h"
#include "tourobjects/TimeCursor.h"
#include "ui/ListBox.h"
#include "windows/pages/TourPathPage.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/WizardResourceIds.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

// An application object made beside the test program's own, without its
// start-up. The toolkit makes every new application object the running one;
// the test program's comes back afterwards.
class TourEditorApp : public ::testing::Test {
protected:
    void SetUp() override { m_app = std::make_unique<CTourEditorApp>(); }
    void TearDown() override
    {
        m_app.reset();
        wxApp::SetInstance(m_previous);
    }

    wxAppConsole* m_previous = wxApp::GetInstance();
    std::unique_ptr<CTourEditorApp> m_app;
};

std::unique_ptr<CSceneRecord> Scene(const char* imagePath)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = imagePath;
    return scene;
}

} // namespace

TEST_F(TourEditorApp, SceneViewerIgnoresTheMouseAndOnlyThePathViewerShowsItsButtons)
{
    EXPECT_TRUE(m_app->GetSceneViewer().IsMouseDisabled());
    EXPECT_FALSE(m_app->GetSceneViewer().IsButtonStripShown());
    EXPECT_FALSE(m_app->GetPathViewer().IsMouseDisabled());
    EXPECT_TRUE(m_app->GetPathViewer().IsButtonStripShown());
    EXPECT_FALSE(m_app->GetViewerHolder().GetViewer().IsButtonStripShown());
    EXPECT_NE(&m_app->GetSceneViewer(), &m_app->GetPathViewer());
    EXPECT_EQ(m_app->GetPublishController().GetJobKind(), CPublishController::NoJob);
    EXPECT_FALSE(m_app->HasFile());
}

TEST_F(TourEditorApp, ScenePagesAndPublishPageAreEnabledOnceTheProjectHasAScene)
{
    const int scenePages[] = {ID_SHOW_SCENE_VIEW_PAGE, ID_SHOW_TOUR_PATH_PAGE, ID_SHOW_HOTSPOT_PAGE, ID_SHOW_MAP_PAGE,
                              ID_SHOW_PUBLISH_PAGE};
    for (int id : scenePages) {
        EXPECT_EQ(m_app->RouteUpdate(id).Enabled(), std::optional<bool>(false)) << id;
    }
    EXPECT_NE(m_app->RouteUpdate(ID_SHOW_SKIN_PAGE).Enabled(), std::optional<bool>(false));

    m_app->GetProject().AddScene(Scene("/tmp/qm_app_scene.jpg"));
    EXPECT_TRUE(m_app->HasScenes());
    for (int id : scenePages) {
        EXPECT_NE(m_app->RouteUpdate(id).Enabled(), std::optional<bool>(false)) << id;
    }
}

TEST_F(TourEditorApp, AsTheDocumentsOwnerItGivesItsOwnPartsAndAlwaysACodec)
{
    CDocumentOwner& owner = *m_app;
    EXPECT_EQ(&owner.GetProject(), &m_app->GetProject());
    EXPECT_EQ(&owner.GetCommandChecks(), &m_app->GetCommandChecks());
    EXPECT_EQ(&owner.GetVisitor(), static_cast<CSkinElementVisitor*>(m_app.get()));
    EXPECT_EQ(&owner.GetMainWindowServices(), static_cast<CMainWindowServices*>(m_app.get()));
    EXPECT_EQ(&owner.GetFolderServices(), static_cast<CFolderServices*>(m_app.get()));
    // Without start-up no codec was made: the first file that needs one
    // gets one, and the same one from then on.
    CPasswordCodec& codec = owner.GetPasswordCodec();
    EXPECT_EQ(&owner.GetPasswordCodec(), &codec);

    owner.SetSkinElementFlags(CSkinElementFlags{false, true});
    EXPECT_EQ(m_app->GetSkinElementFlags(), (CSkinElementFlags{false, true}));
}

TEST_F(TourEditorApp, SkinToolsAreCheckedByTheirFlagsAndTheOnceOnlyKindsWaitForTheSkin)
{
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_SELECT_TOOL).Checked(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Checked(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_UNUSED_TOOL).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_TOOL_32778).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Enabled(), std::optional<bool>(true));

    // Without a workspace the command still keeps the flags.
    EXPECT_TRUE(m_app->RouteCommand(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_TRUE(m_app->GetCommandChecks().IsChecked(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_FALSE(m_app->GetCommandChecks().IsChecked(ID_SKIN_SELECT_TOOL));

    CSkinElementFlags flags;
    flags.viewer = true;
    m_app->SetSkinElementFlags(flags);
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_MAP).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_IMAGESET).Enabled(), std::optional<bool>(true));
}

// Each skin-has flag disables the placing of its own kind and of no other;
// the tools of the kinds a skin holds many of stay enabled under all eight.
TEST_F(TourEditorApp, EachSkinHasFlagDisablesOnlyItsOwnTool)
{
    const std::pair<bool CSkinElementFlags::*, int> flags[] = {
        {&CSkinElementFlags::viewer, ID_INSERT_VIEWER},
        {&CSkinElementFlags::map, ID_INSERT_MAP},
        {&CSkinElementFlags::listbox, ID_INSERT_LISTBOX},
        {&CSkinElementFlags::combobox, ID_INSERT_COMBOBOX},
        {&CSkinElementFlags::thumbnail, ID_INSERT_THUMBNAIL},
        {&CSkinElementFlags::agentInfo, ID_INSERT_AGENTINFO},
        {&CSkinElementFlags::sceneDescription, ID_INSERT_SCENEDESCRIPTION},
        {&CSkinElementFlags::statusbar, ID_INSERT_STATUSBAR},
    };
    const int many[] = {ID_SKIN_SELECT_TOOL,       ID_INSERT_IMAGESET,       ID_INSERT_TEXTLINKSET, ID_INSERT_LABELSET,
                        ID_INSERT_BUTTONSET_FIRST, ID_INSERT_BUTTONSET_LAST, ID_SKIN_TOOL_32778};
    const auto enabled = [this](int id) { return m_app->RouteUpdate(id).Enabled(); };
    CSkinElementFlags all;
    for (const auto& [flag, id] : flags) {
        CSkinElementFlags one;
        one.*flag = true;
        all.*flag = true;
        m_app->SetSkinElementFlags(one);
        for (const auto& [otherFlag, other] : flags)
            EXPECT_EQ(enabled(other), std::optional<bool>(other != id)) << id << " set, " << other;
    }
    m_app->SetSkinElementFlags(all);
    for (int id : many)
        EXPECT_EQ(enabled(id), std::optional<bool>(true)) << id;
    EXPECT_EQ(enabled(ID_SKIN_UNUSED_TOOL), std::optional<bool>(false));
    m_app->ResetSkinElementFlags();
    for (const auto& [flag, id] : flags)
        EXPECT_EQ(enabled(id), std::optional<bool>(true)) << id;
}

// The Map tool waits while the skin holds a map: placing one (the element
// handed to the application) disables it, deleting it (handed again)
// enables it, and a skin read with a map disables it once more.
TEST_F(TourEditorApp, TheMapToolFollowsTheSkinsMapPlacedDeletedAndLoaded)
{
    CEnglishLibrary library;
    const auto mapToolEnabled = [this] { return m_app->RouteUpdate(ID_INSERT_MAP).Enabled(); };
    EXPECT_EQ(mapToolEnabled(), std::optional<bool>(true));
    CMapElement map;
    EXPECT_TRUE(map.Accept(*m_app)) << "placed";
    EXPECT_EQ(mapToolEnabled(), std::optional<bool>(false));
    EXPECT_FALSE(map.Accept(*m_app)) << "deleted";
    EXPECT_EQ(mapToolEnabled(), std::optional<bool>(true));

    CWorkspaceDlg workspace(*m_app);
    LoadSkinFile(CString(std::string(QM_RUNTIME_DIR) + "/skin/night.sk"), workspace.GetSkinWindow(), CString(),
                 m_app->GetProject().GetSkinDrawing(), workspace);
    EXPECT_EQ(mapToolEnabled(), std::optional<bool>(false)) << "loaded";
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_IMAGESET).Enabled(), std::optional<bool>(true));
    // Command 32800 is the button set of kind 9.
    EXPECT_TRUE(m_app->RouteCommand(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_EQ(m_app->RouteUpdate(32800).Checked(), std::optional<bool>(true));
}

// An edited project, exit with Ctrl+Q: Cancel in the save question keeps the
// program running; Yes writes the file and the program ends. Started again, the project is opened
// from the recent list with its edit.
TEST(TourEditorAppStartup, ExitSavesOnYesAndTheRecentListReopensTheProject)
{
    using namespace startuptest;
    ScratchFolder folder;
    LayOutProgramFolder(folder);
    const std::string path = folder / "samples/Tour1.vtp";
    {
        CStartedProgram program(folder);
        CWhenShown wizardShown(IsWizard(), [](wxDialog& dialog) { Click(WizardOf(dialog)->GetDlgItem(IDOK)); });
        ASSERT_TRUE(program.App().InitInstance());
        CTourEditorApp& app = program.App();
        EXPECT_EQ(app.GetMainFrame()->GetWindowText(), "Quillmarch-Tour1.vtp");
        auto scene = Scene((folder / "samples/hall.jpg").c_str());
        scene->sceneName = "Hall";
        app.GetProject().AddScene(std::move(scene));

        // Cancel keeps the program running.
        CWhenShown cancelled(IsBox(LoadResString(62627)), [](wxDialog& box) { ClickButton(box, wxID_CANCEL); });
        PressKey(app.GetMainFrame()->GetWx(), 'q', wxMOD_CONTROL);
        EXPECT_TRUE(guitest::PumpUntil([&] { return cancelled.Done(); }));
        guitest::Pump(200);
        EXPECT_TRUE(app.GetMainFrame()->HasWindow());
        EXPECT_FALSE(std::filesystem::exists(path));

        CWhenShown question(IsBox(LoadResString(62627)), [](wxDialog& box) {
            guitest::Pump(300);
            const wxImage shot = guitest::Screenshot(&box);
            EXPECT_TRUE(shot.IsOk() && shot.SaveFile("shell-save-question.png", wxBITMAP_TYPE_PNG));
            ClickButton(box, wxID_YES);
        });
        PressKey(app.GetMainFrame()->GetWx(), 'q', wxMOD_CONTROL);
        EXPECT_TRUE(guitest::PumpUntil([&] { return question.Done() && !app.GetMainFrame()->HasWindow(); }));
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
    }
    CStartedProgram program(folder);
    CWhenShown wizardShown(IsWizard(), [&](wxDialog& dialog) {
        CNewProjectWizard& wizard = *WizardOf(dialog);
        wxWindow* tabs = wizard.GetDlgItem(IDC_WIZARD_TABS)->GetWx();
        ClickTab(dynamic_cast<wxNotebook*>(tabs), 1);
        ChooseRow(wizard.GetOpenProjectPage().GetControl<CListBox>(IDC_RECENT_PROJECTS), 0);
        EXPECT_EQ(wizard.GetOpenProjectPage().GetProjectPath(), path);
        Click(wizard.GetDlgItem(IDOK));
    });
    ASSERT_TRUE(program.App().InitInstance());
    CTourEditorApp& app = program.App();
    EXPECT_EQ(app.GetProjectPath(), path);
    EXPECT_EQ(app.GetMainFrame()->GetWindowText(), "Quillmarch-Tour1.vtp");
    ASSERT_EQ(app.GetProject().GetSceneCount(), 1);
    EXPECT_EQ(app.GetProject().GetSceneAt(0)->sceneName, "Hall");
    EXPECT_EQ(app.GetWorkspace()->GetVisiblePage(), CWorkspaceDlg::kSceneListPage);
}

// With scenes the tour-path page opens from the Pages menu; the Enter
// key released there plays the selected path, and the path viewer's
// playback moves the page's time cursor (the application's path cursor
// callback). The pointer over the path viewer then writes its view values
// into the status bar.
TEST(TourEditorAppStartup, EnterReleasedOnTheTourPathPagePlaysTheSelectedPath)
{
    using namespace startuptest;
    ScratchFolder folder;
    LayOutProgramFolder(folder);
    CStartedProgram program(folder);
    CWhenShown wizardShown(IsWizard(), [](wxDialog& dialog) { Click(WizardOf(dialog)->GetDlgItem(IDOK)); });
    ASSERT_TRUE(program.App().InitInstance());
    CTourEditorApp& app = program.App();
    const char* pictures[][2] = {{"hilltop-sphere.jpg", "Hilltop"}, {"harbour-cylinder.jpg", "Harbour"}};
    for (const auto& [file, name] : pictures) {
        auto scene = Scene((std::string(QM_RUNTIME_DIR) + "/samples/" + file).c_str());
        scene->sceneName = name;
        scene->imageType = std::string(file).find("cylinder") != std::string::npos ? EProjectionKind::Cylinder
                                                                                   : EProjectionKind::Sphere;
        scene->minPan = -180;
        scene->maxPan = 180;
        scene->minTilt = -60;
        scene->maxTilt = 60;
        scene->minFov = 20;
        scene->initialFov = 70;
        scene->maxFov = 100;
        app.GetProject().AddScene(std::move(scene));
    }
    // Alt+P opens the Pages menu, T chooses its Tour Paths item.
    wxWindow* frame = app.GetMainFrame()->GetWx();
    PressKey(frame, 'p', wxMOD_ALT);
    guitest::Pump(300);
    PressKey(frame, 't');
    CWorkspaceDlg& workspace = *app.GetWorkspace();
    ASSERT_TRUE(guitest::PumpUntil([&] { return workspace.GetVisiblePage() == CWorkspaceDlg::kTourPathPage; }));

    // The automatic path, chosen by its row of the path-name column.
    CTourPathPage& page = workspace.GetTourPathPage();
    wxWindow* column = page.GetPathNameColumn().GetCanvasWindow().GetWx();
    wxUIActionSimulator input;
    input.MouseMove(column->ClientToScreen(wxPoint(20, 8)));
    guitest::Pump(60);
    input.MouseClick();
    guitest::Pump(200);
    ASSERT_NE(page.GetTimeline().GetSelectedPath(), nullptr);
    EXPECT_FALSE(app.GetPathViewer().IsPlaying());

    input.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::PumpUntil([&] { return app.GetPathViewer().IsPlaying(); }, 3000)) << "Enter did not play";
    CTimeCursor* cursor = page.GetTimeline().GetCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(guitest::PumpUntil([&] { return cursor->IsFilled() && cursor->GetX() >= 10; }, 6000))
        << "the time cursor did not follow the playback";
    app.GetPathViewer().Stop();

    // The pointer over the path viewer: its view values go into the status
    // bar (the application's position reporter).
    wxWindow* viewer = app.GetPathViewer().GetWindow()->GetWx();
    const wxPoint middle = viewer->ClientToScreen(wxPoint(viewer->GetSize().x / 2, viewer->GetSize().y / 3));
    const auto status = [&app] { return app.GetMainFrame()->GetStatusBar().GetPaneText(0).str(); };
    for (int step = 0; step < 5; ++step) {
        input.MouseMove(middle + wxPoint(step * 10, step * 5));
        guitest::Pump(80);
    }
    EXPECT_TRUE(guitest::PumpUntil([&] { return status().rfind("Pan:", 0) == 0; }, 3000)) << status();
    EXPECT_TRUE(std::regex_match(status(), std::regex("Pan:-?[0-9]+,Tilt:-?[0-9]+,FOV:[0-9]+"))) << status();
}
