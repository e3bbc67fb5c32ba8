/*
 * Opens a project file in two phases: the loaders first fill a CStagedProject, then ReplaceProject
 * moves its contents into the open project. An exception during reading ends the call before the
 * replacement starts, and the staged objects are freed with their owner. The recent-files entry
 * and the notices follow only after the replacement.
 */
#include "projectfiles/ProjectReader.h"

#include "pictures/PictureShare.h"
#include "projectfiles/MapXml.h"
#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/PublishOptionsXml.h"
#include "projectfiles/SceneXml.h"
#include "projectfiles/SkinPartReader.h"
#include "projectfiles/SkinPathResolvers.h"
#include "projectfiles/TourPathXml.h"
#include "services/FileUtilities.h"
#include "skin/SkinNumbering.h"
#include "tourobjects/HotspotNumbering.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourproject/ProjectSettings.h"
#include "tourproject/SceneRecord.h"
#include "tourproject/TourProject.h"
#include "xml/ProjectDoc.h"

namespace {

// Everything a project file holds, read and not yet in the project.
struct CStagedProject {
    CStagedSkin skin;
    std::vector<std::unique_ptr<CSceneRecord>> scenes;
    CStagedTimeline timeline;
    std::vector<std::unique_ptr<CDrawObject>> linkMap;
    CStagedMap map;
    CProjectSettings settings;
    // False does not stop the opening; it ends up as a notice for the user.
    bool passwordsRead = true;
};

// Has to run before the loaders, because objects take their numbers while they are being read. A
// new numbered kind needs its reset here, or its count would carry on from the project before.
void ResetAllNumbering()
{
    ResetButtonNumbering();
    ResetImageSetNumbering();
    ResetLabelNumbering();
    ResetTextLinkNumbering();
    ResetMapImageHotspotNumbering();
    ResetMapTourHotspotNumbering();
    ResetMapSoundHotspotNumbering();
    ResetMapUrlHotspotNumbering();
    ResetCompassHotspotNumbering();
    ResetSceneImageHotspotNumbering();
    ResetSceneTourHotspotNumbering();
    ResetSceneSoundHotspotNumbering();
    ResetSceneUrlHotspotNumbering();
}

template <class Object>
void Refill(CDrawing& drawing, std::vector<std::unique_ptr<Object>>& objects)
{
    // Moving leaves null pointers in the vector, which the clear below drops.
    for (auto& object : objects)
        drawing.Add(std::move(object));
    objects.clear();
}

// Nothing here reads the file any more, so nothing fails half way.
void ReplaceProject(CStagedProject& staged, CTourProject& project, CProjectFileServices& services,
                    const CSkinPathResolver& resolve)
{
    ReplaceSkin(staged.skin, services.GetSkinWindow(), project.GetSkinDrawing(), resolve, services);
    // Must precede the removals below, while the objects the pages still refer to exist.
    services.ReleaseProjectObjects();

    project.RemoveAllScenes();
    for (auto& scene : staged.scenes)
        project.AddScene(std::move(scene));

    CDrawing& keyframes = project.GetKeyframeDrawing();
    keyframes.RemoveAll();
    // Stands between emptying the drawing and adding the keyframes, as the time cursor has to be
    // its first object.
    services.ResetTimeline(keyframes);
    CDrawing& paths = project.GetPathDrawing();
    paths.RemoveAll();
    // Counted before Refill, which leaves the vector empty and would make this 0.
    const int rows = static_cast<int>(staged.timeline.tracks.size());
    Refill(paths, staged.timeline.tracks);
    // The pointer is still good after Refill: moving a unique_ptr passes on ownership and leaves
    // the track at its address.
    services.SetSpecialPath(staged.timeline.specialPath);
    services.EnsureTimelineRows(rows);
    for (auto& frame : staged.timeline.keyframes) {
        // Read before the move, after which frame is null.
        const int x = frame->GetX();
        keyframes.Add(std::move(frame));
        services.EnsureTimelineWidth(x);
    }
    staged.timeline.keyframes.clear();
    services.ActivatePathSelectTool();

    project.GetLinkMapPart().RemoveAll();
    Refill(project.GetLinkMapPart(), staged.linkMap);

    project.GetMapDrawing().RemoveAll();
    Refill(project.GetMapDrawing(), staged.map.objects);
    services.LoadMapImage(staged.map.imagePath);

    project.GetProjectSettings() = staged.settings;
    services.RefreshSceneList();
}

} // namespace

CFileNotices OpenProject(const CString& path, CTourProject& project, bool addToRecent, CProjectFileServices& services)
{
    // Comes first so that the objects staged below are numbered from the start.
    ResetAllNumbering();

    CProjectDoc document;
    CProjectRootType root(document.Load(path.str()));
    CStagedProject staged;
    staged.skin = LoadProjectSkin(root.GetSkin(), path);
    // Each distinct hotspot picture is decoded once for the whole file.
    CPictureShare pictures;
    staged.scenes = LoadProjectScenes(root.GetSceneSet(), path, project, pictures);
    staged.timeline = LoadProjectTourPaths(root.GetTourPathSet(), path, services.GetTimelineWidth(), project);
    staged.linkMap = LoadProjectLinkMap(root.GetLinkMap(), path);
    staged.map = LoadProjectMap(root.GetMap(), path, project, pictures);
    staged.passwordsRead =
        LoadProjectPublishOptions(root.GetPublishOption(), path, staged.settings, services.GetPasswordCodec());

    ReplaceProject(staged, project, services, AbsolutePathResolver(path));
    // Reached only when reading and replacing have finished, so a file that fails to load is not
    // added to the list.
    if (addToRecent)
        AddRecentFile(path, services.GetRecentFilesPath());

    CFileNotices notices;
    // The staged flag and map path can still be read here, since ReplaceProject moves the map's
    // objects out but only passes its path on.
    notices.passwordUnreadable = !staged.passwordsRead;
    // The map keeps a picture it cannot show, so that the next save keeps
    // it too; the author is told once.
    if (!staged.map.imagePath.IsEmpty() && !FileExists(staged.map.imagePath))
        notices.missingMapPicture = staged.map.imagePath;
    return notices;
}
