#pragma once

#include "base/CString.h"
#include "projectfiles/RecentFiles.h"

class CDrawing;
class CPasswordCodec;
class CPathTrack;
class CWindowElement;
struct CSkinElementFlags;

// What the project and skin files need of the application and its pages.
// The application implements it over its pages; tests replace it. The
// readers never call the page operations while they read: a file is read
// whole into staging first, and only then is the current state replaced,
// through the operations below in the order listed.
class CProjectFileServices {
public:
    virtual ~CProjectFileServices() = default;

    // The skin page's window element, written first in every skin.
    virtual CWindowElement& GetSkinWindow() = 0;
    // The map page's picture; empty when it has none.
    virtual CString GetMapFilePath() const = 0;
    // The width of the tour-path timeline, which every track read spans.
    virtual int GetTimelineWidth() const = 0;
    // Protects and unprotects the stored passwords.
    virtual CPasswordCodec& GetPasswordCodec() = 0;
    // Where the recent-files list lives.
    virtual CString GetRecentFilesPath() const { return GetConfigXmlPath(); }

    // Replacing the skin: the skin designer lets go of its selection before
    // the old elements are deleted, and afterwards the application's
    // single-instance flags become those of the skin read.
    virtual void ClearSkinSelection() = 0;
    virtual void SetSkinElementFlags(const CSkinElementFlags& flags) = 0;

    // Replacing the rest of the project. First every other design surface
    // (timeline, path-name column, link map, map, hotspot page) lets go of
    // its selection, the scene list panes of the scene view, tour-path and
    // hotspot pages are emptied and the hotspot page shows no drawing, so
    // that nothing refers to the objects about to be deleted.
    virtual void ReleaseProjectObjects() = 0;
    // The keyframe drawing has been emptied: the tour-path page puts a new
    // time cursor into it (its first object) and resets its time ruler.
    virtual void ResetTimeline(CDrawing& keyframes) = 0;
    // The track named as the slide-show path, or null when the file has
    // none.
    virtual void SetSpecialPath(CPathTrack* track) = 0;
    // The timeline holds this many rows of tracks.
    virtual void EnsureTimelineRows(int rows) = 0;
    // Widens the timeline when x comes near its end; once per keyframe.
    virtual void EnsureTimelineWidth(int x) = 0;
    // The tour-path page selects its automatic path.
    virtual void ActivatePathSelectTool() = 0;
    // The map page loads its picture (an empty path: none).
    virtual void LoadMapImage(const CString& path) = 0;
    // The scene list page rebuilds its list from the project's scenes.
    virtual void RefreshSceneList() = 0;
};
