#pragma once

#include "editing/CommandTable.h"
#include "editing/DocumentOwner.h"
#include "editing/FileCommandHost.h"
#include "editing/PositionReporter.h"
#include "editing/ProjectFileCommands.h"
#include "editing/SkinFlagsVisitor.h"
#include "panorama/PanoViewer.h"
#include "panorama/PanoViewerHolder.h"
#include "projectfiles/SkinElementFlags.h"
#include "publish/PublishController.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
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
#include "windows/shell/WorkspacePages.h"

#include <memory>

class CHotspotPage;
class CMainFrame;
class CMapPage;
class CPasswordCodec;
class CPathCursorCallback;
class CSceneListPage;
class CSceneViewPage;
class CSkinPage;
class CTourPathPage;
class CWorkspaceDlg;

// The one application object. It owns what outlives every page: the
// language manager, the scene and path viewers and the viewer holder, the
// publish controller, the in-memory project with its path, the folders
// beside the program, the command check flags, the skin's single-instance
// flags and the main frame; model code reaches its main window and folders
// through the services it implements. As the element visitor that drawables
// are handed when placed or deleted it keeps the skin's flags. As the owner
// of the document it gives the workspace what the document context holds
// and the password codec; as the file commands' host it shows their
// dialogs and the new-project wizard.
//
// Start-up: the message-box presenter; the folders; the language library
// (without one the program ends after the EM060 box) and the resource
// source over it; the maximised main frame from resource 128 with icons
// 224 and 225; the installation check; the title; once the workspace
// exists, the new-project wizard (without a project the program ends); the
// language menu.
class CTourEditorApp : public CWinApp,
                       public CDefaultVisitor,
                       public CMainWindowServices,
                       public CFolderServices,
                       public CDocumentOwner,
                       public CFileCommandHost {
public:
    // The program runs from `programFolder`, beside which it finds its
    // folders, its language library and "config.xml".
    explicit CTourEditorApp(CString programFolder = CProgramFolders::RunningProgramFolder());
    ~CTourEditorApp() override;

    // The running application object, or null when there is none.
    static CTourEditorApp* Get();

    bool InitInstance() override;
    int ExitInstance() override;
    // Offers every event to the splash window first; the Enter key released
    // while the tour-path page is shown plays its selected path, and goes
    // on to the focused control.
    int FilterEvent(wxEvent& event) override;

    // The folders beside the running program.
    void InitFolders();
    const CProgramFolders& GetFolders() const { return m_folders; }
    // The main window's text: the program's name alone for an empty name,
    // else the program's name, "-" and the name.
    void SetTitle(const CString& name) override;

    CLanguageManager& GetLanguageManager() { return m_languageManager; }
    CLauncher& GetLauncher() { return m_launcher; }
    CCommandChecks& GetCommandChecks() override { return m_commandChecks; }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    // The workspace, null until the host window has created it.
    CWorkspaceDlg* GetWorkspace() const { return m_workspace; }
    // Once there is a workspace, the path viewer's playback moves the time
    // cursor of its tour-path page.
    void SetWorkspace(CWorkspaceDlg* workspace);
    bool HasFile() const { return m_fileCommands.HasFile(); }
    const CString& GetProjectPath() const { return m_fileCommands.GetProjectPath(); }

    // The pages of the workspace; null while there is none.
    CSkinPage* GetSkinPage();
    CSceneViewPage* GetSceneViewPage();
    CTourPathPage* GetTourPathPage();
    CHotspotPage* GetHotspotPage();
    CMapPage* GetMapPage();
    CSceneListPage* GetSceneListPage();

    CTourProject& GetProject() override { return m_project; }
    // The viewer of the scene view page: it ignores mouse presses and shows
    // no button strip.
    CPanoViewer& GetSceneViewer() override { return m_sceneViewer; }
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

    // The project file commands (32810 to 32815) and the new-project
    // wizard, at start-up (false) or from the command.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenSkin();
    void OnSaveSkinAs();
    bool RunNewProjectWizard(bool fromCommand);
    // True when the program may drop the project: no preview or publish run
    // goes on (its worker may wait for an answer), and the project is
    // unchanged, saved, or the user chose not to save it.
    bool PromptSaveChanges();
    bool SaveProjectAs(bool pathKnown);
    bool IsProjectModified();
    // A preview (false) or a publication (true) of the project in memory;
    // true when it succeeded. Never two at once.
    bool RunPublishJob(bool publish);
    // The preview command: a successful preview shows the preview page.
    void OnPreview();
    // The publish page's command: a publication.
    void OnPublish() { RunPublishJob(true); }
    // Exit (command 32818) and closing the frame: asks to save, then closes.
    void OnAppExit();
    void CloseMainWindow();
    void OnAppAbout();

    // The page, view-mode, map-picture and help commands, and the return to
    // a select tool that the pages ask for after a placement.
    CCommandTable& GetCommandTable() { return m_commandTable; }
    void SelectSkinTool() override { m_commandTable.SelectSkinTool(); }
    void SelectMapTool() { m_commandTable.SelectMapTool(); }
    void SelectHotspotTool() { m_commandTable.SelectHotspotTool(); }
    void InsertButtonSet(int kind) { m_commandTable.InsertButtonSet(kind); }
    void OnShowSkinPage() { m_commandTable.Run(ID_SHOW_SKIN_PAGE); }
    void OnShowSceneListPage() { m_commandTable.Run(ID_SHOW_SCENE_LIST_PAGE); }

    // The skin's single-instance flags, one by one (the skin readers set
    // them all at once through SetSkinElementFlags).
    void SetSkinHasViewer(bool has) { m_skinElementFlags.viewer = has; }
    void SetSkinHasMap(bool has) { m_skinElementFlags.map = has; }
    void SetSkinHasListbox(bool has) { m_skinElementFlags.listbox = has; }
    void SetSkinHasCombobox(bool has) { m_skinElementFlags.combobox = has; }
    void SetSkinHasThumbnail(bool has) { m_skinElementFlags.thumbnail = has; }
    void SetSkinHasAgentInfo(bool has) { m_skinElementFlags.agentInfo = has; }
    void SetSkinHasSceneDescription(bool has) { m_skinElementFlags.sceneDescription = has; }
    void SetSkinHasStatusbar(bool has) { m_skinElementFlags.statusbar = has; }
    void ResetSkinElementFlags() { m_skinElementFlags = CSkinElementFlags(); }

    // CSkinElementVisitor: the skin flags of the elements placed and deleted.
    bool VisitViewer(CViewerElement& element) override { return m_skinFlagsVisitor.VisitViewer(element); }
    bool VisitThumbnail(CThumbnailElement& element) override { return m_skinFlagsVisitor.VisitThumbnail(element); }
    bool VisitTextLinkSet(CTextLinkSetElement& element) override
    {
        return m_skinFlagsVisitor.VisitTextLinkSet(element);
    }
    bool VisitStatusbar(CStatusbarElement& element) override { return m_skinFlagsVisitor.VisitStatusbar(element); }
    bool VisitSceneDescription(CSceneDescriptionElement& element) override
    {
        return m_skinFlagsVisitor.VisitSceneDescription(element);
    }
    bool VisitMap(CMapElement& element) override { return m_skinFlagsVisitor.VisitMap(element); }
    bool VisitListbox(CListboxElement& element) override { return m_skinFlagsVisitor.VisitListbox(element); }
    bool VisitLabelSet(CLabelSetElement& element) override { return m_skinFlagsVisitor.VisitLabelSet(element); }
    bool VisitImageSet(CImageSetElement& element) override { return m_skinFlagsVisitor.VisitImageSet(element); }
    bool VisitCombobox(CComboboxElement& element) override { return m_skinFlagsVisitor.VisitCombobox(element); }
    bool VisitWindow(CWindowElement& element) override { return m_skinFlagsVisitor.VisitWindow(element); }
    bool VisitButtonSet(CButtonSetElement& element) override { return m_skinFlagsVisitor.VisitButtonSet(element); }
    bool VisitAgentInfo(CAgentInfoElement& element) override { return m_skinFlagsVisitor.VisitAgentInfo(element); }

    // CMainWindowServices
    CWnd* GetMainWindow() override;
    int GetExtraWidth() const override;
    int GetExtraHeight() const override;
    void SetStatusText(const CString& text) override;

    // CDocumentOwner
    CMainWindowServices& GetMainWindowServices() override { return *this; }
    CFolderServices& GetFolderServices() override { return *this; }
    CSkinElementVisitor& GetVisitor() override { return *this; }
    CToolSelector& GetToolSelector() override { return m_commandTable; }
    // The codec made at start-up; when none could be made then, one is made
    // now, and the publish controller is given it too. Throws
    // std::runtime_error when libsodium still cannot be initialised.
    CPasswordCodec& GetPasswordCodec() override;
    void SetSkinElementFlags(const CSkinElementFlags& flags) override { m_skinElementFlags = flags; }
    const CSkinElementFlags& GetSkinElementFlags() const { return m_skinElementFlags; }
    CString GetRecentFilesPath() const override;

    // CFolderServices
    CString GetImageFolder() const override { return m_folders.image; }
    void SetImageFolder(const CString& filePath) override;
    CString GetSoundFolder() const override { return m_folders.sound; }
    void SetSoundFolder(const CString& filePath) override;
    CString GetProjectFolder() const override { return m_folders.project; }
    void SetProjectFolder(const CString& filePath) override;
    CString GetSkinFolder() const override { return m_folders.skin; }
    CString GetOutputFolder() const override { return m_folders.output; }
    void SetOutputFolder(const CString& filePath) override;
    CString GetHelpFile() const override { return m_folders.helpFile; }

    // CFileCommandHost
    CString AskFilePath(const CFileDialogRequest& request) override;
    CNewProjectChoice RunWizard(bool fromCommand) override;
    // The workspace: the file commands run only while there is one.
    CProjectFileServices& GetFileServices() override;
    CWorkspaceSync& GetWorkspaceSync() override;
    void ShowSkinPage() override { OnShowSkinPage(); }
    void ShowSceneListPage() override { OnShowSceneListPage(); }
    void ActivateSkinSelectTool() override { m_pages.SkinActivateSelectTool(); }
    void RedrawSkin() override { m_pages.SkinRedraw(); }
    void UpdatePublishPage() override;

private:
    void RegisterCommands();
    // Runs a file command while there is a workspace to serve it.
    void RunFileCommand(void (CProjectFileCommands::*command)());
    // Handles events until the host window has made the workspace; false
    // when it does not come about.
    bool WaitForWorkspace();
    void WireViewers();
    bool CreateMainFrame();
    bool BuildLanguageMenu();
    void ReleaseServices();

    // Declared so that what the publish worker uses (launcher, codec,
    // project) outlives the controller, which joins the worker when it goes;
    // ReleaseServices stops and joins it before the main frame goes.
    CString m_programFolder;
    CWxMessageBoxPresenter m_presenter;
    CSingleInstanceVisitor m_singleInstanceVisitor;
    CLanguageManager m_languageManager;
    // Before the viewers, which report to it.
    CPositionReporter m_positionReporter{this};
    CModuleResourceSource m_resourceSource;
    CWxLauncher m_launcher;
    std::unique_ptr<CPasswordCodec> m_passwordCodec;
    // Made with the workspace's tour-path page; before the viewers, which
    // report to it.
    std::unique_ptr<CPathCursorCallback> m_pathCursorCallback;
    CPanoViewer m_sceneViewer;
    CPanoViewer m_pathViewer;
    CPanoViewerHolder m_viewerHolder;
    CProgramFolders m_folders;
    CCommandChecks m_commandChecks;
    CSkinElementFlags m_skinElementFlags;
    CSkinFlagsVisitor m_skinFlagsVisitor{m_singleInstanceVisitor, m_skinElementFlags};
    CWorkspaceDlg* m_workspace = nullptr;
    CWorkspacePages m_pages{[this] { return m_workspace; }};
    CTourProject m_project;
    // The project's path and has-file flag.
    CProjectFileCommands m_fileCommands{m_project, *this};
    CCommandTable m_commandTable{m_commandChecks, m_project, m_pages, m_launcher, *this};
    bool m_publishRunning = false;
    CPublishController m_publishController;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

// Runs the program: the toolkit with the application object, start-up,
// the message loop. Returns the process exit code.
int RunTourEditor(int argc, char** argv);
