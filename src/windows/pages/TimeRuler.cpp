/*
 * Paints the ruler through an off-screen buffer and turns mouse columns into timeline positions.
 * Painting subtracts m_offset to place content in the window; dragging adds it back. A drag asks
 * the timeline to move the cursor and leaves m_cursorX alone, which changes only through
 * SetFlagsAndRedraw.
 */
#include "windows/pages/TimeRuler.h"

#include "editing/TimeRulerPainting.h"
#include "editing/TourPathTimeline.h"
#include "gdi/DC.h"
#include "gdi/Font.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"
#include "windows/pages/TourPathPageIds.h"

#include <algorithm>

CTimeRuler::CTimeRuler() : CPaneDialog(IDD_TIME_RULER) {}

bool CTimeRuler::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SetPaintsWholeBackground();
    return true;
}

void CTimeRuler::SetFlagsAndRedraw(int x)
{
    m_cursorX = x;
    CWnd::Invalidate(false);
}

void CTimeRuler::SetRulerWidth(int width)
{
    m_width = width;
    CWnd::Invalidate(false);
}

void CTimeRuler::SetScrollOffset(int offset)
{
    if (offset != m_offset) {
        m_offset = offset;
        CWnd::Invalidate(false);
    }
}

void CTimeRuler::OnPaint(CWindowPaint& paint)
{
    // One bitmap of the visible part, whatever the ruler's width; a
    // shortage is reported once, not at every repaint.
    const CRect client = GetClientRect();
    m_painter.Paint(paint, client.Size(), [&](CDC& dc) {
        // The face is filled before the origin moves, because client is in window coordinates.
        dc.FillRect(client, CBrush(GetSysColor(COLOR_BTNFACE)));
        // With an offset of 300, content x 340 lands at window x 40.
        dc.SetViewportOrg(-m_offset, 0);
        CTimeRulerState state;
        state.width = m_width;
        state.bandLeft = m_timeline ? m_timeline->GetVisibleLeft() : m_offset;
        // The band ends at the ruler's width: for a width of 500 and a visible right of 900,
        // drawing stops at 500.
        state.bandRight = std::min(m_timeline ? m_timeline->GetVisibleRight() : m_offset + client.Width(), m_width);
        state.cursorX = m_cursorX;
        state.filled = m_filled;
        CFont font;
        font.CreateStockObject(DEFAULT_GUI_FONT);
        PaintTimeRuler(dc, state, font);
    });
}

void CTimeRuler::MoveCursorTo(CPoint point)
{
    if (m_timeline) {
        m_timeline->MoveTimeCursorTo(point.x + m_offset);
    }
}

void CTimeRuler::OnLButtonDown(unsigned flags, CPoint point)
{
    // Capture keeps the moves and the release coming once the pointer leaves the ruler, so
    // m_mouseDown is cleared.
    SetCapture();
    m_mouseDown = true;
    MoveCursorTo(point);
}

void CTimeRuler::OnMouseMove(unsigned flags, CPoint point)
{
    if (m_mouseDown) {
        MoveCursorTo(point);
    }
}

void CTimeRuler::OnLButtonUp(unsigned flags, CPoint point)
{
    m_mouseDown = false;
    ReleaseCapture();
}
