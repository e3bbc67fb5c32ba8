#pragma once

#include "base/CString.h"
#include "pictures/Picture.h"
#include "services/NamedList.h"

#include <memory>
#include <vector>

class CPanoScene;

// The scenes of the tour path a viewer plays: copies of their scene view
// data, in order, from which the viewer makes the scene it switches to.
class CViewerSceneStore {
public:
    void Add(const CNamedList& scene) { m_scenes.push_back(scene); }
    void Clear() { m_scenes.clear(); }
    int GetCount() const { return static_cast<int>(m_scenes.size()); }
    bool IsEmpty() const { return m_scenes.empty(); }

    // The record at `index`; null when the index is negative or not below
    // the count.
    const CNamedList* GetAt(int index) const;
    // The first record of that image path; null when none has it.
    const CNamedList* Find(const CString& imagePath) const;

    // A scene made from the record at `index` or of that image path (through
    // CPanoScene::FromViewData); null when there is no such record.
    std::unique_ptr<CPanoScene> MakeScene(int index) const;
    std::unique_ptr<CPanoScene> MakeScene(const CString& imagePath) const;

    // Decodes the scene's picture into its image buffer through the store's
    // picture, before the viewer switches to the scene. False when the file
    // exists but cannot be read. Throws the picture exceptions, and
    // OutOfMemoryException "Out of memory, Load img from file" when the
    // buffer's holder cannot be made; the scene is then left without pixels.
    bool LoadImage(CPanoScene& scene);

private:
    std::vector<CNamedList> m_scenes;
    CPicture m_picture;
};
