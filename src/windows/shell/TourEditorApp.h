#pragma once

#include "editing/DocumentOwner.h"
#include "panorama/PanoViewer.h"
#include "panorama/PanoViewerHolder.h"
#include "projectfiles/SkinElementFlags.h"
#include "publish/PublishController.h"
#include "services/CommandChecks.h"
#include "services/FolderServices.h"
#include "services/LanguageManager.h"
#include "services/MainWindowServices.h"
#include "services/ProgramFolders.h"
#include "surface/DefaultVisitor.h"
#include "surface/SingleInstanceVisitor.h"
#include "tourproject/TourProject.h"
#include "ui/ModuleResourceSource.h"
#include "ui/WinApp.h"
#include "ui/WxLauncher.h"
#include "ui/WxMessageBoxPresenter.h"

#include <memory>

class CMainFrame;
class CPasswordCodec;
class CWorkspaceDlg;

// The one application object. It owns what outlives every page: the
// language manager, the scene and path viewers and the viewer holder, the
// publish controller, the in-memory project, the folders beside the
// program, the command check flags and the main frame; model code reaches its main window and folders
// through the services it implements. It is also the element visitor that
// drawables are handed when placed or deleted (for now answering true for
// every kind). As the owner of the document it gives the workspace what
// the document context holds, the password codec and a place for the
// skin's single-instance flags.
//
// Start-up: the message-box presenter; the folders; the language library
// (without one the program ends after the EM060 box) and the resource
// source over it; the maximised main frame from resource 128 with icons
// 224 and 225; the installation check; the title; the language menu.
class CTourEditorApp : public CWinApp,
                       public CDefaultVisitor,
                       public CMainWindowServices,
                       public CFolderServices,
                       public CDocumentOwner {
public:
    CTourEditorApp();
    ~CTourEditorApp() override;

    // The running application object, or null when there is none.
    static CTourEditorApp* Get();

    bool InitInstance() override;
    int ExitInstance() override;
    // Offers every event to the splash window first.
    int FilterEvent(wxEvent& event) override;

    // The folders beside the running program.
    void InitFolders();
    const CProgramFolders& GetFolders() const { return m_folders; }
    // The main window's text: the program's name alone for an empty name,
    // else the program's name, "-" and the name.
    void SetTitle(const CString& name);

    CLanguageManager& GetLanguageManager() { return m_languageManager; }
    CLauncher& GetLauncher() { return m_launcher; }
    CCommandChecks& GetCommandChecks() override { return m_commandChecks; }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    // The workspace, null until the host window has created it.
    CWorkspaceDlg* GetWorkspace() const { return m_workspace; }
    void SetWorkspace(CWorkspaceDlg* workspace) { m_workspace = workspace; }
    bool HasFile() const { return m_hasFile; }
    const CString& GetProjectPath() const { return m_projectPath; }

    CTourProject& GetProject() override { return m_project; }
    // The viewer of the scene view page: it ignores mouse presses and shows
    // no button strip.
    CPanoViewer& GetSceneViewer() { return m_sceneViewer; }
    // The viewer of the tour-path page.
    CPanoViewer& GetPathViewer() override { return m_pathViewer; }
    // Holds the hidden viewer on which tour paths play; no button strip.
    CPanoViewerHolder& GetViewerHolder() override { return m_viewerHolder; }
    CPublishController& GetPublishController() { return m_publishController; }
    // Which element kinds a skin holds only once.
    CSingleInstanceVisitor& GetSingleInstanceVisitor() { return m_singleInstanceVisitor; }

    // Hands the view data of the project's scene with that image path to the
    // viewer; nothing when no scene has it.
    void BuildSceneViewData(const CString& imagePath, CPanoViewerInterface& viewer);
    // True while the project holds a scene: the scene pages and the publish
    // page are enabled only then.
    bool HasScenes() const { return m_project.GetSceneCount() > 0; }

    // True when the program may close: no preview or publish run goes on
    // (its worker may wait for an answer) and there is no project to save yet.
    bool PromptSaveChanges();
    // A preview (false) or a publication (true) of the project in memory;
    // true when it succeeded. Never two at once.
    bool RunPublishJob(bool publish);
    // The preview command: a successful preview shows the preview page.
    void OnPreview();
    // Exit (command 32818) and closing the frame: asks to save, then closes.
    void OnAppExit();
    void CloseMainWindow();

    // CMainWindowServices
    CWnd* GetMainWindow() override;
    int GetExtraWidth() const override;
    int GetExtraHeight() const override;
    void SetStatusText(const CString& text) override;

    // CDocumentOwner
    CMainWindowServices& GetMainWindowServices() override { return *this; }
    CFolderServices& GetFolderServices() override { return *this; }
    CSkinElementVisitor& GetVisitor() override { return *this; }
    // The codec made at start-up; when none could be made then, one is made
    // now, and the publish controller is given it too. Throws
    // std::runtime_error when libsodium still cannot be initialised.
    CPasswordCodec& GetPasswordCodec() override;
    void SetSkinElementFlags(const CSkinElementFlags& flags) override { m_skinElementFlags = flags; }
    const CSkinElementFlags& GetSkinElementFlags() const { return m_skinElementFlags; }

    // CFolderServices
    CString GetImageFolder() const override { return m_folders.image; }
    void SetImageFolder(const CString& filePath) override;
    CString GetSoundFolder() const override { return m_folders.sound; }
    void SetSoundFolder(const CString& filePath) override;
    CString GetProjectFolder() const override { return m_folders.project; }
    void SetProjectFolder(const CString& filePath);
    CString GetSkinFolder() const override { return m_folders.skin; }
    CString GetOutputFolder() const override { return m_folders.output; }
    void SetOutputFolder(const CString& filePath);
    CString GetHelpFile() const override { return m_folders.helpFile; }

private:
    void RegisterCommands();
    void WireViewers();
    bool CreateMainFrame();
    bool BuildLanguageMenu();
    void ReleaseServices();

    // Declared so that what the publish worker uses (launcher, codec,
    // project) outlives the controller, which joins the worker when it goes;
    // ReleaseServices stops and joins it before the main frame goes.
    CWxMessageBoxPresenter m_presenter;
    CSingleInstanceVisitor m_singleInstanceVisitor;
    CLanguageManager m_languageManager;
    CModuleResourceSource m_resourceSource;
    CWxLauncher m_launcher;
    std::unique_ptr<CPasswordCodec> m_passwordCodec;
    CPanoViewer m_sceneViewer;
    CPanoViewer m_pathViewer;
    CPanoViewerHolder m_viewerHolder;
    CProgramFolders m_folders;
    CCommandChecks m_commandChecks;
    CSkinElementFlags m_skinElementFlags;
    CWorkspaceDlg* m_workspace = nullptr;
    CTourProject m_project;
    CString m_projectPath;
    bool m_hasFile = false;
    bool m_publishRunning = false;
    CPublishController m_publishController;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

// Runs the program: the toolkit with the application object, start-up,
// the message loop. Returns the process exit code.
int RunTourEditor(int argc, char** argv);
