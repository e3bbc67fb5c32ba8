#pragma once

#include "base/Point.h"
#include "base/Size.h"

#include <optional>

// The canvas window's rules for the left button and the mouse moves, kept
// apart from the window: the press point and the button-down flag, the pull
// back of the pointer while it is dragged past the right or bottom edge, and
// when a move is also a drag step.
class CCanvasMouse {
public:
    // What the window does with one mouse move.
    struct Move {
        // Past the right or bottom edge: the pointer goes back to this client
        // point (one pixel toward the window per move) and nothing else
        // happens.
        std::optional<CPoint> pullBack;
        // The surface gets the move (when there is no pull-back)...
        bool mouseMove = false;
        // ...and then a drag step.
        bool drag = false;
    };

    void Press(CPoint point);
    void Release();
    bool IsButtonDown() const { return m_buttonDown; }
    // (-1, -1) between presses.
    CPoint GetPressPoint() const { return m_press; }

    // A move to a client point of a window of that size; `leftButton` tells
    // whether the event carries the left button. A point left of or above
    // the window passes on unchanged.
    Move OnMove(CPoint point, CSize window, bool leftButton) const;

private:
    CPoint m_press{-1, -1};
    bool m_buttonDown = false;
};
