/*
 * Keeps a pane's rows as scene keys and reconciles them with the project on request. Follow and
 * Sort change only the keys; the stale flag is left to the caller.
 */
#include "editing/SceneListItems.h"

#include "tourproject/TourProject.h"

#include <algorithm>

CString CSceneListItems::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_keys[index] : CString();
}

int CSceneListItems::Find(const CString& key) const
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    return found == m_keys.end() ? -1 : static_cast<int>(found - m_keys.begin());
}

void CSceneListItems::Follow(const CTourProject& project)
{
    // Rows B, X, A against scenes A, B, C become B, A here, and the loop below then appends C.
    std::erase_if(m_keys, [&project](const CString& key) { return !project.HasScene(key); });
    for (int i = 0; i < project.GetSceneCount(); ++i) {
        const CString& key = project.GetSceneAt(i)->imagePath;
        // Looking at the growing list keeps a key from being appended twice.
        if (Find(key) == -1) {
            m_keys.push_back(key);
        }
    }
}

void CSceneListItems::Sort(ESort mode, const CTourProject& project)
{
    if (mode == ESort::Kind) {
        // Kinds are looked up in the project by key; scenes of one kind keep their previous
        // relative order.
        std::stable_sort(m_keys.begin(), m_keys.end(), [&project](const CString& a, const CString& b) {
            return project.GetSceneKind(a) < project.GetSceneKind(b);
        });
    } else {
        std::stable_sort(m_keys.begin(), m_keys.end());
    }
}
