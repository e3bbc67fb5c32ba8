#pragma once

class CDrawObject;
class CDrawing;
class CPathThumbnailProvider;
class CPropertyPanelInterface;

// What the timeline's tracks, keyframes and time cursor ask of the tour-path
// page that edits them. The page implements it and registers it
// (SetTourPathEditor); tests use a double.
class CTourPathEditor {
public:
    virtual ~CTourPathEditor() = default;

    // The project's frame drawing (keyframes and the time cursor) and path
    // drawing (one track per path, in row order).
    virtual CDrawing* GetFrameDrawing() const = 0;
    virtual CDrawing* GetPathDrawing() const = 0;
    // The page's time cursor, which every scan of the frame drawing skips;
    // null when there is none.
    virtual const CDrawObject* GetTimeCursor() const = 0;

    // Whether the object is selected on the keyframe canvas.
    virtual bool IsFrameSelected(const CDrawObject* object) const = 0;
    // The selected path: the first object selected in the path-name column;
    // null when none is.
    virtual const CDrawObject* GetSelectedPathObject() const = 0;

    // The band of the timeline that is drawn: the first and last visible x.
    virtual int GetVisibleLeft() const = 0;
    virtual int GetVisibleRight() const = 0;
    // The height of the screen, which the time cursor's line reaches at
    // least.
    virtual int GetScreenHeight() const = 0;
    // Widens the timeline when x comes near its end.
    virtual void EnsureTimelineWidth(int x) = 0;
    // The time ruler takes the time cursor's new x and redraws, and the
    // page shows the cursor's time.
    virtual void OnTimeCursorMoved(int x) = 0;
    // A track's name changed through its property rows.
    virtual void OnPathRenamed() = 0;

    // The page's property panel, bound to the keyframe canvas (for
    // keyframes) or to the path-name column (for tracks); null when there is
    // none.
    virtual CPropertyPanelInterface* GetFramePropertyPanel() = 0;
    virtual CPropertyPanelInterface* GetTrackPropertyPanel() = 0;

    // What draws the keyframes' thumbnails; null when there is nothing.
    virtual CPathThumbnailProvider* GetThumbnailProvider() = 0;
};
