#include "project/SkinPathResolvers.h"

#include "project/SkinImageCopier.h"
#include "shell/core/PathUtilities.h"
#include "shell/core/PlaceholderText.h"

CSkinPathResolver AbsolutePathResolver(const CString& filePath)
{
    return [filePath](const CString& stored, CSkinPathRole) { return MakeAbsolutePath(filePath, stored); };
}

CSkinPathResolver CopyingPathResolver(const CString& filePath, const CString& copyFolder, CFileNotices& notices)
{
    return [filePath, copyFolder, &notices](const CString& stored, CSkinPathRole role) {
        CString path = MakeAbsolutePath(filePath, stored);
        if (role != CSkinPathRole::kPicture || copyFolder.IsEmpty() || path.IsEmpty() || IsNoFilePlaceholder(path)) {
            return path;
        }
        return CopyImageNoting(path, copyFolder, notices);
    };
}
