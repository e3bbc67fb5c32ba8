#pragma once

#include "base/CString.h"

#include <vector>

class CTourProject;

// The rows of a scene list pane: the project's scenes by image path (the
// scene's key), in the pane's own order, and whether the project's scene
// array has changed since the rows last followed it. Holding keys and not
// records, the rows never reach a record that the scene list page destroyed
// while the pane was out of step; every record is looked up afresh.
class CSceneListItems {
public:
    // The sort modes of the two sort buttons.
    enum class ESort { Kind = 0, Path = 1 };

    int GetCount() const { return static_cast<int>(m_keys.size()); }
    // Empty outside the rows.
    CString GetAt(int index) const;
    // The first row with that image path; -1 when none has it.
    int Find(const CString& key) const;
    const std::vector<CString>& GetKeys() const { return m_keys; }

    // Empties the rows (the stale flag stays).
    void Clear() { m_keys.clear(); }
    bool IsStale() const { return m_stale; }
    void SetStale(bool stale) { m_stale = stale; }

    // Drops the rows whose scene the project no longer has and appends, in
    // the order of the scene array, every scene not listed yet: new scenes
    // come last and the others keep their order.
    void Follow(const CTourProject& project);

    // A stable sort: by projection kind, or by image path compared by
    // character code (an upper-case letter before every lower-case one).
    void Sort(ESort mode, const CTourProject& project);

private:
    std::vector<CString> m_keys;
    bool m_stale = false;
};
