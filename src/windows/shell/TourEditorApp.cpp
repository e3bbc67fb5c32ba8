#include "windows/shell/TourEditorApp.h"

#include "base/ShellPath.h"
#include "editing/FileDialogRequest.h"
#include "res/ResourceLibrary.h"
#include "services/ApplicationServices.h"
#include "services/CommandIds.h"
#include "services/PasswordCodec.h"
#include "services/PathUtilities.h"
#include "services/StartupChecks.h"
#include "tourobjects/SceneViewData.h"
#include "tourobjects/TourObjectServices.h"
#include "ui/FileDialog.h"
#include "windows/common/AboutDlg.h"
#include "windows/pages/HotspotToolCommands.h"
#include "windows/pages/MapToolCommands.h"
#include "windows/pages/PathCursorCallback.h"
#include "windows/pages/SkinFileDlg.h"
#include "windows/pages/SkinToolCommands.h"
#include "windows/publish/PublishRunner.h"
#include "windows/shell/CommandTableRegistration.h"
#include "windows/shell/LanguageSubMenu.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/SplashWnd.h"
#include "windows/shell/WorkspaceDlg.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <wx/display.h>
#include <wx/init.h>

#include <chrono>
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

CTourEditorApp::CTourEditorApp(CString programFolder)
    : m_programFolder(std::move(programFolder)),
      m_sceneViewer(CPanoViewerWndFactory::Instance()),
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
    Commands().On(ID_FILE_NEW, [this] { OnFileNew(); });
    Commands().On(ID_FILE_OPEN, [this] { OnFileOpen(); });
    Commands().On(ID_FILE_SAVE, [this] { OnFileSave(); });
    Commands().On(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    Commands().On(ID_OPEN_SKIN, [this] { OnOpenSkin(); });
    Commands().On(ID_SAVE_SKIN_AS, [this] { OnSaveSkinAs(); });
    Commands().On(ID_APP_EXIT, [this] { OnAppExit(); });
    Commands().On(ID_APP_ABOUT, [this] { OnAppAbout(); });
    Commands().On(ID_PREVIEW, [this] { OnPreview(); });
    Commands().On(ID_PUBLISH, [this] { OnPublish(); });
    RegisterCommandTable(Commands(), m_commandTable);
    RegisterMapToolCommands(Commands(), [this] { return GetMapPage(); });
    RegisterHotspotToolCommands(Commands(), [this] { return GetHotspotPage(); });
    RegisterSkinToolCommands(
        Commands(), m_commandChecks, [this] { return m_workspace ? &m_workspace->GetSkinPage() : nullptr; },
        [this] { return m_skinElementFlags; });
}

void CTourEditorApp::SetWorkspace(CWorkspaceDlg* workspace)
{
    m_pathViewer.ClearPathCursor();
    m_pathCursorCallback.reset();
    m_workspace = workspace;
    if (workspace) {
        m_pathCursorCallback = std::make_unique<CPathCursorCallback>(workspace->GetTourPathPage());
        m_pathViewer.SetPathCursorListener(m_pathCursorCallback.get());
    }
}

void CTourEditorApp::WireViewers()
{
    m_sceneViewer.SetPositionListener(&m_positionReporter);
    m_pathViewer.SetPositionListener(&m_positionReporter);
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

    // The wizard's project goes into the workspace's pages.
    if (!WaitForWorkspace() || !RunNewProjectWizard(false)) {
        m_mainFrame->DestroyWindow();
        return false;
    }
    SetTitle(GetFileNamePart(GetProjectPath()));
    if (!BuildLanguageMenu()) {
        m_mainFrame->DestroyWindow();
        return false;
    }
    return true;
}

bool CTourEditorApp::WaitForWorkspace()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(m_workspace && m_workspace->HasWindow()) && m_mainFrame->HasWindow() &&
           std::chrono::steady_clock::now() < end) {
        Yield(true);
        ProcessPendingEvents();
    }
    return m_workspace && m_workspace->HasWindow();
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
    SetWorkspace(nullptr);
    m_mainFrame.reset();
    SetMainWindowServices(nullptr);
    SetResourceSource(nullptr);
    SetMessageBoxPresenter(nullptr);
}

int CTourEditorApp::FilterEvent(wxEvent& event)
{
    if (CSplashWnd::PreTranslateAppMessage(event))
        return Event_Processed;
    if (m_workspace && event.GetEventType() == wxEVT_KEY_UP) {
        const int key = static_cast<wxKeyEvent&>(event).GetKeyCode();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && m_pages.IsPageVisible(CEditorPages::kTourPathPage))
            m_pages.TourPathPlaySelected();
    }
    return CWinApp::FilterEvent(event);
}

void CTourEditorApp::InitFolders()
{
    m_folders = CProgramFolders::FromProgramFolder(m_programFolder);
}

CString CTourEditorApp::GetRecentFilesPath() const
{
    return JoinPath(m_folders.program.IsEmpty() ? m_programFolder : m_folders.program, "config.xml");
}

void CTourEditorApp::SetTitle(const CString& name)
{
    if (m_mainFrame)
        m_mainFrame->SetWindowText(MakeWindowTitle(name));
}

CSkinPage* CTourEditorApp::GetSkinPage()
{
    return m_workspace ? &m_workspace->GetSkinPage() : nullptr;
}

CSceneViewPage* CTourEditorApp::GetSceneViewPage()
{
    return m_workspace ? &m_workspace->GetSceneViewPage() : nullptr;
}

CTourPathPage* CTourEditorApp::GetTourPathPage()
{
    return m_workspace ? &m_workspace->GetTourPathPage() : nullptr;
}

CHotspotPage* CTourEditorApp::GetHotspotPage()
{
    return m_workspace ? &m_workspace->GetHotspotPage() : nullptr;
}

CMapPage* CTourEditorApp::GetMapPage()
{
    return m_workspace ? &m_workspace->GetMapPage() : nullptr;
}

CSceneListPage* CTourEditorApp::GetSceneListPage()
{
    return m_workspace ? &m_workspace->GetSceneListPage() : nullptr;
}

void CTourEditorApp::RunFileCommand(void (CProjectFileCommands::*command)())
{
    if (m_workspace)
        (m_fileCommands.*command)();
}

void CTourEditorApp::OnFileNew()
{
    RunFileCommand(&CProjectFileCommands::OnFileNew);
}

void CTourEditorApp::OnFileOpen()
{
    RunFileCommand(&CProjectFileCommands::OnFileOpen);
}

void CTourEditorApp::OnFileSave()
{
    RunFileCommand(&CProjectFileCommands::OnFileSave);
}

void CTourEditorApp::OnFileSaveAs()
{
    RunFileCommand(&CProjectFileCommands::OnFileSaveAs);
}

void CTourEditorApp::OnOpenSkin()
{
    RunFileCommand(&CProjectFileCommands::OnOpenSkin);
}

void CTourEditorApp::OnSaveSkinAs()
{
    RunFileCommand(&CProjectFileCommands::OnSaveSkinAs);
}

bool CTourEditorApp::RunNewProjectWizard(bool fromCommand)
{
    return m_workspace && m_fileCommands.RunNewProjectWizard(fromCommand);
}

bool CTourEditorApp::PromptSaveChanges()
{
    if (m_publishRunning)
        return false;
    // Without a workspace nothing can have been edited.
    return !m_workspace || m_fileCommands.PromptSaveChanges();
}

bool CTourEditorApp::SaveProjectAs(bool pathKnown)
{
    return m_workspace && m_fileCommands.SaveProjectAs(pathKnown);
}

bool CTourEditorApp::IsProjectModified()
{
    return m_workspace && m_fileCommands.IsProjectModified();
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

void CTourEditorApp::OnAppAbout()
{
    CAboutDlg about(m_mainFrame.get());
    about.DoModal();
}

CString CTourEditorApp::AskFilePath(const CFileDialogRequest& request)
{
    // Skin files open with the preview of their snapshot.
    const unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    std::unique_ptr<CFileDialog> dialog;
    if (request.open && request.files == CFileDialogRequest::EFiles::Skin) {
        dialog =
            std::make_unique<CSkinFileDlg>(true, CString(), CString(), flags, request.GetFilter(), m_mainFrame.get());
    } else {
        dialog = std::make_unique<CFileDialog>(request.open, CString(), CString(), flags, request.GetFilter(),
                                               m_mainFrame.get());
    }
    if (request.titleId != 0)
        dialog->SetTitle(LoadResString(request.titleId));
    dialog->SetInitialFolder(request.folder);
    return dialog->DoModal() == IDOK ? dialog->GetPathName() : CString();
}

CNewProjectChoice CTourEditorApp::RunWizard(bool fromCommand)
{
    CNewProjectWizard wizard(*this, m_mainFrame.get());
    wizard.SetLaunchMode(fromCommand ? CNewProjectWizard::kFromCommand : CNewProjectWizard::kAtStartup);
    const int result = wizard.DoModal();
    CNewProjectChoice choice = wizard.GetChoice();
    if (result != IDOK)
        choice.way = CNewProjectChoice::EWay::None;
    return choice;
}

void CTourEditorApp::UpdatePublishPage()
{
    if (m_workspace)
        m_workspace->GetPublishPage().UpdateControls();
}

CProjectFileServices& CTourEditorApp::GetFileServices()
{
    return *m_workspace;
}

CWorkspaceSync& CTourEditorApp::GetWorkspaceSync()
{
    return *m_workspace;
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
