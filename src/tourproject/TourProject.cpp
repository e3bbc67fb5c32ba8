/*
 * Owns the scene list and answers lookups by picture path. FindScene turns a path into an index
 * and RecordAt turns the index into a record, with -1 becoming null, so a lookup needs just one
 * null check at its end. Pixel size queries go through SceneWithImageInfo, which brings the
 * record's cache up to date first. Inserting, removing and swapping change indexes, but a record's
 * address holds until that record is removed.
 */
#include "tourproject/TourProject.h"

#include "pictures/DisplayPicture.h"

#include <utility>

CTourProject::~CTourProject() = default;

CSceneRecord* CTourProject::GetSceneAt(int index)
{
    return RecordAt(index);
}

const CSceneRecord* CTourProject::GetSceneAt(int index) const
{
    return RecordAt(index);
}

CSceneRecord* CTourProject::AddScene(std::unique_ptr<CSceneRecord> scene)
{
    return InsertSceneAt(GetSceneCount(), std::move(scene));
}

CSceneRecord* CTourProject::InsertSceneAt(int index, std::unique_ptr<CSceneRecord> scene)
{
    // An index equal to the count appends, which AddScene relies on. A refused scene is destroyed
    // on return, since the parameter owns it.
    if (!scene || index < 0 || index > GetSceneCount()) {
        return nullptr;
    }
    // Taken before the move, which leaves `scene` null.
    CSceneRecord* record = scene.get();
    m_scenes.insert(m_scenes.begin() + index, std::move(scene));
    return record;
}

void CTourProject::RemoveSceneAt(int index)
{
    if (index >= 0 && index < GetSceneCount()) {
        m_scenes.erase(m_scenes.begin() + index);
    }
}

void CTourProject::SwapScenes(int first, int second)
{
    if (RecordAt(first) && RecordAt(second)) {
        std::swap(m_scenes[first], m_scenes[second]);
    }
}

// Insertion does not check for duplicate paths; the later of two equal ones can be reached by
// index only.
int CTourProject::FindScene(const CString& key) const
{
    for (int i = 0; i < GetSceneCount(); ++i) {
        if (m_scenes[i]->imagePath == key) {
            return i;
        }
    }
    return -1;
}

CString CTourProject::GetScenePath(const CString& key) const
{
    const CSceneRecord* scene = FindSceneRecord(key);
    return scene ? scene->sceneName : CString();
}

std::optional<EProjectionKind> CTourProject::GetSceneKind(const CString& key) const
{
    const CSceneRecord* scene = FindSceneRecord(key);
    return scene ? std::optional(scene->imageType) : std::nullopt;
}

bool CTourProject::IsSceneDrawing(const CDrawing* drawing) const
{
    for (const auto& scene : m_scenes) {
        // Compared by address, so a drawing with equal contents elsewhere does not count.
        if (&scene->hotspots == drawing) {
            return true;
        }
    }
    return false;
}

CSceneRecord* CTourProject::SceneWithImageInfo(const CString& key) const
{
    CSceneRecord* scene = RecordAt(FindScene(key));
    // False means either that the file cannot be opened or that nothing was loaded yet. Both lead
    // to a load, so a missing file is tried again at each query and its size falls back to 0 x 0.
    if (scene && !scene->RefreshFileSize()) {
        CDisplayPicture picture;
        picture.LoadFromFile(key);
        scene->LoadImageInfo(picture);
    }
    return scene;
}

int CTourProject::GetSceneImageWidth(const CString& key) const
{
    const CSceneRecord* scene = SceneWithImageInfo(key);
    return scene ? scene->GetImageWidth() : 0;
}

int CTourProject::GetSceneImageHeight(const CString& key) const
{
    const CSceneRecord* scene = SceneWithImageInfo(key);
    return scene ? scene->GetImageHeight() : 0;
}
