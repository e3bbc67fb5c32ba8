#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the left and top edges.
class CResizeHandleTopLeft : public CResizeHandle {
public:
    int GetLeft() const override { return GripLeftLeft(); }
    int GetTop() const override { return GripAboveTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {true, true, false, false}); }
};
