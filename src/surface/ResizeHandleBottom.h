#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the bottom edge.
class CResizeHandleBottom : public CResizeHandle {
public:
    int GetLeft() const override { return GripCentreLeft(); }
    int GetTop() const override { return GripBelowTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {false, false, false, true}); }
};
