/*
 * Moves and draws the time cursor of the tour-path timeline. A move sets x, and OnMoved then snaps
 * it to the grid and tells the registered editor, which also supplies the number of rows, the
 * screen height and the selected path for drawing. Without an editor the cursor can still move,
 * but its line length is 0.
 */
#include "tourobjects/TimeCursor.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourPathEditor.h"

#include <algorithm>

CTimeCursor::CTimeCursor(int x, int y, int width, int height)
{
    // The qualified calls go straight to the base setters, past any override further down the
    // class chain.
    CDesignElement::SetX(x);
    CDesignElement::SetY(y);
    CDesignElement::SetWidth(width);
    CDesignElement::SetHeight(height);
}

std::unique_ptr<CDrawObject> CTimeCursor::CreateAt(int x, int y) const
{
    return std::make_unique<CTimeCursor>(x, y, GetPathGridStep(), kNewHeight);
}

void CTimeCursor::OnMoved()
{
    // Snapping comes first, so that the editor is told the grid position and not the raw one.
    SetX(PathGridFloor(GetX()));
    if (CTourPathEditor* editor = GetTourPathEditor()) {
        editor->OnTimeCursorMoved(GetX());
    }
}

void CTimeCursor::MoveBy(int x, int ignored)
{
    // The lock is tested first: a locked cursor stays where it is.
    if (IsLocked()) {
        return;
    }
    if (x < 1) {
        SetX(0);
        return;
    }
    SetX(x);
    OnMoved();
}

void CTimeCursor::SetBoundsChecked(int x, int y, int width, int height)
{
    // Only x is stored here; snapping and telling the editor are left to OnMoved.
    if (!IsLocked()) {
        SetX(x);
    }
}

int CTimeCursor::LineLength() const
{
    const CTourPathEditor* editor = GetTourPathEditor();
    if (!editor) {
        return 0;
    }
    const CDrawing* paths = editor->GetPathDrawing();
    const int rows = paths ? paths->GetCount() : 0;
    // With 10 rows of 40 pixels and a screen 1080 high the length is 1080; with 30 rows it is
    // 1200.
    return std::max(rows * GetPathRowHeight(), editor->GetScreenHeight());
}

void CTimeCursor::Draw(CDC& dc)
{
    const int x = GetX();
    const int y = GetY();
    const int step = GetPathGridStep();
    const int length = LineLength();
    if (m_filled) {
        CPen pen(PS_SOLID, 0, 0);
        CBrush brush(0);
        CPen oldPen = dc.SelectObject(pen);
        CBrush oldBrush = dc.SelectObject(brush);
        // Places the 2-pixel bar near the middle of the step: a step of 20 gives offset 8, so the
        // bar runs from x + 8 to x + 10.
        const int offset = (step - 4) / 2;
        dc.Rectangle(x + offset, y, x + offset + 2, y + length);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
        return;
    }
    const CTourPathEditor* editor = GetTourPathEditor();
    const CDrawObject* selectedPath = editor ? editor->GetSelectedPathObject() : nullptr;
    const int rowHeight = GetPathRowHeight();
    const int centre = x + step / 2;
    // With no selected path the box falls on the top row. The added 1 starts it one pixel below
    // the row's upper edge.
    const int rowTop = (selectedPath ? selectedPath->GetY() : 0) + 1;
    CPen pen(PS_SOLID, 0, kLineColor);
    CBrush hollow;
    // A hollow brush leaves the keyframe inside the box visible.
    hollow.CreateStockObject(HOLLOW_BRUSH);
    CPen oldPen = dc.SelectObject(pen);
    CBrush oldBrush = dc.SelectObject(hollow);
    dc.MoveTo(centre, y);
    dc.LineTo(centre, y + rowTop);
    // For a cursor at y 0, a selected path at y 80 and a row height of 40, the upper line ends at
    // 81, the box spans 81 to 120 and the lower line starts at 121.
    dc.Rectangle(x + 1, rowTop, x + step, rowTop + rowHeight - 1);
    dc.MoveTo(centre, y + rowTop + rowHeight);
    dc.LineTo(centre, length);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
