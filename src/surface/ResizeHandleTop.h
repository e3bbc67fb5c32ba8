#pragma once

#include "surface/ResizeHandle.h"

// The grip that drags the top edge.
class CResizeHandleTop : public CResizeHandle {
public:
    int GetLeft() const override { return GripCentreLeft(); }
    int GetTop() const override { return GripAboveTop(); }
    void DragTo(int px, int py) override { DragEdges(px, py, {false, true, false, false}); }
};
