#pragma once

#include "editing/SkinDesignSurface.h"
#include "editing/SkinWindowResize.h"
#include "skin/WindowElement.h"
#include "surface/DesignView.h"
#include "ui/Cursor.h"
#include "ui/Dialog.h"
#include "windows/canvas/CanvasWnd.h"

#include <functional>

class CDesignTool;
class CDocumentContext;
class CDrawing;

// The skin page's canvas (template 140): a scrolling child window around
// the tour window, which is the window element's canvas window, where the
// skin's elements are placed and edited. The canvas holds the skin design
// surface and its view over the project's skin drawing. Dragging the tour
// window's right edge, bottom edge or corner in the canvas around it
// resizes it; the canvas keeps its scroll bars fitted to the window with a
// margin of 40 pixels.
class CSkinCanvasWnd : public CDialog {
public:
    // `tool` is current on the surface from the canvas's creation on;
    // `windowResized` runs after every resize step of the window (the page
    // resets its selection).
    CSkinCanvasWnd(CDocumentContext& context, CDesignTool& tool, std::function<void()> windowResized);

    CSkinDesignSurface& GetSurface() { return m_surface; }
    CWindowElement& GetWindowElement() { return m_window; }
    const CWindowElement& GetWindowElement() const { return m_window; }
    CDesignView& GetView() { return m_view; }
    // The window element's canvas window: the tour window on the canvas.
    CCanvasWnd& GetWindowCanvas() { return m_windowCanvas; }

    // Fits the scroll bars to the window element's size: each runs over
    // [0, what the window and the margin need beyond the canvas], and a
    // position beyond that comes back to its end.
    void ScrollToElement();
    int GetVerticalPosition() const { return m_verticalPosition; }
    int GetVerticalRange() const { return m_verticalRange; }
    int GetHorizontalPosition() const { return m_horizontalPosition; }
    int GetHorizontalRange() const { return m_horizontalRange; }

    // Enter and Escape do nothing.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    bool OnInitDialog() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnKillFocus() override;
    void OnCaptureChanged() override;
    bool OnSetCursor() override;
    void OnVScroll(int code, int pos, CWnd* bar) override;
    void OnHScroll(int code, int pos, CWnd* bar) override;

private:
    // The tour window's rectangle in the canvas's client coordinates.
    CRect WindowRect() const;
    void WidthStep(int dx);
    void HeightStep(int dy);
    void EndResize();

    CDocumentContext& m_context;
    CDesignTool& m_tool;
    std::function<void()> m_windowResized;
    CSkinDesignSurface m_surface;
    CWindowElement m_window;
    CDesignView m_view;
    CDrawing* m_drawing = nullptr;
    CSkinWindowResize m_resize;
    CCursor m_cursors[3];
    bool m_cursorsLoaded = false;
    int m_verticalPosition = 0;
    int m_verticalRange = 0;
    int m_horizontalPosition = 0;
    int m_horizontalRange = 0;
    // Last, so that it goes before the surface it calls.
    CCanvasWnd m_windowCanvas;
};
