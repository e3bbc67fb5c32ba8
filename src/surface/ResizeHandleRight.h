#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the right edge.
class CResizeHandleRight : public CResizeHandle {
public:
    int GetLeft() const override { return GripRightLeft(); }
    int GetTop() const override { return GripMiddleTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {false, false, true, false}); }
};
