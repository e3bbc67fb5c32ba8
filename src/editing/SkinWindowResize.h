#pragma once

#include "base/Point.h"
#include "base/Rect.h"

// Dragging the tour window's right edge, bottom edge or corner on the skin
// canvas: a press outside the window starts it, and the first move decides
// which of the three is dragged until the release (or the loss of focus).
// Points and the window's rectangle are in the canvas's client
// coordinates.
class CSkinWindowResize {
public:
    // What one move does.
    struct Move {
        // The button is held and the window is not locked: after the steps
        // the canvas fits its scrolling and the selection is reset.
        bool active = false;
        bool widthStep = false;
        bool heightStep = false;
        // From the point of the last move (or of the press).
        int dx = 0;
        int dy = 0;
    };

    void Press(CPoint point);
    void Release();
    bool IsPressed() const { return m_pressed; }

    // Remembers the point in every case.
    Move OnMove(CPoint point, const CRect& window, bool locked);

private:
    bool m_pressed = false;
    bool m_heightDrag = false;
    bool m_widthDrag = false;
    bool m_cornerDrag = false;
    CPoint m_last;
};

// The cursor over the canvas at a screen point, for the window's and the
// canvas's screen rectangles: the corner cursor right of and below the
// window, else the horizontal one right of it, else the vertical one below
// it; 0 (the default cursor) elsewhere, over the canvas's scroll bars
// (`scrollBar` pixels wide) and while the window is locked.
int SkinCanvasCursor(CPoint point, const CRect& window, const CRect& canvas, int scrollBar, bool locked);
