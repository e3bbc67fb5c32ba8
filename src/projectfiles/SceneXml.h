#pragma once

#include "base/CString.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <vector>

class CPictureShare;
class CSceneRecord;
class CTourProject;

// The Scene element of the index-th scene of the project: SID, the record's
// fields with its image and sound relative to `projectPath`, then
// SceneHotspot with one entry per hotspot of its drawing, in drawing order.
CSceneType SaveScene(int index, const CTourProject& scenes, const CString& projectPath);

// Every Scene of the set as a new record, in file order, with its hotspots
// (numbered as they are read, of the project `owner` that the records will
// join) and its paths made absolute against `projectPath`; the hotspots'
// pictures come from `pictures`. A missing child throws the binding's
// exception.
std::vector<std::unique_ptr<CSceneRecord>> LoadProjectScenes(const CSceneSetType& sceneSet, const CString& projectPath,
                                                             const CTourProject& owner, CPictureShare& pictures);
