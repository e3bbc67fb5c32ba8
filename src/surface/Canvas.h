#pragma once

#include "base/CString.h"
#include "base/Point.h"

#include <optional>

class CDesignSurface;

// The editor canvas window as model code sees it: its size and place, its
// surface, focus, repainting, the hover tip, the pointer and the cursor. The
// canvas window implements it; tests replace it. Every point here is in the
// canvas's own pixels: the window converts to and from the screen.
class CCanvas {
public:
    virtual ~CCanvas() = default;

    virtual void SetSurface(CDesignSurface* surface) = 0;
    virtual CDesignSurface* GetSurface() const = 0;

    // The size of the window rectangle.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // The window's top left in its parent's client coordinates.
    virtual CPoint GetPosition() const = 0;
    // The window at (x, y) with that size, a zero or negative x or y giving
    // 0, repainted.
    virtual void MoveTo(int x, int y, int width, int height) = 0;
    // A new width (height), the top left kept, repainted.
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    // Asks the window that scrolls this canvas, if any, to bring it into view
    // again after a change of its size.
    virtual void ScrollIntoView() = 0;

    // Repaints the whole canvas.
    virtual void Invalidate() = 0;
    virtual void SetFocus() = 0;

    // The tip is shown once the pointer has rested for 500 ms, at (x, y),
    // until the next repaint.
    virtual void ShowTip(const CString& text, int x, int y) = 0;
    virtual void KillTip() = 0;

    // The pointer, in canvas pixels; none when it cannot be known.
    virtual std::optional<CPoint> GetPointerPosition() const = 0;
    // Shows cursor resource `cursorId` over the canvas for the current
    // pointer position.
    virtual void SetCursor(int cursorId) = 0;
};
