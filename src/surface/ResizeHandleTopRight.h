#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the top and right edges.
class CResizeHandleTopRight : public CResizeHandle {
public:
    int GetLeft() const override { return GripRightLeft(); }
    int GetTop() const override { return GripAboveTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {false, true, true, false}); }
};
