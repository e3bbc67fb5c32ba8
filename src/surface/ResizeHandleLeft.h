#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the left edge.
class CResizeHandleLeft : public CResizeHandle {
public:
    int GetLeft() const override { return GripLeftLeft(); }
    int GetTop() const override { return GripMiddleTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {true, false, false, false}); }
};
