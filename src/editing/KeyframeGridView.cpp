/*
 * Paints the keyframe grid from the editor's visible band and path count: background, column lines
 * and shading, row lines, then the objects and the time cursor. The grid is as high as the paths'
 * rows together, so without paths no column has any height. The brush and pen are members, reused
 * by every paint.
 */
#include "editing/KeyframeGridView.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/TourPathEditor.h"

#include <algorithm>

CKeyframeGridView::CKeyframeGridView(const CTourPathEditor& editor)
    : m_editor(editor),
      m_shade(kShadeColor),
      m_line(PS_SOLID, 0, kLineColor)
{
}

CKeyframeGridView::~CKeyframeGridView() = default;

void CKeyframeGridView::Render(CDC& dc)
{
    const CRect area = WindowArea();
    const int left = m_editor.GetVisibleLeft();
    const int right = m_editor.GetVisibleRight();
    dc.FillRect(CRect(left, area.top, right, area.bottom), CBrush(GetBackgroundColor()));

    const int step = GetPathGridStep();
    const int rowHeight = GetPathRowHeight();
    const CDrawing* paths = m_editor.GetPathDrawing();
    const int height = (paths ? paths->GetCount() : 0) * rowHeight;
    const int columns = area.Width() / step;
    CPen oldPen = dc.SelectObject(m_line);
    // Only the columns of the band: the timeline may be far wider.
    const int first = std::max(1, left / step);
    const int last = std::min(columns - 1, right / step);
    for (int i = first; i <= last; ++i) {
        const int x = i * step;
        // The division rounds down, so the first line can lie before the band: with left 250 and
        // step 20, first is 12 and x is 240, which is skipped.
        if (x < left || x > right) {
            continue;
        }
        dc.MoveTo(x, 0);
        dc.LineTo(x, height);
        if (i % 5 == 0) {
            // Fills the column that ends at line i, between its two lines: for i = 5 and step 20,
            // from 81 up to but not including 100.
            dc.FillRect(CRect((i - 1) * step + 1, 0, i * step, height), m_shade);
        }
    }
    for (int j = 0; j <= height / rowHeight; ++j) {
        dc.MoveTo(std::max(left, area.left), j * rowHeight);
        dc.LineTo(std::min(right, area.right), j * rowHeight);
    }
    dc.SelectObject(oldPen);

    DrawObjects(dc);
    // The time cursor once more, over the keyframes.
    CDrawing* drawing = GetSurface() ? GetSurface()->GetDrawing() : nullptr;
    // The cursor is found by identity in the surface's drawing; if it is not there, or there is no
    // surface, nothing is drawn again.
    for (int i = 0; drawing && i < drawing->GetCount(); ++i) {
        if (drawing->GetAt(i) == m_editor.GetTimeCursor()) {
            drawing->GetAt(i)->DrawAll(dc);
            break;
        }
    }
}
