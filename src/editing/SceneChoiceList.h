#pragma once

#include "base/CString.h"

#include <vector>

class CTourProject;

// Which scenes a scene list offers.
enum class ESceneFilter {
    kAll,
    kPanoramas,  // spherical and cylindrical scenes
    kFlatImages, // flat scenes only
};

// The scenes that a scene dialog's list offers, in project order: each
// entry shows the scene's name and stands for its image path, the scene's
// key, so that two scenes of one name stay apart.
class CSceneChoiceList {
public:
    struct Entry {
        CString name;
        CString imagePath;
    };

    CSceneChoiceList() = default;
    CSceneChoiceList(const CTourProject& project, ESceneFilter filter);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The first entry of the scene with that key; -1 when none is offered.
    int IndexOfKey(const CString& key) const;
    // The key of entry `index`; empty outside the list.
    CString KeyAt(int index) const;
    // The entry a dialog selects for the key when it opens: the key's, the
    // first one for an empty key, none (-1) for a key not offered.
    int InitialSelection(const CString& key) const;

private:
    std::vector<Entry> m_entries;
};
