/*
 * Paints the ruler from back to front: the face, the ticks, the labels, then the cursor's
 * indicator over them. The grid step turns the band's pixel limits into ranges of seconds, so a
 * long timeline costs no more than its visible part. DrawLabel and InBand then drop what the
 * rounded ranges let in beyond the band.
 */
#include "editing/TimeRulerPainting.h"

#include "base/CString.h"
#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/EdgeFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"
#include "gdi/TextAlignFlags.h"
#include "tourobjects/PathGrid.h"

#include <algorithm>

namespace {

bool InBand(const CTimeRulerState& state, int x)
{
    return x >= state.bandLeft && x <= state.bandRight;
}

// The label of second `second` in its cell.
void DrawLabel(CDC& dc, const CTimeRulerState& state, int second)
{
    const int step = GetPathGridStep();
    // Second n fills the cell that ends at its tick: at step 10, second 5 runs from x 40 to 50.
    const int cellLeft = (second - 1) * step;
    // A cell that straddles an edge of the band is still drawn.
    if (cellLeft + step < state.bandLeft || cellLeft > state.bandRight) {
        return;
    }
    CString label;
    label.Format("%d", second);
    const int width = dc.GetTextExtent(label).cx;
    // A label wider than its cell starts at the cell's left edge instead of running into the cell
    // before it.
    dc.TextOut(cellLeft + 1 + std::max((step - width) / 2, 0), 5, label);
}

} // namespace

void PaintTimeRuler(CDC& dc, const CTimeRulerState& state, const CFont& font)
{
    const int step = GetPathGridStep();
    dc.SetBkMode(TRANSPARENT);
    const CRect band(state.bandLeft, 0, state.bandRight, kTimeRulerHeight);
    dc.FillRect(band, CBrush(GetSysColor(COLOR_BTNFACE)));
    CRect edge = band;
    dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);

    const CPen tick(PS_SOLID, 0, kTimeRulerTickColor);
    CPen oldPen = dc.SelectObject(tick);
    const int columns = state.width / step;
    const int first = std::max(1, state.bandLeft / step);
    // Neither end of the ruler gets a tick: a width of 1000 at step 10 has ticks 1 to 99.
    const int last = std::min(columns - 1, state.bandRight / step);
    for (int i = first; i <= last; ++i) {
        const int x = i * step;
        // The division rounds down: a bandLeft of 25 at step 10 starts at i = 2, whose x of 20
        // lies left of the band.
        if (!InBand(state, x)) {
            continue;
        }
        dc.MoveTo(x, 3);
        dc.LineTo(x, 5);
        dc.MoveTo(x, 18);
        dc.LineTo(x, 20);
    }

    CFont oldFont = dc.SelectObject(font);
    const unsigned oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF oldColor = dc.SetTextColor(0);
    DrawLabel(dc, state, 1);
    // Only the labels of the band: 5k for k from 1 to columns / 5.
    const int firstLabel = std::max(1, state.bandLeft / step / 5);
    // The extra label covers a cell cut by the right edge: a bandRight of 245 at step 10 gives 24
    // / 5 + 1 = 5, and label 25 starts at x 240.
    const int lastLabel = std::min(columns / 5, state.bandRight / step / 5 + 1);
    for (int k = firstLabel; k <= lastLabel; ++k) {
        DrawLabel(dc, state, 5 * k);
    }
    dc.SetTextColor(oldColor);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldFont);

    const int cx = state.cursorX;
    if (state.filled) {
        const CPen black(PS_SOLID, 0, 0);
        const CBrush fill(0);
        dc.SelectObject(black);
        CBrush oldBrush = dc.SelectObject(fill);
        const int offset = (step - 4) / 2;
        dc.Rectangle(cx + offset, 2, cx + offset + 2, 21);
        dc.SelectObject(oldBrush);
    } else {
        const CPen red(PS_SOLID, 0, kTimeRulerCursorColor);
        CBrush hollow;
        hollow.CreateStockObject(HOLLOW_BRUSH);
        dc.SelectObject(red);
        CBrush oldBrush = dc.SelectObject(hollow);
        dc.Rectangle(cx + 1, 2, cx + step, 21);
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
}
