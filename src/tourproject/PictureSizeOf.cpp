/*
 * Looks for a picture's pixel size in the project's scene record, then in a picture already
 * loaded, and reads the file itself last.
 */
#include "tourproject/PictureSizeOf.h"

#include "pictures/DisplayPicture.h"
#include "tourproject/TourProject.h"

CSize PictureSizeOf(const CTourProject* project, const CString& path, const CDisplayPicture* loaded,
                    const CString& loadedPath)
{
    // A scene's answer is final: even 0 x 0 does not lead on to the later sources.
    if (project && project->HasScene(path)) {
        return {project->GetSceneImageWidth(path), project->GetSceneImageHeight(path)};
    }
    if (loaded && !path.IsEmpty() && path == loadedPath && loaded->IsLoaded()) {
        return {loaded->GetWidth(), loaded->GetHeight()};
    }
    CDisplayPicture picture;
    if (!path.IsEmpty()) {
        picture.LoadFromFile(path);
    }
    return {picture.GetWidth(), picture.GetHeight()};
}
