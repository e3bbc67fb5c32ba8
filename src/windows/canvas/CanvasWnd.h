#pragma once

#include "surface/Canvas.h"
#include "surface/CanvasMouse.h"
#include "ui/Dialog.h"

#include <functional>

class CDesignSurface;

// The child window in which an editor canvas is shown and edited (template
// 138, no controls of its own). It turns mouse, keyboard, timer, paint and
// context-menu commands into calls on its design surface, in canvas pixels;
// it keeps the pointer from leaving it while the button is held (where the
// display server lets a program move the pointer) and draws the hover tip
// over the view's picture.
class CCanvasWnd : public CDialog, public CCanvas {
public:
    static constexpr int kTipTimerId = 1;
    static constexpr int kTipDelayMilliseconds = 500;

    CCanvasWnd();
    ~CCanvasWnd() override;

    // The window from template 138 as a child of the parent, hidden until
    // the owner places and shows it.
    bool Create(CWnd* parent);

    void SetSurface(CDesignSurface* surface) override { m_surface = surface; }
    CDesignSurface* GetSurface() const override { return m_surface; }
    int GetWidth() const override;
    int GetHeight() const override;
    CPoint GetPosition() const override;
    void MoveTo(int x, int y, int width, int height) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    void ScrollIntoView() override;
    // What ScrollIntoView does: the owner that scrolls the canvas sets it.
    void SetScrollIntoView(std::function<void()> scroll) { m_scrollIntoView = std::move(scroll); }
    void Invalidate() override;
    void SetFocus() override;
    void ShowTip(const CString& text, int x, int y) override;
    void KillTip() override;
    std::optional<CPoint> GetPointerPosition() const override;
    void SetCursor(int cursorId) override;
    using CWnd::SetCursor;

    // The point of the last right-button press, where Paste puts the copies.
    CPoint GetRightClickPoint() const { return m_rightClick; }
    // Whether the hover tip is drawn over the next frame.
    bool IsTipPending() const { return m_tipPending; }

    // Enter and Escape do not close the canvas.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    bool OnInitDialog() override;
    void OnPaint(CWindowPaint& paint) override;
    void OnSize(int type, int cx, int cy) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;
    bool OnSetCursor() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    void MapCommands();
    void MoveKeepingTopLeft(int width, int height);

    CDesignSurface* m_surface = nullptr;
    CPoint m_rightClick;
    CString m_tipText;
    CPoint m_tipPoint;
    int m_tipTimer = 0;
    bool m_tipPending = false;
    CCanvasMouse m_mouse;
    std::function<void()> m_scrollIntoView;
};
