#pragma once

#include "base/CString.h"

class CSceneRecord;
class CTourProject;

// The scene that the scene view page edits, named by its image path and
// looked up afresh each time: the page never holds a record, which the
// scene list page may have destroyed meanwhile, and never writes into
// whichever scene a list has selected by then. While the page fills its
// controls from the scene it is refreshing, and its change handlers must
// not write the half-filled controls back.
class CSceneViewTarget {
public:
    // Marks the page as refreshing while it lives.
    class CRefreshScope {
    public:
        explicit CRefreshScope(CSceneViewTarget& target) : m_target(target) { m_target.m_refreshing = true; }
        ~CRefreshScope() { m_target.m_refreshing = false; }
        CRefreshScope(const CRefreshScope&) = delete;
        CRefreshScope& operator=(const CRefreshScope&) = delete;

    private:
        CSceneViewTarget& m_target;
    };

    // The scene becomes the one edited.
    void SetPath(const CString& imagePath) { m_path = imagePath; }
    const CString& GetPath() const { return m_path; }
    // No scene is edited (the project's objects are about to go).
    void Forget() { m_path.Empty(); }
    // The edited scene's record; null when the project has no scene of the
    // path (none is edited, or it was deleted).
    CSceneRecord* Find(CTourProject& project) const;

    bool IsRefreshing() const { return m_refreshing; }

private:
    CString m_path;
    bool m_refreshing = false;
};
