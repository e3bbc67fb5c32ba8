#pragma once

#include "base/CString.h"
#include "base/Point.h"
#include "base/Size.h"
#include "editing/TimelineMenus.h"

#include <vector>

class CCanvas;
class CDesignSurface;
class CPropertyPanelInterface;

// The states of the tour-path page's path buttons.
struct CTimelineButtonStates {
    bool deletePath = false;      // 1128
    bool newKeyframe = false;     // 1123
    bool deleteKeyframes = false; // 1124
    bool operator==(const CTimelineButtonStates&) const = default;
};

// What the tour-path timeline asks of the page's windows: the time ruler,
// the scroll bars, the time display, the path buttons, the context menus,
// the property inspector with its object list, and the sizes of the visible
// parts of the canvases. The tour-path page implements it; tests use a
// double.
class CTimelineWindows {
public:
    virtual ~CTimelineWindows() = default;

    // The size of the keyframe canvas's visible part (its dialog) and the
    // visible height of the path-name column.
    virtual CSize GetVisibleCanvasSize() const = 0;
    virtual int GetVisiblePathColumnHeight() const = 0;

    // The canvas and the ruler show the timeline from x `horizontal`, the
    // canvas and the path-name column from y `vertical`.
    virtual void ShowScrollOffsets(int horizontal, int vertical) = 0;
    // Scroll bar 1126 (horizontal) or 1129: positions 0 to `maximum`, the
    // thumb at `position`.
    virtual void SetScrollBar(bool horizontal, int maximum, int position, bool enabled) = 0;

    // The time ruler: its width, the indicator's x (and a repaint), whether
    // the indicator is the filled bar of playback, and a repaint.
    virtual void SetRulerWidth(int width) = 0;
    virtual void SetRulerCursor(int x) = 0;
    virtual void SetRulerFilled(bool filled) = 0;
    virtual void InvalidateRuler() = 0;

    // The cursor's time in text 1244.
    virtual void SetCursorTimeText(const CString& text) = 0;
    virtual void EnableButtons(const CTimelineButtonStates& states) = 0;

    // The first submenu of menu `menuId` with the items' states, at a point
    // of the canvas.
    virtual void ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas,
                                 CPoint point) = 0;

    // The property inspector, bound to the surface whose object fills it
    // (its edits go back through that surface); null when there is none.
    virtual CPropertyPanelInterface* BindPropertyPanel(CDesignSurface& surface) = 0;
    // The inspector's object list.
    virtual void ClearObjectList() = 0;
    virtual void AddObjectName(const CString& name) = 0;
    virtual void SelectObjectName(const CString& name) = 0;
};
