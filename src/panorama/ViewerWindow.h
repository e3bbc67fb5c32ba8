#pragma once

class CBitmap;
class CWnd;

// What the panorama viewer needs of its child window. The window forwards
// its input, timer, focus and destroy events to the viewer and shows the
// frames the viewer presents; everything else is the viewer's.
class CViewerWindow {
public:
    virtual ~CViewerWindow() = default;

    // The window as the window layer knows it (message-box owner, focus);
    // null for a window without one (a test's).
    virtual CWnd* GetWnd() = 0;

    // Shows `frame` now, before returning, and keeps it for later repaints.
    // The viewer draws the next frame into the same pixels, so a window that
    // keeps frames must copy them.
    virtual void Present(const CBitmap& frame) = 0;

    // Timer `id` ticks every `milliseconds` into the viewer's OnTimer.
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;

    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual void TakeFocus() = 0;
    virtual void Show(bool show) = 0;

    // Destroys the toolkit window; the viewer's ReleaseWindowResources runs
    // during the call.
    virtual void DestroyViewerWindow() = 0;
};
