#pragma once

#include "base/Rect.h"

// Which edge of a pane a splitter's owner moves, and how.
constexpr int EDGE_RIGHT = 1;  // right edge + delta
constexpr int EDGE_LEFT = 2;   // left edge - delta
constexpr int EDGE_BOTTOM = 3; // bottom edge + delta
constexpr int EDGE_TOP = 4;    // top edge - delta

// The rectangle with that edge moved; another type leaves it as it is.
CRect MoveRectEdge(CRect rect, int delta, int type);
