#pragma once

#include "base/Point.h"
#include "base/Size.h"

// Where a picture pane that the user drags its picture in shows the
// picture: the picture point at the pane's top left. Dragging moves the
// picture with the pointer, so that the offset changes against the pointer,
// and keeps it within the picture (no offset below 0, none past the picture's
// size less the pane's).
class CDragImageOffset {
public:
    // Offset (0, 0), not dragging.
    void Reset() { *this = CDragImageOffset(); }

    CPoint GetOffset() const { return m_offset; }
    // As given, not limited.
    void SetOffset(CPoint offset) { m_offset = offset; }
    bool IsDragging() const { return m_dragging; }

    // The button went down at `point`: dragging from there.
    void Press(CPoint point);
    // The pointer moved to `point`: while dragging, the offset follows
    // within the limits and true is answered; false otherwise.
    bool Drag(CPoint point, CSize picture, CSize pane);
    void Release() { m_dragging = false; }

private:
    CPoint m_offset{0, 0};
    CPoint m_last{0, 0};
    bool m_dragging = false;
};
