#pragma once

#include "base/Rect.h"

#include <vector>

// The pixels of the ellipse inscribed in a box whose right and bottom edges
// lie outside it, row by row: a pixel belongs to it when its centre lies
// inside the continuous ellipse that touches the box's four edges. The
// ellipse touches the box's first and last column and row, and is symmetric
// in both axes.
class CEllipseSpans {
public:
    struct Span {
        int x0 = 0; // first pixel
        int x1 = 0; // one past the last pixel; x1 <= x0 for an empty row
        bool IsEmpty() const { return x1 <= x0; }
    };

    explicit CEllipseSpans(const CRect& box);

    int Top() const { return m_box.top; }
    int Bottom() const { return m_box.top + static_cast<int>(m_rows.size()); }
    // The span of row y; empty outside the box.
    Span Row(int y) const;
    // The pixels of row y that touch the outside through a side (the
    // ellipse's one-pixel outline), as up to two spans.
    int OutlineRow(int y, Span out[2]) const;

private:
    CRect m_box;
    std::vector<Span> m_rows;
};
