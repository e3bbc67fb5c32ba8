/*
 * Lets a canvas work in content coordinates while its window shows only a part of them. Mouse
 * points gain the scroll offset before they reach the base class, and painting shifts the origin
 * by the same offset the other way, so what is drawn and what is hit agree. Presses are filtered
 * by the content's bounds, while moves and releases have their own rules for a drag that leaves
 * them.
 */
#include "windows/pages/TimelineCanvasWnd.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/SystemColors.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"

#include <wx/utils.h>
#include <wx/window.h>

void CTimelineCanvasWnd::SetWidth(int width)
{
    m_content.cx = std::max(width, 0);
    CWnd::Invalidate(false);
}

void CTimelineCanvasWnd::SetHeight(int height)
{
    m_content.cy = std::max(height, 0);
    CWnd::Invalidate(false);
}

void CTimelineCanvasWnd::MoveTo(int x, int y, int width, int height)
{
    // Position is ignored, since only SetScrollOffset moves the content; the call resizes the
    // content and not the window.
    SetWidth(width);
    SetHeight(height);
}

void CTimelineCanvasWnd::SetScrollOffset(CPoint offset)
{
    if (offset != m_offset) {
        m_offset = offset;
        CWnd::Invalidate(false);
    }
}

std::optional<CPoint> CTimelineCanvasWnd::GetPointerPosition() const
{
    std::optional<CPoint> point = CCanvasWnd::GetPointerPosition();
    if (point) {
        *point = ToContent(*point);
    }
    return point;
}

bool CTimelineCanvasWnd::InContent(CPoint content) const
{
    // The right and bottom edges count as inside, so x equal to the content's width is still
    // accepted.
    return content.x >= 0 && content.y >= 0 && content.x <= m_content.cx && content.y <= m_content.cy;
}

void CTimelineCanvasWnd::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    m_painter.Paint(paint, client.Size(), [&](CDC& dc) {
        dc.FillRect(client, CBrush(GetSysColor(COLOR_BTNFACE)));
        CDesignView* view = GetSurface() ? GetSurface()->GetView() : nullptr;
        if (view) {
            dc.SetViewportOrg(-m_offset.x, -m_offset.y);
            // The clip is in content coordinates, so it must follow the origin shift; it keeps the
            // view from drawing over the face colour beyond the content.
            dc.IntersectClipRect(0, 0, m_content.cx, m_content.cy);
            dc.SetBkMode(TRANSPARENT);
            view->Render(dc);
        }
    });
}

void CTimelineCanvasWnd::OnMouseMove(unsigned flags, CPoint point)
{
    const CPoint content = ToContent(point);
    if (InContent(content)) {
        CCanvasWnd::OnMouseMove(flags, content);
        return;
    }
    // Past the content's right or bottom edge with the button held, the
    // pointer is pulled back one pixel a move; a pointer merely passing
    // over the window's empty part is left alone.
    const bool pastEnd = content.x > m_content.cx || content.y > m_content.cy;
    if ((flags & MK_LBUTTON) && HasCapture() && pastEnd) {
        if (wxGetDisplayInfo().type == wxDisplayX11 && GetWx()) {
            // With content 1000 wide and an offset of 400, a pointer at window x 605 is at content
            // x 1005 and is warped to 604. On displays other than X11 the move is just dropped.
            GetWx()->WarpPointer(point.x - (content.x > m_content.cx ? 1 : 0),
                                 point.y - (content.y > m_content.cy ? 1 : 0));
        }
        return;
    }
    // Moves past the left or top edge are still passed on, with negative coordinates and whether
    // or not a button is held.
    if (content.x < 0 || content.y < 0) {
        CCanvasWnd::OnMouseMove(flags, content);
    }
}

void CTimelineCanvasWnd::OnLButtonDown(unsigned flags, CPoint point)
{
    if (InContent(ToContent(point))) {
        CCanvasWnd::OnLButtonDown(flags, ToContent(point));
    }
}

void CTimelineCanvasWnd::OnLButtonUp(unsigned flags, CPoint point)
{
    // A drag that began inside ends wherever the button is let go.
    if (HasCapture() || InContent(ToContent(point))) {
        CCanvasWnd::OnLButtonUp(flags, ToContent(point));
    }
}

void CTimelineCanvasWnd::OnLButtonDblClk(unsigned flags, CPoint point)
{
    if (InContent(ToContent(point))) {
        CCanvasWnd::OnLButtonDblClk(flags, ToContent(point));
    }
}

void CTimelineCanvasWnd::OnRButtonDown(unsigned flags, CPoint point)
{
    if (InContent(ToContent(point))) {
        CCanvasWnd::OnRButtonDown(flags, ToContent(point));
    }
}
