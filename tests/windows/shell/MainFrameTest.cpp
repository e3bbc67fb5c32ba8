/*
 * Runs a real main frame on a display and checks it from outside, through its toolkit windows, its
 * command routing and one screenshot. The fixture builds a language folder on disk, installs the
 * frame's size as the main window services and shows the frame; each test then starts from that
 * state. The workspace window arrives later than the frame, so tests that look at pages wait for
 * it first. Commands reach the pages through a command table, and the frame gets its other
 * surroundings from the document owner double.
 */
#include "DocumentOwnerDouble.h"
#include "EnglishLibrary.h"
#include "tests/support/GuiTestHelpers.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "editing/CommandTable.h"
#include "services/ApplicationServices.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "services/LanguageManager.h"
#include "services/RecordingLauncher.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "ui/ResourceSource.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"
#include "windows/shell/CommandTableRegistration.h"
#include "windows/shell/LanguageSubMenu.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/SplashWnd.h"
#include "windows/shell/WindowEdges.h"
#include "windows/shell/WorkspaceDlg.h"
#include "windows/shell/WorkspacePages.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The extra room of the frame under test, as the application reports it.
class CFrameRoom : public CMainWindowServices {
public:
    // Holds a plain reference, so the frame must outlive this object; in the fixture it is
    // declared after the frame for that reason.
    explicit CFrameRoom(CMainFrame& frame) : m_frame(frame) {}
    CWnd* GetMainWindow() override { return &m_frame; }
    int GetExtraWidth() const override { return m_frame.GetExtraWidth(); }
    int GetExtraHeight() const override { return m_frame.GetExtraHeight(); }
    void SetStatusText(const CString& text) override { m_frame.SetMessageText(text); }

private:
    CMainFrame& m_frame;
};

// A main frame of 1024 x 768 over the English library. Xvfb has no window
// manager to maximise it, so the test gives it its size.
class MainFrame : public ::testing::Test {
protected:
    // Order matters here: the language files must exist before the manager is pointed at their
    // folder, and the services and the workspace pointer are in place before the frame's window is
    // created.
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, and the removal clears what a crashed run with the same id left behind.
        m_folder = fs::temp_directory_path() / ("qm_frame_languages_" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // Both files hold the same English text; only the file names differ. That is enough for a
        // menu of two languages, but no test here can expect German words.
        for (const char* title : {"English", "German"}) {
            fs::copy_file(fs::path(QM_LANGUAGE_DIR) / "English.lang", m_folder / (std::string(title) + ".lang"));
        }
        // 33 is the number the menu test finds for English, so English is both the running
        // language and the one chosen for the next start.
        std::ofstream(m_folder / "language.ini") << "[startup]\nstartup=33\nlaststartup=33\n";
        m_languages.SetLanguageFolder(m_folder.string().c_str());

        m_roomScope.emplace(m_room);
        // The workspace object exists before its window does, so its address can be taken now. The
        // owner's pages read this pointer when they are used, not when they are built.
        m_owner.workspace = &Workspace();
        ASSERT_TRUE(m_frame.CreateFrame("Quillmarch", CRect(0, 0, 1024, 768)));
        m_frame.ShowWindow(SW_SHOW);
        m_frame.GetWx()->SetSize(0, 0, 1024, 768);
        guitest::Pump(100);
    }
    // The window goes first and its remaining events are pumped while the services are still
    // installed; the folder is removed last. After the closing test the frame has no window left
    // when this runs.
    void TearDown() override
    {
        m_frame.DestroyWindow();
        guitest::Pump(50);
        m_roomScope.reset();
        fs::remove_all(m_folder);
    }

    CWorkspaceDlg& Workspace() { return m_frame.GetHost().GetWorkspace(); }
    // Creating the frame does not yet give a visible workspace, so this pumps events until the
    // window exists and is shown. Wrap it in an ASSERT before touching any page.
    bool WaitForWorkspace()
    {
        return guitest::PumpUntil([this] { return Workspace().HasWindow() && Workspace().IsWindowVisible(); });
    }

    // Members are built in this order and destroyed in reverse: the library comes before
    // everything that loads resources, and the languages and the owner come before the frame that
    // refers to them. The scope is optional so that SetUp decides when it starts and TearDown when
    // it ends.
    CEnglishLibrary m_library;
    CScriptedMessageBoxPresenter m_presenter;
    CScopedMessageBoxPresenter m_presenterScope{m_presenter};
    fs::path m_folder;
    CLanguageManager m_languages;
    CDocumentOwnerDouble m_owner;
    CMainFrame m_frame{m_languages, m_owner};
    CFrameRoom m_room{m_frame};
    std::optional<CScopedMainWindowServices> m_roomScope;
};

} // namespace

TEST_F(MainFrame, ToolBarOfTheWorkPagesAndOneStretchingStatusPane)
{
    CToolBar& bar = m_frame.GetToolBar();
    ASSERT_EQ(bar.GetCount(), 9);
    const int ids[] = {ID_SHOW_SKIN_PAGE,
                       ID_SHOW_SCENE_LIST_PAGE,
                       ID_SHOW_SCENE_VIEW_PAGE,
                       ID_SHOW_HOTSPOT_PAGE,
                       ID_SHOW_TOUR_PATH_PAGE,
                       ID_SHOW_MAP_PAGE,
                       0,
                       ID_PREVIEW,
                       ID_SHOW_PUBLISH_PAGE};
    // Button texts have consecutive string numbers, and the separator uses none, because
    // `continue` skips the increment. Index 5 expects 62640, index 7 expects 62641 and the last
    // button 62642.
    int text = 62635;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(bar.GetItemID(i), ids[i]) << i;
        if (i == 6) {
            EXPECT_EQ(bar.GetButtonStyle(i), TBBS_SEPARATOR);
            EXPECT_TRUE(bar.GetButtonText(i).IsEmpty());
            continue;
        }
        EXPECT_EQ(bar.GetButtonStyle(i), TBBS_CHECKBOX) << i;
        EXPECT_EQ(bar.GetButtonText(i), LoadUiString(text++)) << i;
        EXPECT_FALSE(bar.GetButtonText(i).IsEmpty()) << i;
    }
    auto* toolBar = dynamic_cast<wxToolBar*>(bar.GetWx());
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->GetToolBitmapSize(), wxSize(32, 32));
    ASSERT_NE(toolBar->FindById(ToWxId(ID_SHOW_MAP_PAGE)), nullptr);
    EXPECT_TRUE(toolBar->FindById(ToWxId(ID_SHOW_MAP_PAGE))->GetNormalBitmap().IsOk());

    auto* status = dynamic_cast<wxStatusBar*>(m_frame.GetStatusBar().GetWx());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 1);
    // A negative width in a wxStatusBar is a share of the free space, so a single pane of -1 fills
    // the whole bar.
    EXPECT_EQ(status->GetStatusWidth(0), -1);
    // Sent through the services interface, as other code would do it, to show that the text
    // travels by the frame's message text to the first pane.
    m_room.SetStatusText("(12,34)");
    EXPECT_EQ(m_frame.GetStatusBar().GetPaneText(0), "(12,34)");
}

TEST_F(MainFrame, ExtraRoomIsTheSizeBeyondTheLayout)
{
    EXPECT_EQ(m_frame.GetWindowRect().Width(), 1024);
    // The layout is 800 x 569, so 1024 - 800 = 224 and 768 - 199 = 569. The two resizes below show
    // that the room follows the current size and has no offset: exactly the layout gives 0, one
    // pixel more gives 1.
    EXPECT_EQ(m_frame.GetExtraWidth(), 224);
    EXPECT_EQ(m_frame.GetExtraHeight(), 199);
    m_frame.GetWx()->SetSize(800, 569);
    guitest::Pump(50);
    EXPECT_EQ(m_frame.GetExtraWidth(), 0);
    EXPECT_EQ(m_frame.GetExtraHeight(), 0);
    m_frame.GetWx()->SetSize(801, 570);
    guitest::Pump(50);
    EXPECT_EQ(m_frame.GetExtraWidth(), 1);
    EXPECT_EQ(m_frame.GetExtraHeight(), 1);
}

// The frame is made an overlapped window, maximised; the host without the
// border it is asked for, under the arrow cursor, over the system's window
// colour, which is never erased under the workspace.
TEST_F(MainFrame, FrameAndHostAreMadeAsTheirPreCreateWindowAsks)
{
    const long frameStyle = m_frame.GetWx()->GetWindowStyleFlag();
    for (long flag :
         {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxRESIZE_BORDER, wxMINIMIZE_BOX, wxMAXIMIZE_BOX, wxMAXIMIZE})
        EXPECT_EQ(frameStyle & flag, flag) << flag;
    wxWindow* host = m_frame.GetHost().GetWx();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetBorder(), wxBORDER_NONE);
    EXPECT_TRUE(host->GetCursor().IsOk());
    EXPECT_EQ(host->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(host->GetBackgroundStyle(), wxBG_STYLE_PAINT);
}

TEST_F(MainFrame, WorkspaceShowsEachPageInTurn)
{
    ASSERT_TRUE(WaitForWorkspace());
    CWorkspaceDlg& workspace = Workspace();
    // Template 130 is 792 x 438, its page area 1001 the same; both grow by
    // the frame's extra room (224 x 199).
    EXPECT_EQ(GetRectInParent(workspace), CRect(0, 0, 792 + 224, 438 + 199));
    // Pages are numbered from 1; the leading 0 is padding, so that a page number can be used
    // directly as the index.
    const int templates[] = {0, 157, 170, 200, 194, 208, 206, 290, 132};
    for (int page = 1; page <= 8; ++page) {
        ASSERT_TRUE(workspace.GetPage(page)->HasWindow()) << page;
        EXPECT_EQ(workspace.GetPage(page)->GetTemplate()->id, templates[page]);
        EXPECT_EQ(GetRectInParent(*workspace.GetPage(page)), CRect(0, 0, 792 + 224, 438 + 199)) << page;
    }
    EXPECT_EQ(workspace.GetVisiblePage(), CWorkspaceDlg::kSkinPage);
    EXPECT_EQ(workspace.GetLastScenePage(), 0);

    // Expected value after switching to each page in ascending order. The value depends on the
    // path taken as well as the page: it is 0 at the start, with the skin page in view, so
    // reordering the loop may call for other numbers.
    const int lastScenePage[] = {0, 2, 2, 3, 3, 3, 3, 1, 1};
    for (int page = 1; page <= 8; ++page) {
        workspace.SwitchToPage(page);
        guitest::Pump(20);
        EXPECT_EQ(workspace.GetVisiblePage(), page);
        // Checks the hidden pages too, so a switch that shows the new page but leaves the old one
        // up would fail.
        for (int other = 1; other <= 8; ++other) {
            EXPECT_EQ(workspace.GetPage(other)->IsWindowVisible(), other == page) << page << " " << other;
        }
        EXPECT_EQ(workspace.GetLastScenePage(), lastScenePage[page]) << page;
    }
    // These numbers lie just beyond either end of the range 1 to 8.
    workspace.SwitchToPage(9);
    workspace.SwitchToPage(0);
    EXPECT_EQ(workspace.GetVisiblePage(), CWorkspaceDlg::kSkinPage) << "no page of that number";
    workspace.ShowMapPage();
    EXPECT_EQ(workspace.GetVisiblePage(), CWorkspaceDlg::kMapPage);

    // Enter and Escape do not close the embedded dialog.
    workspace.RouteCommand(IDOK);
    workspace.RouteCommand(IDCANCEL);
    EXPECT_TRUE(workspace.IsWindowVisible());
    // Nor do they close the page shown.
    workspace.GetMapPage().RouteCommand(IDOK);
    workspace.GetMapPage().RouteCommand(IDCANCEL);
    EXPECT_TRUE(workspace.GetMapPage().IsWindowVisible());

    // Later paints do not make a second workspace.
    wxWindow* window = workspace.GetWx();
    m_frame.GetHost().Invalidate();
    guitest::Pump(100);
    EXPECT_EQ(workspace.GetWx(), window);

    // The map page is in view by now; the skin page is brought back for the picture, with a longer
    // pump so that it is painted before the capture. The file goes into the working directory.
    workspace.ShowSkinPage();
    guitest::Pump(300);
    const wxImage shot = guitest::Screenshot(m_frame.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("shell-main-frame.png", wxBITMAP_TYPE_PNG));
}

TEST_F(MainFrame, LanguageMenuAndLanguageCommands)
{
    CMenu* languageMenu = m_frame.GetMenu()->GetSubMenu(1)->GetSubMenu(0);
    ASSERT_NE(languageMenu, nullptr);
    // Before the menu is built it holds a placeholder; afterwards there are exactly two items,
    // with the first language at position 0, so the placeholder has been replaced.
    EXPECT_EQ(languageMenu->GetMenuItemID(0), ID_LANGUAGE_PLACEHOLDER);
    CLanguageSubMenu menu(*languageMenu);
    ASSERT_TRUE(m_languages.BuildLanguageMenu(menu));
    EXPECT_TRUE(m_languages.CheckCurrentLanguage(menu));
    ASSERT_EQ(languageMenu->GetMenuItemCount(), 2);
    // A language's command is ID_LANGUAGE_FIRST plus its number: 33 for English, 47 for German.
    EXPECT_EQ(languageMenu->GetMenuItemID(0), ID_LANGUAGE_FIRST + 33);
    EXPECT_EQ(languageMenu->GetMenuString(0, MF_BYPOSITION), "English");
    EXPECT_EQ(languageMenu->GetMenuItemID(1), ID_LANGUAGE_FIRST + 47);
    // The state is a set of bits, so the check mark is masked out before comparing.
    EXPECT_EQ(languageMenu->GetMenuState(ID_LANGUAGE_FIRST + 33, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

    // Choosing German records it for the next start and says so once; the
    // running language stays checked.
    EXPECT_TRUE(m_frame.RouteCommand(ID_LANGUAGE_FIRST + 47));
    EXPECT_EQ(m_languages.ReadStartup(), 47);
    EXPECT_EQ(m_languages.ReadLastStartup(), 33);
    ASSERT_EQ(m_presenter.Boxes().size(), 1u);
    EXPECT_EQ(m_presenter.Boxes()[0].caption, LoadUiString(62864));
    EXPECT_EQ(m_frame.RouteUpdate(ID_LANGUAGE_FIRST + 33).Checked(), std::optional<bool>(true));
    EXPECT_EQ(m_frame.RouteUpdate(ID_LANGUAGE_FIRST + 47).Checked(), std::optional<bool>(false));
    EXPECT_TRUE(m_frame.RouteCommand(ID_LANGUAGE_FIRST + 33));
    EXPECT_EQ(m_presenter.Boxes().size(), 1u) << "choosing the running language tells nothing";
}

TEST_F(MainFrame, SplashShowsNothingAndLetsInputThrough)
{
    CSplashWnd::EnableSplashScreen(true);
    const size_t windows = wxTopLevelWindows.size();
    CSplashWnd::ShowSplashScreen(&m_frame);
    EXPECT_FALSE(CSplashWnd::IsSplashShown());
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    // False means that the event was not consumed and goes on to its window.
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(key));
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(press));
    // The setting is static and would otherwise carry over into later tests.
    CSplashWnd::EnableSplashScreen(false);
}

TEST_F(MainFrame, ClosingWithoutAProjectClosesTheFrame)
{
    auto* frame = dynamic_cast<wxFrame*>(m_frame.GetWx());
    ASSERT_NE(frame, nullptr);
    frame->Close();
    // Toolkit frames are destroyed after the close event, from the event loop, so the window is
    // gone only once events have been pumped.
    guitest::Pump(50);
    EXPECT_FALSE(m_frame.HasWindow());
}

TEST_F(MainFrame, PageButtonsSwitchPagesThroughTheApplicationsCommands)
{
    ASSERT_TRUE(WaitForWorkspace());
    CWinApp* app = CWinApp::Current();
    // These are separate from the owner's own checks and commands, so a mark found in `checks`
    // shows that the click went through the table registered below.
    CCommandChecks checks;
    CTourProject project;
    CWorkspacePages pages([this] { return &Workspace(); });
    CRecordingLauncher launcher;
    CCommandTable table(checks, project, pages, launcher, m_owner);
    RegisterCommandTable(app->Commands(), table);
    CToolBar& bar = m_frame.GetToolBar();
    auto* toolBar = dynamic_cast<wxToolBar*>(bar.GetWx());
    // Sends the tool event straight to the toolbar. It is handled before the call returns, so no
    // pumping is needed before the page is checked.
    auto click = [toolBar](int id) {
        wxCommandEvent event(wxEVT_TOOL, ToWxId(id));
        event.SetEventObject(toolBar);
        toolBar->ProcessWindowEvent(event);
    };

    // Button states are refreshed on request here, so this is called again after each click before
    // they are read.
    bar.UpdateButtons();
    EXPECT_TRUE(bar.IsButtonChecked(0)) << "the skin page at start";
    EXPECT_TRUE(bar.IsButtonEnabled(1));
    // The project is empty, so the scene view and publish buttons are disabled, while the scene
    // list, at index 1, stays enabled.
    EXPECT_FALSE(bar.IsButtonEnabled(2)) << "scene pages wait for scenes";
    EXPECT_FALSE(bar.IsButtonEnabled(8));

    click(ID_SHOW_SCENE_LIST_PAGE);
    bar.UpdateButtons();
    EXPECT_EQ(Workspace().GetVisiblePage(), CWorkspaceDlg::kSceneListPage);
    EXPECT_TRUE(checks.IsChecked(ID_SHOW_SCENE_LIST_PAGE));
    EXPECT_FALSE(checks.IsChecked(ID_SHOW_SKIN_PAGE));
    EXPECT_TRUE(bar.IsButtonChecked(1));
    EXPECT_FALSE(bar.IsButtonChecked(0));

    click(ID_SHOW_SKIN_PAGE);
    bar.UpdateButtons();
    EXPECT_EQ(Workspace().GetVisiblePage(), CWorkspaceDlg::kSkinPage);
    EXPECT_TRUE(bar.IsButtonChecked(0));
    // The application's command list outlives this test but the table is a local, so the list is
    // emptied before the table goes. The checks above are EXPECTs, which do not return early; an
    // ASSERT after the registration could skip this line.
    app->Commands().Clear();
}
