#include "skin/SkinPaths.h"

#include "services/PathUtilities.h"
#include "skin/SkinEnvironment.h"
#include "tourproject/TourProject.h"

CString RelativeToFile(const CString& file, const CString& path)
{
    if (file.IsEmpty() || path.IsEmpty()) {
        return path;
    }
    return MakeRelativePath(file, path);
}

CString SceneDisplayName(const CString& imagePath)
{
    const CTourProject* project = GetSkinProject();
    return project ? project->GetSceneNameByPath(imagePath) : CString();
}
