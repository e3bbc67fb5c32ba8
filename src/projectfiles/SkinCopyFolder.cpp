/*
 * Derives the image folder from a file's path and creates it on request.
 */
#include "projectfiles/SkinCopyFolder.h"

#include "base/ShellPath.h"
#include "services/PathUtilities.h"

#include <filesystem>
#include <system_error>

CString SkinCopyFolder(const CString& filePath)
{
    if (filePath.IsEmpty())
        return CString();
    return JoinPath(PathRemoveFileSpec(filePath), GetFileTitlePart(filePath));
}

void CreateSkinCopyFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return;
    std::error_code ignored;
    // Creates the last level only, so the parent must exist; the error code overload reports
    // failure without throwing.
    std::filesystem::create_directory(ToForwardSlashes(folder).str(), ignored);
}
