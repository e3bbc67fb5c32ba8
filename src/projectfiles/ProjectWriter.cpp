/*
 * Builds the whole project document in memory, one part after another, and writes it to disk in a
 * single step at the end. Each part comes from its own builder, which receives the file's path so
 * that it can store paths relative to it. The skin builder also fills the notices that are
 * returned.
 */
#include "projectfiles/ProjectWriter.h"

#include "projectfiles/MapXml.h"
#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/PublishOptionsXml.h"
#include "projectfiles/SceneXml.h"
#include "projectfiles/SkinPartWriter.h"
#include "projectfiles/TourPathXml.h"
#include "res/ResourceLibrary.h"
#include "tourproject/TourProject.h"
#include "xml/ProjectDoc.h"

CFileNotices SaveProject(const CString& path, const CTourProject& project, bool addToRecent, bool relativeOutput,
                         CProjectFileServices& services)
{
    CFileNotices notices;
    CProjectDoc document;
    CProjectRootType root;
    root.AddSoftware(CSchemaString(LoadResString(IDS_SOFTWARE_NAME)));
    root.AddVersion(CSchemaString(LoadResString(IDS_SOFTWARE_VERSION)));

    // The notices are passed in here because this step can succeed only in part; the true flag
    // asks for the project links that a separate skin file leaves out.
    CSkinType skin = BuildSkinPart(path, services.GetSkinWindow(), project.GetSkinDrawing(), true, notices);
    root.AddSkin(skin);

    CSceneSetType scenes;
    for (int i = 0; i < project.GetSceneCount(); ++i) {
        // The loop index becomes the scene's SID, so it must run over the project's scenes in
        // their own order.
        CSceneType scene = SaveScene(i, project, path);
        scenes.AddScene(scene);
    }
    root.AddSceneSet(scenes);

    CTourPathSetType paths = SaveTourPaths(project.GetPathDrawing(), project.GetKeyframeDrawing(), path);
    root.AddTourPathSet(paths);
    CLinkMapType linkMap = SaveLinkMap(project.GetLinkMapPart(), path);
    root.AddLinkMap(linkMap);
    CMapType map = SaveMap(project.GetMapDrawing(), services.GetMapFilePath(), path);
    root.AddMap(map);
    CPublishOptionType options =
        SavePublishOptions(project.GetProjectSettings(), path, relativeOutput, services.GetPasswordCodec());
    root.AddPublishOption(options);

    // The skin file uses the same root type, so this name is what marks the document as a project.
    document.SetRootElementName("", "VirtualTour");
    document.Save(path.str(), root);
    // Reached only when Save did not throw, so a failed save never enters the list.
    if (addToRecent)
        AddRecentFile(path, services.GetRecentFilesPath());
    return notices;
}
