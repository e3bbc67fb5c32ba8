#pragma once

#include "base/CString.h"

class CFileCommandHost;
class CTourProject;
struct CFileDialogRequest;
struct CFileNotices;
struct CNewProjectChoice;

// The commands that work on whole project and skin files, the question
// whether to save a modified project, and the new project that the wizard
// asks for. It keeps the project's path and whether the project has a file
// (set by open, new and a save under a name). Failures are shown as the
// numbered errors of their file kind and abandon the command; none ends the
// program.
class CProjectFileCommands {
public:
    CProjectFileCommands(CTourProject& project, CFileCommandHost& host) : m_project(project), m_host(host) {}

    const CString& GetProjectPath() const { return m_projectPath; }
    bool HasFile() const { return m_hasFile; }

    // Shows the wizard and makes the project it asks for: a new one from
    // the empty-project template and the chosen skin, or the chosen file.
    // True when a project came about and the exit button was not chosen.
    bool RunNewProjectWizard(bool fromCommand);

    // True when the program may go on to drop the project: it is not
    // modified, the user answered No, or Yes and the project was saved. A
    // cancelled or failed save counts as Cancel.
    bool PromptSaveChanges();
    // Writes the project to its path (`pathKnown`) or to a path chosen in
    // the save dialog, ".vtp" added unless it ends so; true when written.
    bool SaveProjectAs(bool pathKnown);
    bool IsProjectModified();

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenSkin();
    void OnSaveSkinAs();

private:
    // A path from the save dialog with the files' extension added; empty
    // when the user cancelled, or declined to replace the file that the
    // added extension names (the dialog asked about the name as typed).
    CString AskSavePath(const CFileDialogRequest& request);
    // After a project was read: the skin select tool, and the title.
    void ProjectReplaced();
    void MakeNewProject(const CNewProjectChoice& choice, CFileNotices& notices);
    void OpenChosenProject(const CString& path, CFileNotices& notices);

    CTourProject& m_project;
    CFileCommandHost& m_host;
    CString m_projectPath;
    bool m_hasFile = false;
};
