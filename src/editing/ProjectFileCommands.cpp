/*
 * Carries out the file commands: new, open and save for projects, open and save for skins. Three
 * members describe the open document: m_project is its content, m_projectPath its file and
 * m_hasFile whether a save may use that path without asking. File work runs inside
 * RunReportingFileErrors, whose result decides whether the command goes on. The path members
 * change only after the load or save they depend on has succeeded. Notices collected on the way
 * are shown at the end, once the windows are up to date.
 */
#include "editing/ProjectFileCommands.h"

#include "base/FileError.h"
#include "editing/FileCommandHost.h"
#include "editing/FileDialogRequest.h"
#include "editing/NewProjectTarget.h"
#include "editing/ProjectModified.h"
#include "editing/WizardStringIds.h"
#include "projectfiles/FileErrorFrame.h"
#include "projectfiles/FileNotices.h"
#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/ProjectWriter.h"
#include "projectfiles/SkinFile.h"
#include "res/ResourceLibrary.h"
#include "services/BusyGuard.h"
#include "services/FileUtilities.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "services/ResourceTempFile.h"
#include "services/TempFile.h"
#include "tourproject/TourProject.h"

namespace {

CFileDialogRequest Request(bool open, CFileDialogRequest::EFiles files, int titleId, const CString& folder)
{
    CFileDialogRequest request;
    request.open = open;
    request.files = files;
    request.titleId = titleId;
    request.folder = folder;
    return request;
}

} // namespace

// Brings the host's tools, publish page and title in line with a new project; it reads
// m_projectPath, so the path must be set before the call.
void CProjectFileCommands::ProjectReplaced()
{
    m_host.ActivateSkinSelectTool();
    m_host.SelectSkinTool();
    m_host.UpdatePublishPage();
    m_host.SetTitle(GetFileNamePart(m_projectPath));
}

// True only when a project was made or opened. Leaving the wizard by its exit or without a choice
// returns before anything in the current project changes.
bool CProjectFileCommands::RunNewProjectWizard(bool fromCommand)
{
    const CNewProjectChoice choice = m_host.RunWizard(fromCommand);
    if (choice.exitRequested || choice.way == CNewProjectChoice::EWay::None)
        return false;
    // Declared outside the lambda so that notices gathered before a failure are still shown.
    CFileNotices notices;
    const bool made = RunReportingFileErrors(EFileKind::Project, [&] {
        if (choice.way == CNewProjectChoice::EWay::NewFromSkin) {
            MakeNewProject(choice, notices);
        } else {
            OpenChosenProject(choice.projectPath, notices);
        }
    });
    if (made)
        ProjectReplaced();
    TellFileNotices(notices);
    return made;
}

// Builds the project in two stages, the empty template and then the skin, each with its own error
// handling. A failure of the template goes up to the caller's handler and leaves the old path in
// place; a failure of the skin is reported here, so the caller still counts the project as made.
void CProjectFileCommands::MakeNewProject(const CNewProjectChoice& choice, CFileNotices& notices)
{
    CProjectFileServices& services = m_host.GetFileServices();
    m_host.ShowSkinPage();
    // The template is a resource, so it is written to a temporary file that OpenProject can read
    // by path. The object stays alive to the end of the method, past the load.
    const CTempFile emptyProject(WriteResourceToTempFile(IDX_EMPTY_PROJECT, IDX_EMPTY_PROJECT_TYPE));
    notices.Merge(OpenProject(emptyProject.GetPath(), m_project, false, services));
    // The template is in: from here on the project belongs to the chosen
    // path, so that no later save puts it over the project it replaced.
    m_projectPath = choice.projectPath;
    // Set although nothing has been saved to that path yet: the wizard has already asked for the
    // target, so the first save goes there without a dialog.
    m_hasFile = true;
    const CString title = GetFileTitlePart(m_projectPath);
    // The page gets a folder of its own, named after the project: for a target titled tour1 it is
    // tour1.html in the folder tour1 under the output folder.
    m_project.GetProjectSettings().outputPagePath =
        JoinPath(JoinPath(m_host.GetOutputFolder(), title), title + ".html");
    // An empty skin path stands for the blank project, which is complete at this point.
    if (choice.skinPath.IsEmpty())
        return;
    // A skin that fails leaves the blank project on the skin page.
    if (RunReportingFileErrors(EFileKind::Skin, [&] {
            notices.Merge(LoadSkinFile(choice.skinPath, services.GetSkinWindow(), m_projectPath,
                                       m_project.GetSkinDrawing(), services));
        })) {
        m_host.ShowSceneListPage();
    }
}

// Has no error handling of its own, so it must run inside RunReportingFileErrors. If OpenProject
// throws, the path members keep their old values.
void CProjectFileCommands::OpenChosenProject(const CString& path, CFileNotices& notices)
{
    m_host.ShowSceneListPage();
    notices.Merge(OpenProject(path, m_project, true, m_host.GetFileServices()));
    m_projectPath = path;
    m_hasFile = true;
}

bool CProjectFileCommands::IsProjectModified()
{
    // The guard covers the whole comparison and ends on return. The leading :: below is needed
    // because this method hides the free function of the same name.
    const CBusyGuard busy(m_host.GetWorkspaceSync());
    return ::IsProjectModified(m_project, m_projectPath, m_hasFile, m_host.GetFileServices());
}

// True means that the caller may replace the project: it is unchanged, was saved, or the user
// answered No. Cancel gives false.
bool CProjectFileCommands::PromptSaveChanges()
{
    if (!IsProjectModified())
        return true;
    switch (ShowMessageBox(IDS_SAVE_CAPTION, IDS_SAVE_QUESTION, mb::YESNOCANCEL | mb::ICONQUESTION)) {
    // A save that fails or whose dialog is cancelled also gives false, so the project is not
    // replaced with its changes unsaved.
    case IDYES: return SaveProjectAs(m_hasFile);
    case IDCANCEL: return false;
    default: return true;
    }
}

// An empty result means that there is no path to save to, either because the dialog was cancelled
// or because the user refused to replace a file.
CString CProjectFileCommands::AskSavePath(const CFileDialogRequest& request)
{
    const CString typed = m_host.AskFilePath(request);
    if (typed.IsEmpty())
        return typed;
    const CString path = EnsureExtension(typed, request.GetExtension());
    // Asks only when the extension changed the name: for a typed "tour" the file really written is
    // "tour.vtp", which the user has not seen named. A name that stays as typed raises no question
    // here.
    if (path != typed && FileExists(path) && !ConfirmReplaceExistingFile(nullptr))
        return CString();
    return path;
}

// With pathKnown true and a stored path it saves straight to that path; otherwise it asks for one.
// True only after the file was written. The title is left to the callers.
bool CProjectFileCommands::SaveProjectAs(bool pathKnown)
{
    const CBusyGuard busy(m_host.GetWorkspaceSync());
    CString path = m_projectPath;
    if (!pathKnown || path.IsEmpty()) {
        path = AskSavePath(
            Request(false, CFileDialogRequest::EFiles::Project, IDS_SAVE_PROJECT_TITLE, m_host.GetProjectFolder()));
        if (path.IsEmpty())
            return false;
    }
    CFileNotices notices;
    const bool saved = RunReportingFileErrors(EFileKind::Project, [&] {
        // Tested before SaveProject starts writing; the throw sends this case through the same
        // reporting as a failing save.
        if (!CanCreateFile(path))
            throw FileError("Cannot create " + path.str());
        notices = SaveProject(path, m_project, true, true, m_host.GetFileServices());
    });
    if (!saved)
        return false;
    m_host.SetStatusText(LoadResString(IDS_PROJECT_SAVED));
    // Stored only now, so a failed save to a new path leaves the project tied to its former file.
    m_projectPath = path;
    m_hasFile = true;
    TellFileNotices(notices);
    return true;
}

void CProjectFileCommands::OnFileNew()
{
    // The wizard starts only once the current changes are saved or given up, since it replaces
    // m_project.
    if (PromptSaveChanges())
        RunNewProjectWizard(true);
}

void CProjectFileCommands::OnFileOpen()
{
    if (!PromptSaveChanges())
        return;
    const CString path = m_host.AskFilePath(
        Request(true, CFileDialogRequest::EFiles::Project, IDS_OPEN_PROJECT_TITLE, m_host.GetProjectFolder()));
    if (path.IsEmpty())
        return;
    CFileNotices notices;
    const bool opened = RunReportingFileErrors(EFileKind::Project, [&] {
        // A missing file is caught before OpenChosenProject can switch the page or touch the
        // project.
        if (!FileExists(path)) {
            ShowFileErrorMessage(EFileKind::Project, EFileFailure::XmlData, nullptr);
            return;
        }
        OpenChosenProject(path, notices);
        // This and the next call are reached only when the load did not throw, so a failed open
        // keeps the project folder and the title.
        m_host.SetProjectFolder(path);
        ProjectReplaced();
    });
    if (opened)
        TellFileNotices(notices);
}

void CProjectFileCommands::OnFileSave()
{
    if (SaveProjectAs(m_hasFile))
        m_host.SetTitle(GetFileNamePart(m_projectPath));
}

void CProjectFileCommands::OnFileSaveAs()
{
    // Passing false brings up the dialog even when the project already has a path.
    SaveProjectAs(false);
    m_host.SetTitle(GetFileNamePart(m_projectPath));
}

// Loads a skin into the open project's skin drawing. The project keeps its path and m_hasFile, so
// a later save still goes to the project's own file.
void CProjectFileCommands::OnOpenSkin()
{
    const CString path = m_host.AskFilePath(
        Request(true, CFileDialogRequest::EFiles::Skin, IDS_OPEN_SKIN_TITLE, m_host.GetSkinFolder()));
    if (path.IsEmpty())
        return;
    CProjectFileServices& services = m_host.GetFileServices();
    CFileNotices notices;
    // On failure the tools, the drawing refresh and the notices are all skipped.
    if (!RunReportingFileErrors(EFileKind::Skin, [&] {
            notices = LoadSkinFile(path, services.GetSkinWindow(), m_projectPath, m_project.GetSkinDrawing(), services);
        })) {
        return;
    }
    m_host.ActivateSkinSelectTool();
    m_host.SelectSkinTool();
    m_host.RedrawSkin();
    TellFileNotices(notices);
}

// Writes the project's skin drawing to a file of its own; neither the project's path nor its title
// changes.
void CProjectFileCommands::OnSaveSkinAs()
{
    const CString path =
        AskSavePath(Request(false, CFileDialogRequest::EFiles::Skin, IDS_SAVE_SKIN_TITLE, m_host.GetSkinFolder()));
    if (path.IsEmpty())
        return;
    CProjectFileServices& services = m_host.GetFileServices();
    CFileNotices notices;
    if (!RunReportingFileErrors(EFileKind::Skin, [&] {
            notices = SaveSkinFile(path, services.GetSkinWindow(), m_project.GetSkinDrawing());
        }))
        return;
    // The status text comes only after a successful write; a failure has returned above.
    m_host.SetStatusText(LoadResString(IDS_SKIN_SAVED));
    TellFileNotices(notices);
}
