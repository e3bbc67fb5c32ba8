/*
 * Builds the callbacks that turn stored paths into usable ones while a skin is read. Both resolve
 * against the file first; the copying one then passes pictures to CopyImageNoting.
 */
#include "projectfiles/SkinPathResolvers.h"

#include "projectfiles/SkinImageCopier.h"
#include "services/PathUtilities.h"
#include "services/PlaceholderText.h"

CSkinPathResolver AbsolutePathResolver(const CString& filePath)
{
    return [filePath](const CString& stored, CSkinPathRole) { return MakeAbsolutePath(filePath, stored); };
}

CSkinPathResolver CopyingPathResolver(const CString& filePath, const CString& copyFolder, CFileNotices& notices)
{
    // The strings are captured by value but notices by reference, so notices must outlive the
    // returned resolver.
    return [filePath, copyFolder, &notices](const CString& stored, CSkinPathRole role) {
        CString path = MakeAbsolutePath(filePath, stored);
        if (role != CSkinPathRole::kPicture || copyFolder.IsEmpty() || path.IsEmpty() || IsNoFilePlaceholder(path)) {
            return path;
        }
        return CopyImageNoting(path, copyFolder, notices);
    };
}
