#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the left and bottom edges.
class CResizeHandleBottomLeft : public CResizeHandle {
public:
    int GetLeft() const override { return GripLeftLeft(); }
    int GetTop() const override { return GripBelowTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {true, false, false, true}); }
};
