#pragma once

#include "gdi/Bitmap.h"
#include "panorama/ViewerWindow.h"
#include "ui/Wnd.h"

class CPanoViewer;

// The child window of a panorama viewer: forwards mouse, timer, focus and
// destroy events to the viewer and paints the last frame it was presented,
// the rest of the window in the viewer's background colour. Keys and
// background erasing do nothing.
class CPanoViewerWnd : public CWnd, public CViewerWindow {
public:
    explicit CPanoViewerWnd(CPanoViewer& viewer) : m_viewer(viewer) {}

    // The window, hidden until the viewer shows it; false when the parent
    // has no window.
    bool Create(CWnd* parent, const CRect& rect);

    CWnd* GetWnd() override { return this; }
    void Present(const CBitmap& frame) override;
    void StartTimer(int id, int milliseconds) override { SetTimer(id, milliseconds); }
    void StopTimer(int id) override { KillTimer(id); }
    void CaptureMouse() override { SetCapture(); }
    void ReleaseMouse() override;
    void TakeFocus() override { SetFocus(); }
    void Show(bool show) override;
    void DestroyViewerWindow() override { DestroyWindow(); }

    // The frame painted last presented, and how many were presented.
    const CBitmap& GetPresentedFrame() const { return m_frame; }
    int GetPresentCount() const { return m_presentCount; }

protected:
    void OnPaint(CWindowPaint& paint) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnTimer(int id) override;
    void OnKillFocus() override;
    void OnCaptureChanged() override;
    void OnDestroy() override;

private:
    CPanoViewer& m_viewer;
    CBitmap m_frame; // shares the viewer's pixels
    int m_presentCount = 0;
};
