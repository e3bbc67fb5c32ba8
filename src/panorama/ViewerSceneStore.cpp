/*
 * Looks up scene records by position or image path, builds scenes from them and loads a scene's
 * pixels separately, so a scene from MakeScene still needs LoadImage.
 */
#include "panorama/ViewerSceneStore.h"

#include "panorama/PanoScene.h"
#include "panorama/SceneImageLoader.h"
#include "pictures/OutOfMemoryException.h"

#include <new>

const CNamedList* CViewerSceneStore::GetAt(int index) const
{
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    // Points into the vector, so a later Add or Clear can leave the pointer dangling; the same
    // holds for Find.
    return &m_scenes[static_cast<std::size_t>(index)];
}

const CNamedList* CViewerSceneStore::Find(const CString& imagePath) const
{
    for (const CNamedList& scene : m_scenes) {
        if (scene.name == imagePath) {
            return &scene;
        }
    }
    return nullptr;
}

std::unique_ptr<CPanoScene> CViewerSceneStore::MakeScene(int index) const
{
    const CNamedList* data = GetAt(index);
    return data ? CPanoScene::FromViewData(*data) : nullptr;
}

std::unique_ptr<CPanoScene> CViewerSceneStore::MakeScene(const CString& imagePath) const
{
    const CNamedList* data = Find(imagePath);
    return data ? CPanoScene::FromViewData(*data) : nullptr;
}

bool CViewerSceneStore::LoadImage(CPanoScene& scene)
{
    CDibBuffer pixels = LoadPicturePixels(m_picture, scene.GetImagePath());
    if (pixels.IsEmpty()) {
        return false;
    }
    // Decoding happens before this block, so its exceptions reach the caller unchanged; only a
    // failed allocation while handing over the pixels is translated here.
    try {
        scene.SetImage(std::make_unique<CDibSection>(std::move(pixels), -1));
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryException("Out of memory, Load img from file");
    }
    return true;
}
