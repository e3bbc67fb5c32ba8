/*
 * Joins the skin's copy folder and the fixed preview name; an empty path stops early, before a
 * folder is derived from it.
 */
#include "editing/SkinPreviewPath.h"

#include "projectfiles/SkinCopyFolder.h"
#include "projectfiles/SkinFile.h"
#include "services/PathUtilities.h"

CString SkinPreviewPath(const CString& skinPath)
{
    if (skinPath.IsEmpty())
        return {};
    return JoinPath(SkinCopyFolder(skinPath), kSkinPreviewName);
}
