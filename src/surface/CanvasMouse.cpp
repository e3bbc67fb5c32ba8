/*
 * Turns presses, releases and moves into a decision that the window carries out: a pull-back, or a
 * move with an optional drag step.
 */
#include "surface/CanvasMouse.h"

void CCanvasMouse::Press(CPoint point)
{
    m_buttonDown = true;
    m_press = point;
}

void CCanvasMouse::Release()
{
    m_buttonDown = false;
    m_press = CPoint(-1, -1);
}

CCanvasMouse::Move CCanvasMouse::OnMove(CPoint point, CSize window, bool leftButton) const
{
    Move move;
    CPoint back = point;
    // With a width of 200, x = 205 gives 204, while x = 200 passes on.
    if (point.x > window.cx) {
        --back.x;
    }
    if (point.y > window.cy) {
        --back.y;
    }
    if (back != point) {
        move.pullBack = back;
        return move;
    }
    move.mouseMove = true;
    move.drag = leftButton && m_buttonDown && point != m_press;
    return move;
}
