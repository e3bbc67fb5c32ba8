#pragma once

#include "base/CString.h"
#include "editing/SceneChoiceList.h"

class CTourProject;

// The state of the scene dialog: the scenes offered (panoramas only, when
// asked) and the selected one. It opens on the scene of the key, or on the
// first for an empty key; a key that is not offered selects nothing.
class CScenePickChoice {
public:
    CScenePickChoice(const CString& key, bool panoramasOnly, const CTourProject& project);

    const CSceneChoiceList& GetScenes() const { return m_scenes; }
    int GetSelection() const { return m_selection; }
    void Select(int index) { m_selection = index >= 0 && index < m_scenes.GetCount() ? index : -1; }
    // The image path of the selected scene; empty without a selection.
    CString GetSelectedScene() const { return m_scenes.KeyAt(m_selection); }
    // The key after OK: the selected scene's, else the key as it came.
    CString Result() const { return m_selection >= 0 ? GetSelectedScene() : m_key; }

private:
    CString m_key;
    CSceneChoiceList m_scenes;
    int m_selection;
};
