#pragma once

#include "platform/ui/ModuleResourceSource.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WxLauncher.h"
#include "platform/ui/WxMessageBoxPresenter.h"
#include "shell/core/CommandChecks.h"
#include "shell/core/FolderServices.h"
#include "shell/core/LanguageManager.h"
#include "shell/core/MainWindowServices.h"
#include "shell/core/ProgramFolders.h"
#include "surface/DefaultVisitor.h"

#include <memory>

class CMainFrame;
class CWorkspaceDlg;

// The one application object. It owns what outlives every page: the
// language manager, the folders beside the program, the command check
// flags and the main frame; model code reaches its main window and folders
// through the services it implements. It is also the element visitor that
// drawables are handed when placed or deleted (for now answering true for
// every kind).
//
// Start-up: the message-box presenter; the folders; the language library
// (without one the program ends after the EM060 box) and the resource
// source over it; the maximised main frame from resource 128 with icons
// 224 and 225; the installation check; the title; the language menu.
class CTourEditorApp : public CWinApp,
                       public CDefaultVisitor,
                       public CMainWindowServices,
                       public CFolderServices {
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
    CCommandChecks& GetCommandChecks() { return m_commandChecks; }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    // The workspace, null until the host window has created it.
    CWorkspaceDlg* GetWorkspace() const { return m_workspace; }
    void SetWorkspace(CWorkspaceDlg* workspace) { m_workspace = workspace; }
    bool HasFile() const { return m_hasFile; }

    // True when the program may close: there is no project to save yet.
    bool PromptSaveChanges();
    // Exit (command 32818) and closing the frame: asks to save, then closes.
    void OnAppExit();
    void CloseMainWindow();

    // CMainWindowServices
    CWnd* GetMainWindow() override;
    int GetExtraWidth() const override;
    int GetExtraHeight() const override;
    void SetStatusText(const CString& text) override;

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
    // No project holds scenes until the in-memory project exists.
    bool HasScenes() const { return false; }
    bool CreateMainFrame();
    bool BuildLanguageMenu();
    void ReleaseServices();

    CWxMessageBoxPresenter m_presenter;
    CLanguageManager m_languageManager;
    CModuleResourceSource m_resourceSource;
    CWxLauncher m_launcher;
    CProgramFolders m_folders;
    CCommandChecks m_commandChecks;
    CWorkspaceDlg* m_workspace = nullptr;
    CString m_projectPath;
    bool m_hasFile = false;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

// Runs the program: the toolkit with the application object, start-up,
// the message loop. Returns the process exit code.
int RunTourEditor(int argc, char** argv);
