/*
 * Puts checks before MakeRelativePath and GetScenePath, so neither is called with an empty file or
 * path or through a null project.
 */
#include "skin/SkinPaths.h"

#include "services/PathUtilities.h"
#include "tourproject/TourProject.h"

CString RelativeToFile(const CString& file, const CString& path)
{
    if (file.IsEmpty() || path.IsEmpty()) {
        return path;
    }
    return MakeRelativePath(file, path);
}

CString SceneDisplayName(const CTourProject* project, const CString& imagePath)
{
    return project ? project->GetScenePath(imagePath) : CString();
}
