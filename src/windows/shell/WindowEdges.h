#pragma once

#include "base/Rect.h"

class CWnd;

// The window's rectangle in its parent's client coordinates; empty
// without a window.
CRect GetRectInParent(const CWnd& window);

// Moves one edge of a pane beside a splitter bar, in its parent's client
// coordinates, and repaints it: EDGE_RIGHT adds delta to the right edge,
// EDGE_LEFT subtracts it from the left edge (horizontal), EDGE_BOTTOM adds
// it to the bottom edge, EDGE_TOP subtracts it from the top edge
// (vertical). Nothing happens to a window without a parent.
void MoveWindowEdgeHorizontal(CWnd& window, int delta, int type);
void MoveWindowEdgeVertical(CWnd& window, int delta, int type);
