/*
 * Answers whether a project differs from its file by writing it out again and comparing the bytes.
 * DiffersFromFile saves into a temporary copy up to twice, first to compare with the empty
 * template, then to compare with the project's file. IsProjectModified runs that under the error
 * reporter and turns a failure into a yes.
 */
#include "editing/ProjectModified.h"

#include "base/AtomicFileWriter.h"
#include "projectfiles/FileErrorFrame.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/ProjectWriter.h"
#include "projectfiles/SkinCopyFolder.h"
#include "services/FileUtilities.h"
#include "services/PathUtilities.h"
#include "services/ResourceTempFile.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"
#include "services/TempFolder.h"

#include <optional>

namespace {

// The copy's picture folder "./<copy's title>/" as the project's own.
CString WithProjectsPictureFolder(CString text, const CString& copyPath, const CString& projectPath)
{
    // The slash on both sides keeps a title that is only part of a longer folder name from
    // matching. With the titles ab12 and tour, "./ab12/" becomes "./tour/".
    const CString copyFolder = "./" + GetFileTitlePart(copyPath) + "/";
    const CString projectFolder = "./" + GetFileTitlePart(projectPath) + "/";
    text.Replace(copyFolder, projectFolder);
    return text;
}

bool DiffersFromFile(const CTourProject& project, const CString& projectPath, bool hasFile,
                     CProjectFileServices& services)
{
    const CString folder = projectPath.IsEmpty() ? GetPrivateTempFolder() : GetFolderPart(projectPath);
    const CTempFile copy(GetTempFileNameIn(folder));
    // Only a picture folder that the writer makes goes again.
    const CString pictureFolder = SkinCopyFolder(copy.GetPath());
    std::optional<CTempFolder> pictures;
    // The test has to come before the first save, since afterwards a folder the writer made could
    // not be told from one that was already there.
    if (!FolderExists(pictureFolder))
        pictures.emplace(pictureFolder);

    SaveProject(copy.GetPath(), project, false, false, services);
    const CTempFile emptyProject(WriteResourceToTempFile(IDX_EMPTY_PROJECT, IDX_EMPTY_PROJECT_TYPE));
    // hasFile is tested after the save, so a project without a file still counts as modified when
    // writing it fails.
    if (FilesAreEqual(copy.GetPath(), emptyProject.GetPath()) || !hasFile)
        return false;

    SaveProject(copy.GetPath(), project, false, true, services);
    if (!FileExists(projectPath))
        return true;
    const CString text =
        WithProjectsPictureFolder(CString(ReadWholeFile(copy.GetPath().str())), copy.GetPath(), projectPath);
    return text.str() != ReadWholeFile(projectPath.str());
}

} // namespace

bool IsProjectModified(const CTourProject& project, const CString& projectPath, bool hasFile,
                       CProjectFileServices& services)
{
    // Stays true when an error leaves the callback before the assignment.
    bool modified = true;
    RunReportingFileErrors(EFileKind::Project,
                           [&] { modified = DiffersFromFile(project, projectPath, hasFile, services); });
    return modified;
}
