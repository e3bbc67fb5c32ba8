/*
 * Turns pointer positions into edge steps for the tour window and picks the matching cursor. Press
 * clears the previous choice, OnMove chooses one kind of drag and keeps to it, and Release ends
 * it.
 */
#include "editing/SkinWindowResize.h"

#include "surface/CursorIds.h"

void CSkinWindowResize::Press(CPoint point)
{
    m_pressed = true;
    m_heightDrag = false;
    m_widthDrag = false;
    m_cornerDrag = false;
    m_last = point;
}

void CSkinWindowResize::Release()
{
    m_pressed = false;
    m_heightDrag = false;
    m_widthDrag = false;
    m_cornerDrag = false;
}

CSkinWindowResize::Move CSkinWindowResize::OnMove(CPoint point, const CRect& window, bool locked)
{
    Move move;
    if (m_pressed && !locked) {
        move.active = true;
        move.dx = point.x - m_last.x;
        move.dy = point.y - m_last.y;
        const bool right = point.x > window.right;
        const bool below = point.y > window.bottom;
        // For a window ending at 300, 200, a move to 310, 100 starts a width drag; a later move to
        // 310, 250 stays one, as the set flag shuts out the other two branches. A point exactly
        // level with the bottom edge starts nothing, and the choice waits for a later move.
        if (((point.y < window.bottom && right) || m_widthDrag) && !m_heightDrag && !m_cornerDrag) {
            m_widthDrag = true;
            move.widthStep = true;
        }
        if (((below && point.x < window.right) || m_heightDrag) && !m_widthDrag && !m_cornerDrag) {
            m_heightDrag = true;
            move.heightStep = true;
        }
        if (((below && right) || m_cornerDrag) && !m_widthDrag && !m_heightDrag) {
            m_cornerDrag = true;
            move.widthStep = true;
            move.heightStep = true;
        }
    }
    // Updated even while locked or not pressed, so that dx and dy cover just one move.
    m_last = point;
    return move;
}

int SkinCanvasCursor(CPoint point, const CRect& window, const CRect& canvas, int scrollBar, bool locked)
{
    if (locked)
        return 0;
    const bool xTest = point.x < canvas.right - scrollBar;
    const bool yTest = point.y < canvas.bottom - scrollBar;
    const bool right = point.x > window.right;
    const bool below = point.y > window.bottom;
    // The corner is tested first, since both later tests hold there too.
    if (right && below && xTest && yTest)
        return IDCUR_SURFACE_SIZE_NWSE;
    if (right && xTest)
        return IDCUR_SURFACE_SIZE_WE;
    if (below && yTest)
        return IDCUR_SURFACE_SIZE_NS;
    return 0;
}
