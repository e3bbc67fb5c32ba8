/*
 * Builds a filtered copy of the project's scene names and image paths, then answers lookups
 * between list positions and keys. After filtering, an entry's index need not equal the scene's
 * index in the project, so callers translate through the key. The copy doesn't follow later
 * project changes.
 */
#include "editing/SceneChoiceList.h"

#include "tourproject/TourProject.h"

namespace {

bool Offers(ESceneFilter filter, EProjectionKind imageType)
{
    switch (filter) {
    case ESceneFilter::kPanoramas: return imageType != EProjectionKind::Flat;
    case ESceneFilter::kFlatImages: return imageType == EProjectionKind::Flat;
    default: return true;
    }
}

} // namespace

CSceneChoiceList::CSceneChoiceList(const CTourProject& project, ESceneFilter filter)
{
    for (int i = 0; i < project.GetSceneCount(); ++i) {
        const CSceneRecord* scene = project.GetSceneAt(i);
        if (Offers(filter, scene->imageType)) {
            m_entries.push_back({scene->sceneName, scene->imagePath});
        }
    }
}

int CSceneChoiceList::IndexOfKey(const CString& key) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_entries[i].imagePath == key) {
            return i;
        }
    }
    return -1;
}

CString CSceneChoiceList::KeyAt(int index) const
{
    if (index < 0 || index >= GetCount()) {
        return {};
    }
    return m_entries[index].imagePath;
}

int CSceneChoiceList::InitialSelection(const CString& key) const
{
    // An empty key picks entry 0, or -1 in an empty list, while an unknown key falls through to
    // -1.
    if (key.IsEmpty()) {
        return GetCount() > 0 ? 0 : -1;
    }
    return IndexOfKey(key);
}
