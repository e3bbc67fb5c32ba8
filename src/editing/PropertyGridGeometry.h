#pragma once

#include "base/Rect.h"

// Where a press on the property grid lands.
enum class EGridZone {
    kNone,        // below the last row, or above the first
    kGutter,      // the expander column
    kName,        // the name column
    kValueText,   // the value column, left of the button
    kValueButton, // the last 30 pixels of the value column
};

struct CGridHit {
    EGridZone zone = EGridZone::kNone;
    int row = -1;
};

// The geometry of the property grid: an expander gutter of 15 pixels, rows
// of 20 pixels from the top, and two columns (name, value) beside the
// gutter whose boundary the user drags.
class CPropertyGridGeometry {
public:
    static constexpr int kOriginX = 15;
    static constexpr int kRowHeight = 20;
    // The gutter's fill is one pixel wider than the gutter.
    static constexpr int kGutterFillWidth = 16;
    // The value column keeps more than this while the boundary is dragged.
    static constexpr int kMinValueWidth = 35;
    // The dialog button occupies this much of the value column's right end,
    // less the 15 pixels the editors leave free.
    static constexpr int kButtonZone = 30;

    int GetNameWidth() const { return m_nameWidth; }
    int GetValueWidth() const { return m_valueWidth; }
    int GetNameRight() const { return kOriginX + m_nameWidth; }
    int GetValueRight() const { return kOriginX + m_nameWidth + m_valueWidth; }
    // Both columns half the client width.
    void SetClientWidth(int width);

    // The zone of the point; rows from 0 to rows - 1 exist.
    CGridHit HitTest(int x, int y, int rows) const;
    // Whether the point lies on the column boundary: within 2 pixels of it
    // across, from 2 pixels above the first row to the bottom of the last.
    bool IsOnBoundary(int x, int y, int rows) const;
    // Moves the boundary under the pointer at x; refused (false, nothing
    // changed) when it would leave the value column 35 pixels or less, or
    // come within 2 pixels of the gutter.
    bool DragBoundaryTo(int x);

    // Row `row`'s expander box, name cell, value cell (both cut 2 pixels in
    // from their left), the in-place editor's place and the dialog button.
    static CRect ExpanderRect(int row);
    CRect NameRect(int row) const;
    CRect ValueRect(int row) const;
    CRect EditorRect(int row) const;
    CRect ButtonRect(int row) const;
    // The heading band across both columns.
    CRect HeadingRect(int row) const;
    static int RowTop(int row) { return row * kRowHeight; }
    static int ContentHeight(int rows) { return rows * kRowHeight; }

private:
    int m_nameWidth = 50;
    int m_valueWidth = 100;
};
