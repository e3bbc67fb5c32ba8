#pragma once

#include "base/CString.h"
#include "base/Rect.h"

#include <memory>
#include <vector>

// Types of the window layer and the records passed to a viewer; shell core
// only names them.
class CWnd;
class CDibSection;
class CNamedList;
class CNavigateCommand;
class CPathCursorListener;
class CPositionListener;

// The built-in panorama viewer as the pages and the application see it. The
// viewer window implements it; the operations are in the viewer's slot
// order, the destructor last.
class CPanoViewerInterface {
public:
    // Creates the viewer's child window in `parent` at `rect`; false when it
    // cannot be made.
    virtual bool Create(CWnd* parent, const CRect& rect) = 0;
    // Destroys the window when it exists.
    virtual void Destroy() = 0;
    // The child window; null before Create.
    virtual CWnd* GetWindow() = 0;
    // Whether the navigation strip is drawn and answers clicks.
    virtual void ShowButtonStrip(bool show) = 0;
    // A second display flag that the owner sets.
    virtual void SetOption(bool option) = 0;
    // The current view in degrees (pixels for a flat picture).
    virtual float GetPanDegrees() = 0;
    virtual float GetTiltDegrees() = 0;
    virtual float GetFovDegrees() = 0;
    // The image path of the scene shown.
    virtual CString GetImagePath() = 0;
    // A copy of the view as a new 24-bit DIB of the view size; null on failure.
    virtual std::unique_ptr<CDibSection> CaptureImage() = 0;
    // The view listener of all three renderers; not owned.
    virtual void SetListener(CPositionListener* listener) = 0;
    virtual void ClearListener() = 0;
    // The tour-path position callback; not owned.
    virtual void SetPathCursor(CPathCursorListener* cursor) = 0;
    virtual void ClearPathCursor() = 0;
    // Loads and shows one scene with its hotspot centres.
    virtual void LoadScene(const CNamedList& scene) = 0;
    // Replaces the viewer's scene store with copies of the scenes of a tour
    // path, in order.
    virtual void SetPathScenes(const std::vector<std::unique_ptr<CNamedList>>& scenes) = 0;
    // Loads a tour path's keyframes into the path player.
    virtual void SetPathKeys(const std::vector<std::unique_ptr<CNavigateCommand>>& keys) = 0;
    // Gives the window the focus, stops dragging and starts playback.
    virtual void Activate() = 0;
    // Starts playing a tour path given as its keyframes.
    virtual void PlayPath(const std::vector<std::unique_ptr<CNavigateCommand>>& keys) = 0;
    virtual ~CPanoViewerInterface() = default;
};
