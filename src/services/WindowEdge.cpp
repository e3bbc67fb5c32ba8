/*
 * Moves one side of a rectangle; a positive delta moves it outwards, a negative one inwards.
 */
#include "services/WindowEdge.h"

CRect MoveRectEdge(CRect rect, int delta, int type)
{
    switch (type) {
    case EDGE_RIGHT: rect.right += delta; break;
    case EDGE_LEFT: rect.left -= delta; break;
    case EDGE_BOTTOM: rect.bottom += delta; break;
    case EDGE_TOP: rect.top -= delta; break;
    default: break;
    }
    return rect;
}
