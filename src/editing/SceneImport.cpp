/*
 * Turns picture files into project scenes one path at a time. Each path passes the duplicate,
 * loading and size checks before a record is built, handed to the project, given its default view
 * and announced to the other pages. A rejected path doesn't stop the rest.
 */
#include "editing/SceneImport.h"

#include "editing/InspectorStringIds.h"
#include "editing/SceneKindDefaults.h"
#include "editing/SceneListStringIds.h"
#include "editing/ScenePageServices.h"
#include "pictures/DisplayPicture.h"
#include "services/FolderServices.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "tourproject/TourProject.h"

#include <memory>

std::vector<CString> ImportScenePictures(CTourProject& project, const std::vector<CString>& paths, EProjectionKind kind,
                                         CFolderServices& folders, CScenePageServices& pages)
{
    std::vector<CString> added;
    for (const CString& path : paths) {
        folders.SetImageFolder(path);
        // Checked before decoding; since scenes are added within this loop, a path listed twice is
        // also caught here.
        if (project.HasScene(path)) {
            continue;
        }
        CDisplayPicture picture;
        if (!picture.LoadFromFile(path)) {
            ShowMessageBox(IDS_PICTURE_ERROR_CAPTION, IDS_PICTURE_ERROR_TEXT, mb::ICONERROR);
            continue;
        }
        // A picture of exactly 8000 by 4000 passes.
        if (picture.GetWidth() > kMaxScenePictureWidth || picture.GetHeight() > kMaxScenePictureHeight) {
            ShowMessageBox(IDS_PICTURE_TOO_LARGE_CAPTION, IDS_PICTURE_TOO_LARGE_TEXT, mb::ICONERROR);
            continue;
        }
        auto record = std::make_unique<CSceneRecord>();
        record->loadingMode = ELoadingMode::Fade;
        record->imagePath = path;
        record->sceneName = GetFileTitlePart(path);
        record->LoadImageInfo(picture);
        // Ownership moves to the project here, so the code below works through the returned
        // pointer.
        CSceneRecord* scene = project.AddScene(std::move(record));
        ApplySceneKind(*scene, kind, CSize(picture.GetWidth(), picture.GetHeight()), pages.GetSceneViewGeometry());
        pages.AddLinkMapNode(path);
        added.push_back(path);
    }
    return added;
}
