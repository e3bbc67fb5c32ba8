#include "windows/viewer/PanoViewerWnd.h"

#include "panorama/PanoViewer.h"
#include "ui/WindowPaint.h"

#include <algorithm>

bool CPanoViewerWnd::Create(CWnd* parent, const CRect& rect)
{
    if (!CreateChild(parent, rect, -1, 0)) {
        return false;
    }
    SetWindowText("Pano Viewer");
    SetPaintsWholeBackground();
    return true;
}

void CPanoViewerWnd::Present(const CBitmap& frame)
{
    m_frame = frame;
    ++m_presentCount;
    // Painted before returning: the zoom and transition loops show each
    // step this way while they block the event loop.
    Invalidate(false);
    UpdateWindow();
}

void CPanoViewerWnd::ReleaseMouse()
{
    if (HasCapture()) {
        ReleaseCapture();
    }
}

void CPanoViewerWnd::Show(bool show)
{
    ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show) {
        UpdateWindow();
    }
}

void CPanoViewerWnd::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    const CSize size = m_frame.GetSize();
    if (m_frame.IsCreated()) {
        paint.Blit(m_frame.GetSurface());
    }
    // The part of the window the frame does not cover.
    if (size.cx < client.right) {
        paint.FillSolidRect(CRect(size.cx, 0, client.right, client.bottom), CPanoViewer::kBackground);
    }
    if (size.cy < client.bottom) {
        paint.FillSolidRect(CRect(0, size.cy, std::min<int>(size.cx, client.right), client.bottom),
                            CPanoViewer::kBackground);
    }
}

void CPanoViewerWnd::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    m_viewer.OnLButtonDown(point);
}

void CPanoViewerWnd::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    m_viewer.OnMouseMove(point);
}

void CPanoViewerWnd::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    m_viewer.OnLButtonUp(point);
}

void CPanoViewerWnd::OnTimer(int id)
{
    m_viewer.OnTimer(id);
}

void CPanoViewerWnd::OnKillFocus()
{
    m_viewer.OnKillFocus();
}

void CPanoViewerWnd::OnCaptureChanged()
{
    // A capture taken away ends a drag as losing the focus does.
    m_viewer.OnKillFocus();
}

void CPanoViewerWnd::OnDestroy()
{
    m_frame = CBitmap();
    m_viewer.ReleaseWindowResources();
}
