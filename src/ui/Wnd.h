#pragma once

#include "base/CString.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "ui/CmdTarget.h"
#include "ui/WndConstants.h"

#include <map>
#include <memory>

class CCursor;
class CWindowPaint;
struct CCreateStruct;
class wxCommandEvent;
class wxEvent;
class wxTimer;
class wxWindow;

// A thin object over one toolkit window, in the shape that pages and
// dialogs expect of a window: show, hide, enable, move, focus, text,
// children by id, timers, mouse capture, cursor, scroll bars, and virtual
// handlers for paint, size, mouse, keys, focus, timers and scrolling.
//
// The toolkit owns the window: when its parent goes, it goes, and this
// object is told and then has no window. A window this object created is
// destroyed with it. Window objects are used on the user-interface thread
// only; IsWindow (through the registry) may be asked from any thread.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The toolkit window, or null while there is none.
    wxWindow* GetWx() const { return m_window; }
    bool HasWindow() const { return m_window != nullptr; }

    // The CWnd that wraps a toolkit window (the one attached last), or null.
    static CWnd* FromHandle(const wxWindow* window);
    // The CWnd of the window with the keyboard focus, or of its nearest
    // wrapped ancestor; null when none.
    static CWnd* GetFocus();

    // Creates a plain child window (a canvas, a host window) at `rect` in
    // the parent's client coordinates. False when the parent has no window.
    bool CreateChild(CWnd* parent, const CRect& rect, int id, unsigned style = WS_VISIBLE);
    // Wraps an existing window without taking it over (a template control,
    // a window made with the toolkit directly). Handlers for input and focus
    // run; paint stays the window's own.
    void Attach(wxWindow* window);
    // Wraps control `id` of `parent` (a dialog); false when there is none.
    bool SubclassDlgItem(int id, CWnd* parent);
    // Lets go of the window without destroying it.
    wxWindow* Detach();
    // Destroys the window (and its children); the object stays.
    void DestroyWindow();

    void ShowWindow(int command);
    bool IsWindowVisible() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // In the parent's client coordinates (the screen's for a top-level window).
    void MoveWindow(const CRect& rect, bool repaint = true);
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    // The window's outer rectangle in screen coordinates.
    void GetWindowRect(CRect& rect) const;
    CRect GetWindowRect() const;
    // (0, 0, client width, client height).
    void GetClientRect(CRect& rect) const;
    CRect GetClientRect() const;
    void ScreenToClient(CPoint& point) const;
    void ScreenToClient(CRect& rect) const;
    void ClientToScreen(CPoint& point) const;
    void ClientToScreen(CRect& rect) const;
    void SetFocus();
    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect& rect, bool erase = true);
    void UpdateWindow();
    // False stops drawing the window until true is given again.
    void SetRedraw(bool redraw);

    // Children by control id.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const CString& text);
    CString GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // Checks `checkId` and clears the other radio buttons from firstId to lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);

    // Timer `id` calls OnTimer(id) every `milliseconds` until killed or
    // until the window goes. Returns the id, 0 without a window.
    int SetTimer(int id, int milliseconds);
    bool KillTimer(int id);

    void SetCapture();
    static void ReleaseCapture();
    bool HasCapture() const;
    static CWnd* GetCapture();

    // Shows `cursor` over the window. Called from OnSetCursor it sets the
    // cursor for the current pointer position only.
    void SetCursor(const CCursor& cursor);

    // The window's own scroll bars (SB_HORZ, SB_VERT); `page` is the thumb
    // size. Created with WS_HSCROLL/WS_VSCROLL (or a template's scroll styles).
    void SetScrollRange(int bar, int minPos, int maxPos, bool redraw = true);
    void SetScrollInfo(int bar, int minPos, int maxPos, int page, int pos, bool redraw = true);
    int SetScrollPos(int bar, int pos, bool redraw = true);
    int GetScrollPos(int bar) const;
    void GetScrollRange(int bar, int& minPos, int& maxPos) const;
    // Moves the window's content and children by (dx, dy).
    void ScrollWindow(int dx, int dy);

    // The window paints every pixel itself: no background is erased first.
    void SetPaintsWholeBackground();

protected:
    // Toolkit handlers that call into this object capture the token and
    // call only while `wnd` is set: it is cleared when the object lets go of
    // its window, so a window that outlives the object calls nothing.
    struct Hook {
        CWnd* wnd;
    };
    std::shared_ptr<const Hook> HookToken() const { return m_hook; }

    // Asked before the window is made (CreateChild, a frame's Create) with
    // what it is to be made with, which it may change; false fails the
    // creation. The default changes nothing.
    virtual bool PreCreateWindow(CCreateStruct& cs);
    // Asked once when CreateChild has made the window: true when the window
    // leaves its background to its paint handler, so that the toolkit
    // erases nothing first. The default lets the toolkit erase.
    virtual bool OnEraseBkgnd() { return false; }

    // Window handlers; the defaults do nothing and the toolkit's own
    // processing follows every input and focus handler.
    virtual void OnPaint(CWindowPaint& paint) {}
    virtual void OnSize(int type, int cx, int cy) {}
    virtual void OnMouseMove(unsigned flags, CPoint point) {}
    virtual void OnLButtonDown(unsigned flags, CPoint point) {}
    virtual void OnLButtonUp(unsigned flags, CPoint point) {}
    virtual void OnLButtonDblClk(unsigned flags, CPoint point) {}
    virtual void OnRButtonDown(unsigned flags, CPoint point) {}
    virtual void OnRButtonUp(unsigned flags, CPoint point) {}
    virtual void OnMouseWheel(unsigned flags, int delta, CPoint point) {}
    // Keys are virtual-key codes (see KeyCodes.h).
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {}
    virtual void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnTimer(int id) {}
    // True when the handler chose a cursor (with SetCursor).
    virtual bool OnSetCursor() { return false; }
    virtual void OnCaptureChanged() {}
    // `bar` is the scroll-bar or track-bar control, null for the window's own bars.
    virtual void OnHScroll(int code, int pos, CWnd* bar) {}
    virtual void OnVScroll(int code, int pos, CWnd* bar) {}
    // A top-level window is asked to close; the default destroys it.
    virtual void OnClose();
    // The window is being destroyed (its children still exist).
    virtual void OnDestroy() {}

    // Attaches a window that this object created and destroys with itself.
    // With `allHandlers` every handler runs for it, paint included, and
    // commands from its children come to OnChildCommand; without, only the
    // input and focus handlers run (for a toolkit control such as a tool bar).
    void AttachOwned(wxWindow* window, bool allHandlers = true);
    // Where the children's commands and notifications come: true when
    // handled, so that they go no further.
    virtual bool OnChildCommand(int id, int code, const CNotifyInfo* notify);

private:
    void Connect(wxWindow* window, bool full);
    void Unhook();
    void HandleDestroy(wxWindow* window);
    void HandleChildEvent(wxCommandEvent& event, int code);
    void HandleChildNotify(wxCommandEvent& event, int code, const CNotifyInfo& info);

    wxWindow* m_window = nullptr;
    bool m_owned = false;
    bool m_frozen = false;
    std::shared_ptr<Hook> m_hook;
    std::map<int, std::unique_ptr<wxTimer>> m_timers;
    CCursor* m_cursorRequest = nullptr; // set while OnSetCursor runs
    // The cursor of the window's class, shown while OnSetCursor chooses none.
    std::unique_ptr<CCursor> m_classCursor;
    int m_scrollMin[2] = {0, 0};
    int m_scrollPage[2] = {0, 0};

    friend class CWndEvents;
};
