#pragma once

#include "base/CString.h"
#include "editing/NewProjectChoice.h"

class CProjectFileServices;
class CWorkspaceSync;
struct CFileDialogRequest;

// What the project file commands need of the application, its windows and
// its pages. The application implements it over its main frame and
// workspace; tests script it.
class CFileCommandHost {
public:
    virtual ~CFileCommandHost() = default;

    // Shows the file dialog; the path chosen, empty when the user cancelled.
    virtual CString AskFilePath(const CFileDialogRequest& request) = 0;
    // Shows the new-project wizard modally (started from the new-project
    // command or at start-up) and answers what the user chose.
    virtual CNewProjectChoice RunWizard(bool fromCommand) = 0;

    // The workspace as the project and skin files see it, and the bracket
    // in which its pages store their edits around a save.
    virtual CProjectFileServices& GetFileServices() = 0;
    virtual CWorkspaceSync& GetWorkspaceSync() = 0;

    virtual CString GetProjectFolder() const = 0;
    // Keeps the folder of the file path.
    virtual void SetProjectFolder(const CString& filePath) = 0;
    virtual CString GetSkinFolder() const = 0;
    virtual CString GetOutputFolder() const = 0;

    // The main window's title for the project's file name.
    virtual void SetTitle(const CString& name) = 0;
    virtual void SetStatusText(const CString& text) = 0;

    virtual void ShowSkinPage() = 0;
    virtual void ShowSceneListPage() = 0;
    // After a project or skin was read: the skin page installs and
    // activates its select tool, the application selects the skin select
    // tool, and the skin page redraws its design surface.
    virtual void ActivateSkinSelectTool() = 0;
    virtual void SelectSkinTool() = 0;
    virtual void RedrawSkin() = 0;
    // After a project was opened or made: the publish page shows its
    // publish options.
    virtual void UpdatePublishPage() = 0;
};
