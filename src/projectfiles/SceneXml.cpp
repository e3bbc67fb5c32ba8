/*
 * Converts scenes between the project's records and the Scene elements of the project file. Saving
 * takes one scene by index and writes its fields, then its hotspots; loading walks a whole set and
 * builds a new record for each scene, with hotspots made by ReadHotspotEntry. Image and sound
 * paths are relative in the file and absolute in the records. Loading changes no scene of the
 * owner, since the records are handed back to the caller to be put in place.
 */
#include "projectfiles/SceneXml.h"

#include "projectfiles/DescriptionText.h"
#include "projectfiles/ReadHotspot.h"
#include "projectfiles/StoredPath.h"
#include "services/MessageBoxes.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourproject/SceneRecord.h"
#include "tourproject/TourProject.h"

#include <new>
#include <stdexcept>

namespace {

CSceneHotspotType SaveHotspots(const CDrawing& hotspots, const CString& projectPath)
{
    CSceneHotspotType list;
    for (int i = 0; i < hotspots.GetCount(); ++i) {
        // The drawing holds general elements, so one that is not a hotspot is skipped, and the
        // list can be shorter than the drawing's count.
        if (const auto* hotspot = dynamic_cast<const CHotspot*>(hotspots.GetAt(i))) {
            CSceneHotspotElementType element = hotspot->SaveSceneXml(projectPath);
            list.AddSceneHotspotElement(element);
        }
    }
    return list;
}

// The description with CR LF line breaks; when the memory for that cannot
// be had the user is told and the description stays empty.
CString ReadDescription(const CSchemaString& stored)
{
    try {
        // Only this conversion is guarded. The caller fetches the stored value before the call, so
        // a missing description element still throws to the reader.
        return WithCrLfLineBreaks(stored.ToCString());
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryMessage();
        return CString();
    }
}

// Fills a record that nothing else refers to yet; if a child is missing, the exception destroys it
// together with the hotspots read so far. The limits and initial angles are taken as they stand in
// the file, without a check that they agree.
std::unique_ptr<CSceneRecord> LoadScene(const CSceneType& scene, const CString& projectPath, const CTourProject& owner,
                                        CPictureShare& pictures)
{
    auto record = std::make_unique<CSceneRecord>();
    record->imagePath = AbsoluteValue(projectPath, scene.GetFilePath());
    record->sceneName = scene.GetSceneName();
    record->loadingMode = FromFileValue<ELoadingMode>(scene.GetLoadingMode());
    record->imageType = FromFileValue<EProjectionKind>(scene.GetImageType());
    record->initialFov = scene.GetInitialFov();
    record->maxFov = scene.GetMaxFov();
    record->minFov = scene.GetMinFov();
    record->initialPan = scene.GetInitialPan();
    record->maxPan = scene.GetMaxPan();
    record->minPan = scene.GetMinPan();
    record->initialTilt = scene.GetInitialTilt();
    record->maxTilt = scene.GetMaxTilt();
    record->minTilt = scene.GetMinTilt();

    CSceneHotspotType hotspots = scene.GetSceneHotspot();
    // Hotspots take their numbers while they are read, so file order decides the numbering and
    // must be kept here.
    for (const CSceneHotspotElementType& entry : hotspots.EachSceneHotspotElement()) {
        std::unique_ptr<CHotspot> hotspot =
            ReadHotspotEntry<CSceneImageHotspot, CSceneSoundHotspot, CSceneUrlHotspot, CSceneTourHotspot>(
                entry, projectPath, owner);
        // An entry that holds none of the four kinds gives null and adds nothing to the scene.
        if (hotspot) {
            // Must come before Add, which takes over the pointer and leaves this one empty.
            hotspot->ReloadResourcesFrom(pictures);
            record->hotspots.Add(std::move(hotspot));
        }
    }
    record->soundPath = AbsoluteValue(projectPath, scene.GetSceneSound());
    record->description = ReadDescription(scene.GetSceneDescription());
    return record;
}

} // namespace

CSceneType SaveScene(int index, const CTourProject& scenes, const CString& projectPath)
{
    const CSceneRecord* found = scenes.GetSceneAt(index);
    // Turns a null answer into an exception, so a bad index ends the save instead of writing an
    // empty scene.
    if (!found)
        throw std::out_of_range("No scene at that index");
    const CSceneRecord& record = *found;
    CSceneType scene;
    // SID is the scene's position at the time of saving. Loading does not read it; the order of
    // the elements alone decides the order of the scenes.
    scene.AddSID(CSchemaInt(index));
    scene.AddFilePath(RelativeValue(projectPath, record.imagePath));
    scene.AddSceneName(CSchemaString(record.sceneName));
    scene.AddImageType(CSchemaInt(FileValue(record.imageType)));
    scene.AddInitialFov(CSchemaFloat(record.initialFov));
    scene.AddInitialPan(CSchemaFloat(record.initialPan));
    scene.AddInitialTilt(CSchemaFloat(record.initialTilt));
    scene.AddLoadingMode(CSchemaInt(FileValue(record.loadingMode)));
    scene.AddMaxFov(CSchemaFloat(record.maxFov));
    scene.AddMaxPan(CSchemaFloat(record.maxPan));
    scene.AddMaxTilt(CSchemaFloat(record.maxTilt));
    scene.AddMinFov(CSchemaFloat(record.minFov));
    scene.AddMinPan(CSchemaFloat(record.minPan));
    scene.AddMinTilt(CSchemaFloat(record.minTilt));
    scene.AddSceneDescription(CSchemaString(record.description));
    scene.AddSceneSound(RelativeValue(projectPath, record.soundPath));
    CSceneHotspotType hotspots = SaveHotspots(record.hotspots, projectPath);
    scene.AddSceneHotspot(hotspots);
    return scene;
}

std::vector<std::unique_ptr<CSceneRecord>> LoadProjectScenes(const CSceneSetType& sceneSet, const CString& projectPath,
                                                             const CTourProject& owner, CPictureShare& pictures)
{
    std::vector<std::unique_ptr<CSceneRecord>> scenes;
    for (const CSceneType& scene : sceneSet.EachScene()) {
        // One scene that throws abandons the whole set, so the caller gets either every scene or
        // none.
        scenes.push_back(LoadScene(scene, projectPath, owner, pictures));
    }
    return scenes;
}
