#include "windows/shell/TourEditorApp.h"

#include "base/ShellPath.h"
#include "services/ApplicationServices.h"
#include "services/CommandIds.h"
#include "services/PasswordCodec.h"
#include "services/StartupChecks.h"
#include "tourobjects/SceneViewData.h"
#include "tourobjects/TourObjectServices.h"
#include "windows/pages/SkinToolCommands.h"
#include "windows/publish/PublishRunner.h"
#include "windows/shell/LanguageSubMenu.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/PageCommands.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/SplashWnd.h"
#include "windows/shell/WorkspaceDlg.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <wx/display.h>
#include <wx/init.h>

#include <stdexcept>

namespace {

// The screen's work area, where a maximised frame lies; also the size the
// frame keeps where no window manager maximises it.
CRect WorkArea()
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    return CRect(area.x, area.y, area.x + area.width, area.y + area.height);
}

} // namespace

CTourEditorApp::CTourEditorApp()
    : m_sceneViewer(CPanoViewerWndFactory::Instance()),
      m_pathViewer(CPanoViewerWndFactory::Instance()),
      m_viewerHolder(CPanoViewerWndFactory::Instance())
{
    RegisterCommands();
    WireViewers();
    m_publishController.SetLauncher(&m_launcher);
}

CTourEditorApp::~CTourEditorApp()
{
    ReleaseServices();
}

CTourEditorApp* CTourEditorApp::Get()
{
    return dynamic_cast<CTourEditorApp*>(CWinApp::Current());
}

void CTourEditorApp::RegisterCommands()
{
    Commands().On(ID_APP_EXIT, [this] { OnAppExit(); });
    Commands().On(ID_PREVIEW, [this] { OnPreview(); });
    RegisterPageCommands(
        Commands(), m_commandChecks, [this] { return m_workspace; }, [this] { return HasScenes(); });
    RegisterSkinToolCommands(
        Commands(), m_commandChecks, [this] { return m_workspace ? &m_workspace->GetSkinPage() : nullptr; },
        [this] { return m_skinElementFlags; });
}

void CTourEditorApp::WireViewers()
{
    m_sceneViewer.SetMouseDisabled(true);
    m_sceneViewer.ShowButtonStrip(false);
    m_viewerHolder.GetViewer().ShowButtonStrip(false);
}

void CTourEditorApp::BuildSceneViewData(const CString& imagePath, CPanoViewerInterface& viewer)
{
    ::BuildSceneViewData(m_project, imagePath, viewer, GetHotspotEditor());
}

CPasswordCodec& CTourEditorApp::GetPasswordCodec()
{
    if (!m_passwordCodec) {
        m_passwordCodec = std::make_unique<CPasswordCodec>();
        m_publishController.SetPasswordCodec(m_passwordCodec.get());
    }
    return *m_passwordCodec;
}

bool CTourEditorApp::InitInstance()
{
    SetMessageBoxPresenter(&m_presenter);
    InitFolders();
    m_hasFile = false;
    // Without libsodium there is no codec to give; the controller then
    // tries to make its own when a run needs a password.
    try {
        m_passwordCodec = std::make_unique<CPasswordCodec>();
    } catch (const std::runtime_error&) {
        m_passwordCodec.reset();
    }
    m_publishController.SetPasswordCodec(m_passwordCodec.get());

    // The language library comes before any window: every template, text
    // and picture is looked up in it.
    m_languageManager.SetLanguageFolder(m_folders.language);
    if (!m_languageManager.LoadLanguage())
        return false;
    SetResourceSource(&m_resourceSource);
    SetMainWindowServices(this);

    CSplashWnd::EnableSplashScreen(true);
    if (!CreateMainFrame()) {
        ShowMainFrameMissingMessage();
        return false;
    }
    m_mainFrame->SetIcons(CUiBitmap::LoadIcon(IDI_PROGRAM_SMALL), CUiBitmap::LoadIcon(IDI_PROGRAM_LARGE));

    if (!ConfirmInstallation(m_folders.program, m_mainFrame.get())) {
        m_mainFrame->DestroyWindow();
        return false;
    }
    SetTitle("");
    m_mainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    m_mainFrame->UpdateWindow();

    // The new-project wizard runs here once it exists; until then start-up
    // goes on as if it had brought a project about.
    SetTitle(PathStripPath(m_projectPath));
    if (!BuildLanguageMenu()) {
        m_mainFrame->DestroyWindow();
        return false;
    }
    return true;
}

bool CTourEditorApp::CreateMainFrame()
{
    m_mainFrame = std::make_unique<CMainFrame>(m_languageManager, *this);
    if (!m_mainFrame->CreateFrame(MakeWindowTitle(""), WorkArea())) {
        m_mainFrame.reset();
        return false;
    }
    SetMainWnd(m_mainFrame.get());
    return true;
}

bool CTourEditorApp::BuildLanguageMenu()
{
    // The language sub-menu: the first entry of the main menu's second pop-up.
    CMenu* bar = m_mainFrame->GetMenu();
    CMenu* options = bar ? bar->GetSubMenu(1) : nullptr;
    CMenu* languages = options ? options->GetSubMenu(0) : nullptr;
    if (!languages)
        return false;
    CLanguageSubMenu menu(*languages);
    if (!m_languageManager.BuildLanguageMenu(menu))
        return false;
    m_languageManager.CheckCurrentLanguage(menu);
    m_mainFrame->DrawMenuBar();
    return true;
}

int CTourEditorApp::ExitInstance()
{
    ReleaseServices();
    return CWinApp::ExitInstance();
}

void CTourEditorApp::ReleaseServices()
{
    // The worker reports to windows of the frame: it ends before they go.
    m_publishController.Stop();
    m_publishController.WaitForRun();
    m_publishController.SetStatusListener(nullptr);
    SetMainWnd(nullptr);
    m_workspace = nullptr;
    m_mainFrame.reset();
    SetMainWindowServices(nullptr);
    SetResourceSource(nullptr);
    SetMessageBoxPresenter(nullptr);
}

int CTourEditorApp::FilterEvent(wxEvent& event)
{
    if (CSplashWnd::PreTranslateAppMessage(event))
        return Event_Processed;
    return CWinApp::FilterEvent(event);
}

void CTourEditorApp::InitFolders()
{
    m_folders = CProgramFolders::FromProgramFolder(CProgramFolders::RunningProgramFolder());
}

void CTourEditorApp::SetTitle(const CString& name)
{
    if (m_mainFrame)
        m_mainFrame->SetWindowText(MakeWindowTitle(name));
}

bool CTourEditorApp::PromptSaveChanges()
{
    return !m_publishRunning;
}

bool CTourEditorApp::RunPublishJob(bool publish)
{
    if (!m_workspace || m_publishRunning)
        return false;
    m_publishRunning = true;
    CPublishRunner runner(m_publishController, m_project, *m_workspace, *m_workspace);
    const bool succeeded = runner.Run(publish, &m_workspace->GetPreviewPage());
    m_publishRunning = false;
    return succeeded;
}

void CTourEditorApp::OnPreview()
{
    if (!RunPublishJob(false) || !m_workspace)
        return;
    m_commandChecks.ClearPageChecks();
    m_commandChecks.SetCheck(ID_PREVIEW, true);
    m_workspace->ShowPreviewPage();
}

void CTourEditorApp::OnAppExit()
{
    if (PromptSaveChanges())
        CloseMainWindow();
}

void CTourEditorApp::CloseMainWindow()
{
    if (m_mainFrame)
        m_mainFrame->CloseFrame();
}

CWnd* CTourEditorApp::GetMainWindow()
{
    return m_mainFrame && m_mainFrame->HasWindow() ? m_mainFrame.get() : nullptr;
}

int CTourEditorApp::GetExtraWidth() const
{
    return m_mainFrame ? m_mainFrame->GetExtraWidth() : 0;
}

int CTourEditorApp::GetExtraHeight() const
{
    return m_mainFrame ? m_mainFrame->GetExtraHeight() : 0;
}

void CTourEditorApp::SetStatusText(const CString& text)
{
    if (!m_mainFrame)
        return;
    m_mainFrame->SetMessageText(text);
    m_mainFrame->GetStatusBar().UpdateWindow();
}

void CTourEditorApp::SetImageFolder(const CString& filePath)
{
    m_folders.image = PathRemoveFileSpec(filePath);
}

void CTourEditorApp::SetSoundFolder(const CString& filePath)
{
    m_folders.sound = PathRemoveFileSpec(filePath);
}

void CTourEditorApp::SetProjectFolder(const CString& filePath)
{
    m_folders.project = PathRemoveFileSpec(filePath);
}

void CTourEditorApp::SetOutputFolder(const CString& filePath)
{
    m_folders.output = PathRemoveFileSpec(filePath);
}

int RunTourEditor(int argc, char** argv)
{
    // The toolkit owns the application object and deletes it at the end.
    wxApp::SetInstance(new CTourEditorApp());
    return wxEntry(argc, argv);
}
