#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the right and bottom edges.
class CResizeHandleBottomRight : public CResizeHandle {
public:
    int GetLeft() const override { return GripRightLeft(); }
    int GetTop() const override { return GripBelowTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {false, false, true, true}); }
};
