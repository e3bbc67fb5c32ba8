#pragma once

#include "base/Point.h"

// Where the hotspot page puts the link-map node of each scene imported: the
// point starts at (20, 20) and moves 20 pixels right per node; a node whose
// successor would come within 50 pixels of the canvas's right edge ends the
// row, and the next row starts at x 20, 20 pixels lower. The point is never
// reset, also not when a project is opened or nodes are deleted.
class CLinkMapPlacement {
public:
    static constexpr int kStart = 20;
    static constexpr int kStep = 20;
    static constexpr int kRightMargin = 50;

    // The point for the next node on a canvas `canvasWidth` pixels wide, the
    // point moved on past it. A width of 0 or less (no canvas window yet)
    // ends no row.
    CPoint Next(int canvasWidth);

private:
    CPoint m_point{kStart, kStart};
};
