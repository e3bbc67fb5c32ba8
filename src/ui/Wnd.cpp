/*
 * Implements CWnd as a wrapper round a wxWindow. Connect ties the two together: it makes a shared
 * hook that points back to the CWnd, enters the pair in CWndRegistry and has CWndEvents bind
 * toolkit handlers that call the virtual On... methods. Unhook clears the pointer in the hook, so
 * handlers still bound to the window find null and do nothing with the CWnd. Events of child
 * controls become command codes that go through OnChildCommand to the command route. Most methods
 * do nothing or give an empty result when no window is attached.
 */
#include "ui/Wnd.h"

#include "ui/CreateStruct.h"
#include "ui/Cursor.h"
#include "ui/KeyCodes.h"
#include "ui/WindowPaint.h"
#include "ui/WndRegistry.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/window.h>

// Turns toolkit events into calls of the protected CWnd handlers.
class CWndEvents {
public:
    // Combines the held buttons and modifier keys into one MK_ mask; a left drag with Shift down
    // gives MK_LBUTTON | MK_SHIFT.
    static unsigned MouseFlags(const wxMouseEvent& e)
    {
        unsigned flags = 0;
        if (e.LeftIsDown())
            flags |= MK_LBUTTON;
        if (e.RightIsDown())
            flags |= MK_RBUTTON;
        if (e.MiddleIsDown())
            flags |= MK_MBUTTON;
        if (e.ShiftDown())
            flags |= MK_SHIFT;
        if (e.ControlDown())
            flags |= MK_CONTROL;
        return flags;
    }

    static void Mouse(CWnd& wnd, wxMouseEvent& e)
    {
        const CPoint point(e.GetX(), e.GetY());
        // The press cases below add their own button's flag and the release cases remove it, so
        // the handler gets the state after the event whatever the toolkit reports for that button.
        const unsigned flags = MouseFlags(e);
        const wxEventType type = e.GetEventType();
        if (type == wxEVT_MOTION) {
            // The cursor is settled before the move handler runs.
            ChooseCursor(wnd);
            wnd.OnMouseMove(flags, point);
        } else if (type == wxEVT_LEFT_DOWN) {
            wnd.OnLButtonDown(flags | MK_LBUTTON, point);
        } else if (type == wxEVT_LEFT_UP) {
            wnd.OnLButtonUp(flags & ~MK_LBUTTON, point);
        } else if (type == wxEVT_LEFT_DCLICK) {
            wnd.OnLButtonDblClk(flags | MK_LBUTTON, point);
        } else if (type == wxEVT_RIGHT_DOWN) {
            wnd.OnRButtonDown(flags | MK_RBUTTON, point);
        } else if (type == wxEVT_RIGHT_UP) {
            wnd.OnRButtonUp(flags & ~MK_RBUTTON, point);
        } else if (type == wxEVT_MOUSEWHEEL) {
            wnd.OnMouseWheel(flags, e.GetWheelRotation(), point);
        }
    }

    // The cursor over the window follows OnSetCursor at every pointer move;
    // without a choice the window's own cursor shows.
    static void ChooseCursor(CWnd& wnd)
    {
        CCursor chosen;
        // While this pointer is set, CWnd::SetCursor stores its cursor in `chosen` and leaves the
        // window alone. It must be cleared right after the call, as it points to a local variable.
        wnd.m_cursorRequest = &chosen;
        const bool handled = wnd.OnSetCursor();
        wnd.m_cursorRequest = nullptr;
        // OnSetCursor is free to destroy the window, so it is tested again.
        if (!wnd.m_window)
            return;
        const wxCursor& cursor = handled             ? chosen.GetWx()
                                 : wnd.m_classCursor ? wnd.m_classCursor->GetWx()
                                                     : wxNullCursor;
        // Setting the cursor again at each pointer move is avoided when it has not changed.
        if (!wnd.m_window->GetCursor().IsSameAs(cursor))
            wnd.m_window->SetCursor(cursor);
    }

    // The repeat count is given as 1 and the flags as 0 for each event, so a held key arrives as a
    // series of single key-downs.
    static void Key(CWnd& wnd, wxKeyEvent& e)
    {
        const unsigned key = VirtualKeyFromWx(e.GetKeyCode());
        if (e.GetEventType() == wxEVT_KEY_DOWN) {
            wnd.OnKeyDown(key, 1, 0);
        } else {
            wnd.OnKeyUp(key, 1, 0);
        }
    }

    // Sends the client size and not the size in the event, which includes the frame. Windows that
    // are not top-level report SIZE_RESTORED.
    static void Size(CWnd& wnd, wxSizeEvent&)
    {
        int type = SIZE_RESTORED;
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(wnd.m_window)) {
            if (top->IsIconized())
                type = SIZE_MINIMIZED;
            else if (top->IsMaximized())
                type = SIZE_MAXIMIZED;
        }
        const wxSize client = wnd.m_window->GetClientSize();
        wnd.OnSize(type, client.x, client.y);
    }

    // Maps the events of a window's own bars and of scroll controls to the same SB_ codes.
    // Anything not listed, such as wxEVT_SCROLL_CHANGED, counts as the end of scrolling.
    static int ScrollCode(wxEventType type)
    {
        if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLLWIN_LINEUP)
            return SB_LINEUP;
        if (type == wxEVT_SCROLL_LINEDOWN || type == wxEVT_SCROLLWIN_LINEDOWN)
            return SB_LINEDOWN;
        if (type == wxEVT_SCROLL_PAGEUP || type == wxEVT_SCROLLWIN_PAGEUP)
            return SB_PAGEUP;
        if (type == wxEVT_SCROLL_PAGEDOWN || type == wxEVT_SCROLLWIN_PAGEDOWN)
            return SB_PAGEDOWN;
        if (type == wxEVT_SCROLL_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBTRACK)
            return SB_THUMBTRACK;
        if (type == wxEVT_SCROLL_THUMBRELEASE || type == wxEVT_SCROLLWIN_THUMBRELEASE)
            return SB_THUMBPOSITION;
        if (type == wxEVT_SCROLL_TOP || type == wxEVT_SCROLLWIN_TOP)
            return SB_TOP;
        if (type == wxEVT_SCROLL_BOTTOM || type == wxEVT_SCROLLWIN_BOTTOM)
            return SB_BOTTOM;
        return SB_ENDSCROLL;
    }

    static void Scroll(CWnd& wnd, int orientation, int code, int pos, CWnd* bar)
    {
        if (orientation == wxHORIZONTAL) {
            wnd.OnHScroll(code, pos, bar);
        } else {
            wnd.OnVScroll(code, pos, bar);
        }
    }

    static void OwnScroll(CWnd& wnd, wxScrollWinEvent& e)
    {
        const int bar = e.GetOrientation() == wxHORIZONTAL ? SB_HORZ : SB_VERT;
        // The toolkit counts positions from 0, so the minimum given to SetScrollInfo is added:
        // with a minimum of 1, toolkit position 4 is reported as 5. The null bar tells the handler
        // that the window's own bar moved.
        Scroll(wnd, e.GetOrientation(), ScrollCode(e.GetEventType()), e.GetPosition() + wnd.m_scrollMin[bar], nullptr);
    }

    static void ControlScroll(CWnd& wnd, wxScrollEvent& e)
    {
        auto* control = dynamic_cast<wxWindow*>(e.GetEventObject());
        // A scroll control's position is passed on without an offset, together with the CWnd of
        // the control that moved.
        Scroll(wnd, e.GetOrientation(), ScrollCode(e.GetEventType()), e.GetPosition(), CWnd::FromHandle(control));
    }

    static void Paint(CWnd& wnd)
    {
        wxPaintDC dc(wnd.m_window);
        CWindowPaint paint(dc);
        wnd.OnPaint(paint);
    }

    static void Close(CWnd& wnd, wxCloseEvent& e)
    {
        wxWindow* window = wnd.m_window;
        wnd.OnClose();
        // OnClose may keep the window open, but not when the close cannot be refused; then the
        // window is destroyed here. The comparison skips this when OnClose has already destroyed
        // or replaced it.
        if (!e.CanVeto() && wnd.m_window == window && window)
            wnd.DestroyWindow();
    }

    static void Bind(CWnd& wnd, wxWindow* w, bool full);
    static void BindChildEvents(wxWindow* w, const std::shared_ptr<CWnd::Hook>& hook);
};

// Binds the handlers of one connection. Each lambda holds its own reference to the hook, so it can
// still test hook->wnd after the CWnd is gone. With `full` false, as for a wrapped native control,
// painting, sizing, closing, scrolling and child events are left to the control.
void CWndEvents::Bind(CWnd& wnd, wxWindow* w, bool full)
{
    auto hook = wnd.m_hook;
    w->Bind(wxEVT_DESTROY, [hook, w](wxWindowDestroyEvent& e) {
        // Destroy events also travel up from child windows, so the event object is compared to act
        // on this window's own end alone.
        if (hook->wnd && e.GetEventObject() == w)
            hook->wnd->HandleDestroy(w);
        e.Skip();
    });
    auto mouse = [hook](wxMouseEvent& e) {
        if (hook->wnd)
            Mouse(*hook->wnd, e);
        // Skipping lets the toolkit do its own work too, such as giving the focus on a click.
        e.Skip();
    };
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION,
                      wxEVT_MOUSEWHEEL}) {
        w->Bind(type, mouse);
    }
    auto key = [hook](wxKeyEvent& e) {
        if (hook->wnd)
            Key(*hook->wnd, e);
        // If a key-down were not skipped, the toolkit would not go on to make a character event
        // from it.
        e.Skip();
    };
    w->Bind(wxEVT_KEY_DOWN, key);
    w->Bind(wxEVT_KEY_UP, key);
    w->Bind(wxEVT_SET_FOCUS, [hook](wxFocusEvent& e) {
        if (hook->wnd)
            hook->wnd->OnSetFocus();
        e.Skip();
    });
    w->Bind(wxEVT_KILL_FOCUS, [hook](wxFocusEvent& e) {
        if (hook->wnd)
            hook->wnd->OnKillFocus();
        e.Skip();
    });
    // Timers made by SetTimer have this window as owner, so their ticks arrive here with the
    // timer's id.
    w->Bind(wxEVT_TIMER, [hook](wxTimerEvent& e) {
        if (hook->wnd)
            hook->wnd->OnTimer(e.GetId());
    });
    // The toolkit requires a window that captures the mouse to handle the loss of the capture, and
    // asserts if none of its handlers does.
    w->Bind(wxEVT_MOUSE_CAPTURE_LOST, [hook](wxMouseCaptureLostEvent&) {
        if (hook->wnd)
            hook->wnd->OnCaptureChanged();
    });
    if (!full)
        return;

    w->Bind(wxEVT_PAINT, [hook, w](wxPaintEvent& e) {
        if (hook->wnd) {
            Paint(*hook->wnd);
        } else {
            wxPaintDC dc(w); // a paint event must always open a paint context
        }
    });
    w->Bind(wxEVT_SIZE, [hook](wxSizeEvent& e) {
        if (hook->wnd)
            Size(*hook->wnd, e);
        e.Skip();
    });
    w->Bind(wxEVT_CLOSE_WINDOW, [hook](wxCloseEvent& e) {
        if (hook->wnd) {
            Close(*hook->wnd, e);
        } else {
            e.Skip();
        }
    });
    auto ownScroll = [hook](wxScrollWinEvent& e) {
        if (hook->wnd)
            OwnScroll(*hook->wnd, e);
    };
    for (auto type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        w->Bind(type, ownScroll);
    }
    BindChildEvents(w, hook);
}

void CWndEvents::BindChildEvents(wxWindow* w, const std::shared_ptr<CWnd::Hook>& hook)
{
    // Makes a handler for one notification code. Command events travel up the parent chain until a
    // handler takes them, so these bindings serve the controls inside the window.
    auto command = [hook](int code) {
        return [hook, code](wxCommandEvent& e) {
            if (hook->wnd) {
                hook->wnd->HandleChildEvent(e, code);
            } else {
                e.Skip();
            }
        };
    };
    w->Bind(wxEVT_BUTTON, command(BN_CLICKED));
    w->Bind(wxEVT_CHECKBOX, command(BN_CLICKED));
    w->Bind(wxEVT_RADIOBUTTON, command(BN_CLICKED));
    // wxEVT_TOOL is the same event type as wxEVT_MENU, so tool-bar clicks come in here as well.
    w->Bind(wxEVT_MENU, command(CN_COMMAND));
    w->Bind(wxEVT_TEXT, command(EN_CHANGE));
    w->Bind(wxEVT_TEXT_ENTER, command(EN_RETURN));
    w->Bind(wxEVT_CHOICE, command(CBN_SELCHANGE));
    w->Bind(wxEVT_COMBOBOX, command(CBN_SELCHANGE));
    w->Bind(wxEVT_LISTBOX, command(LBN_SELCHANGE));
    w->Bind(wxEVT_LISTBOX_DCLICK, command(LBN_DBLCLK));
    w->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, command(TCN_SELCHANGE));
    w->Bind(wxEVT_TREE_SEL_CHANGED, command(TVN_SELCHANGED));

    // List views report a row's state change; a focus change comes as a
    // change of the focused state.
    auto listState = [hook](unsigned oldState, unsigned newState) {
        return [hook, oldState, newState](wxListEvent& e) {
            if (!hook->wnd)
                return e.Skip();
            CNotifyInfo info;
            info.item = static_cast<int>(e.GetIndex());
            info.changed = LVIF_STATE;
            info.oldState = oldState;
            info.newState = newState;
            hook->wnd->HandleChildNotify(e, LVN_ITEMCHANGED, info);
        };
    };
    w->Bind(wxEVT_LIST_ITEM_SELECTED, listState(0, LVIS_SELECTED));
    w->Bind(wxEVT_LIST_ITEM_DESELECTED, listState(LVIS_SELECTED, 0));
    w->Bind(wxEVT_LIST_ITEM_FOCUSED, listState(0, LVIS_FOCUSED));
    // Activation covers the Enter key as well as the double click; both are reported as NM_DBLCLK.
    w->Bind(wxEVT_LIST_ITEM_ACTIVATED, [hook](wxListEvent& e) {
        if (!hook->wnd)
            return e.Skip();
        CNotifyInfo info;
        info.item = static_cast<int>(e.GetIndex());
        hook->wnd->HandleChildNotify(e, NM_DBLCLK, info);
    });

    auto controlScroll = [hook](wxScrollEvent& e) {
        if (hook->wnd) {
            ControlScroll(*hook->wnd, e);
        } else {
            e.Skip();
        }
    };
    for (auto type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
          wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
        w->Bind(type, controlScroll);
    }
}

CWnd::CWnd()
{
    CWndRegistry::Instance().Add(this);
}

// Window and ownership are saved first because Unhook clears both. Unhooking comes before the
// deletion so that events sent while the window dies no longer reach this half-destroyed object;
// OnDestroy is therefore not called on this path. A window that is not owned is left alive.
CWnd::~CWnd()
{
    wxWindow* window = m_window;
    const bool owned = m_owned;
    Unhook();
    if (window && owned) {
        // The toolkit does not allow a window to be destroyed while it holds the mouse capture.
        if (window->HasCapture())
            window->ReleaseMouse();
        if (window->IsTopLevel()) {
            window->Hide();
            window->Destroy(); // deleted when the toolkit is idle
        } else {
            delete window;
        }
    }
    CWndRegistry::Instance().Remove(this);
}

CWnd* CWnd::FromHandle(const wxWindow* window)
{
    return window ? CWndRegistry::Instance().FromWindow(window) : nullptr;
}

// The focus may be in an inner toolkit window without a CWnd, so the search climbs to the nearest
// ancestor that has one.
CWnd* CWnd::GetFocus()
{
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
        if (CWnd* wnd = FromHandle(w))
            return wnd;
    }
    return nullptr;
}

void CWnd::Connect(wxWindow* window, bool full)
{
    // Lets go of an earlier window first. Its handlers stay bound but keep the old, cleared hook;
    // the new window gets a hook of its own, which must exist before Bind copies it.
    Unhook();
    m_window = window;
    m_hook = std::make_shared<Hook>(Hook{this});
    CWndRegistry::Instance().Attach(this, window);
    CWndEvents::Bind(*this, window, full);
}

// Ends the connection without destroying the window. It can be called again without effect, as
// each step allows for an empty state.
void CWnd::Unhook()
{
    if (m_hook)
        m_hook->wnd = nullptr;
    m_hook.reset();
    m_timers.clear();
    // Freeze and Thaw must balance; without this a window let go during SetRedraw(false) would
    // stay frozen. It needs m_window, so it comes before that is cleared.
    if (m_frozen && m_window)
        m_window->Thaw();
    m_frozen = false;
    m_window = nullptr;
    m_owned = false;
    CWndRegistry::Instance().Detach(this);
}

// OnDestroy runs while the window is still attached, so an override can still use it. After Unhook
// the destroy event of the same window finds a null hook, which keeps OnDestroy from running
// twice.
void CWnd::HandleDestroy(wxWindow* window)
{
    OnDestroy();
    if (window->HasCapture())
        window->ReleaseMouse();
    Unhook();
}

// Called by CreateChild before the window exists. An override can change the style, rectangle,
// cursor and background in `cs`, or return false to stop the creation.
bool CWnd::PreCreateWindow(CCreateStruct& cs)
{
    return true;
}

bool CWnd::CreateChild(CWnd* parent, const CRect& rect, int id, unsigned requestedStyle)
{
    if (!parent || !parent->m_window)
        return false;
    CCreateStruct cs;
    cs.style = requestedStyle;
    cs.rect = rect;
    if (!PreCreateWindow(cs))
        return false;
    const unsigned style = cs.style;
    // The window is repainted whole when its size changes, and it also gets keys such as Tab and
    // Enter that a dialog would use for navigation.
    long wxStyle = wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS;
    if (style & WS_BORDER)
        wxStyle |= wxBORDER_SIMPLE;
    else
        wxStyle |= wxBORDER_NONE;
    if (style & WS_VSCROLL)
        wxStyle |= wxVSCROLL;
    if (style & WS_HSCROLL)
        wxStyle |= wxHSCROLL;
    // Made in two steps so that Hide can come before Create and a window without WS_VISIBLE does
    // not flash up on the screen.
    auto* window = new wxWindow();
    if (!(style & WS_VISIBLE))
        window->Hide();
    if (!window->Create(parent->m_window, ToWxId(id), wxPoint(cs.rect.left, cs.rect.top),
                        wxSize(cs.rect.Width(), cs.rect.Height()), wxStyle)) {
        delete window;
        return false;
    }
    if (style & WS_DISABLED)
        window->Disable();
    if (cs.cursor) {
        m_classCursor = std::make_unique<CCursor>(CCursor::Standard(*cs.cursor));
        window->SetCursor(m_classCursor->GetWx());
    }
    if (cs.windowColourBackground)
        window->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Handlers are connected after Create and the set-up above, so events sent directly during
    // those steps do not reach the CWnd.
    AttachOwned(window);
    // True from OnEraseBkgnd means that the window covers its background itself. This needs the
    // attached window, so it follows AttachOwned.
    if (OnEraseBkgnd())
        SetPaintsWholeBackground();
    return true;
}

// Wraps a window that belongs to someone else: the destructor leaves it alive, and the basic
// handlers alone are bound.
void CWnd::Attach(wxWindow* window)
{
    Connect(window, false);
}

void CWnd::AttachOwned(wxWindow* window, bool allHandlers)
{
    Connect(window, allHandlers);
    // Set after Connect, whose call to Unhook resets the flag.
    m_owned = true;
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent)
{
    // GetDlgItem gives null for a child that no CWnd wraps yet, so this works only for controls
    // that already have one.
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    if (!control)
        return false;
    Attach(control->GetWx());
    return true;
}

// Ownership goes to the caller, since Unhook clears m_owned and the destructor will no longer
// delete the window.
wxWindow* CWnd::Detach()
{
    wxWindow* window = m_window;
    Unhook();
    return window;
}

void CWnd::DestroyWindow()
{
    wxWindow* window = m_window;
    if (!window)
        return;
    if (m_owned || !window->GetParent() || window->IsTopLevel()) {
        // HandleDestroy clears m_window, so the steps after it use the local pointer.
        HandleDestroy(window);
        // A top-level window is deleted later by the toolkit, which may still have events waiting
        // for it; hiding it makes it disappear at once.
        if (window->IsTopLevel()) {
            window->Hide();
            window->Destroy();
        } else {
            delete window;
        }
    } else {
        delete window; // a child: its destroy event detaches this object
        if (m_window == window)
            Unhook();
    }
}

void CWnd::OnClose()
{
    DestroyWindow();
}

bool CWnd::OnChildCommand(int id, int code, const CNotifyInfo* notify)
{
    return RouteCommand(id, code, notify);
}

void CWnd::HandleChildEvent(wxCommandEvent& event, int code)
{
    // A command that nobody on the route takes is skipped, so the toolkit offers it to the next
    // parent window. A handled one stops here.
    if (!OnChildCommand(FromWxId(event.GetId()), code, nullptr))
        event.Skip();
}

void CWnd::HandleChildNotify(wxCommandEvent& event, int code, const CNotifyInfo& info)
{
    if (!OnChildCommand(FromWxId(event.GetId()), code, &info))
        event.Skip();
}

void CWnd::ShowWindow(int command)
{
    if (!m_window)
        return;
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_window);
    switch (command) {
    case SW_HIDE: m_window->Hide(); break;
    case SW_SHOWMAXIMIZED:
        m_window->Show();
        if (top)
            top->Maximize();
        break;
    case SW_MINIMIZE:
        // Minimizing has a meaning for top-level windows alone; for others the command does
        // nothing.
        if (top)
            top->Iconize();
        break;
    case SW_RESTORE:
        if (top)
            top->Restore();
        m_window->Show();
        break;
    default: m_window->Show(); break;
    }
}

bool CWnd::IsWindowVisible() const
{
    // This is the window's own flag: a shown child of a hidden parent still counts as visible.
    return m_window && m_window->IsShown();
}

void CWnd::EnableWindow(bool enable)
{
    if (m_window)
        m_window->Enable(enable);
}

bool CWnd::IsWindowEnabled() const
{
    // As with visibility, a disabled parent does not change the answer.
    return m_window && m_window->IsThisEnabled();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (!m_window)
        return;
    // Without the flag the toolkit reads a coordinate of -1 as "leave unchanged"; with it, x = -1
    // really places the window one pixel to the left of 0.
    m_window->SetSize(x, y, width, height, wxSIZE_ALLOW_MINUS_ONE);
    if (repaint)
        m_window->Refresh();
}

void CWnd::GetWindowRect(CRect& rect) const
{
    rect = GetWindowRect();
}

CRect CWnd::GetWindowRect() const
{
    if (!m_window)
        return {};
    const wxRect r = m_window->GetScreenRect();
    // Right and bottom lie just outside: x = 10 with a width of 100 gives right = 110.
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

void CWnd::GetClientRect(CRect& rect) const
{
    rect = GetClientRect();
}

CRect CWnd::GetClientRect() const
{
    if (!m_window)
        return {};
    const wxSize size = m_window->GetClientSize();
    return CRect(0, 0, size.x, size.y);
}

void CWnd::ScreenToClient(CPoint& point) const
{
    if (!m_window)
        return;
    const wxPoint p = m_window->ScreenToClient(wxPoint(point.x, point.y));
    point = CPoint(p.x, p.y);
}

// Converts the top-left corner and shifts the whole rectangle by the same amount, so its size is
// kept. With the client origin at (100, 50), (110, 60)-(210, 90) moves by (-100, -50) to (10,
// 10)-(110, 40).
void CWnd::ScreenToClient(CRect& rect) const
{
    CPoint topLeft = rect.TopLeft();
    ScreenToClient(topLeft);
    rect.OffsetRect(topLeft.x - rect.left, topLeft.y - rect.top);
}

void CWnd::ClientToScreen(CPoint& point) const
{
    if (!m_window)
        return;
    const wxPoint p = m_window->ClientToScreen(wxPoint(point.x, point.y));
    point = CPoint(p.x, p.y);
}

void CWnd::ClientToScreen(CRect& rect) const
{
    CPoint topLeft = rect.TopLeft();
    ClientToScreen(topLeft);
    rect.OffsetRect(topLeft.x - rect.left, topLeft.y - rect.top);
}

void CWnd::SetFocus()
{
    if (m_window)
        m_window->SetFocus();
}

void CWnd::SetWindowText(const CString& text)
{
    if (!m_window)
        return;
    if (auto* entry = dynamic_cast<wxTextEntry*>(m_window)) {
        // For a text control SetValue also sends a text event, so the parent can get EN_CHANGE as
        // it does for typing.
        entry->SetValue(ToWx(text));
    } else if (auto* top = dynamic_cast<wxTopLevelWindow*>(m_window)) {
        top->SetTitle(ToWx(text));
    } else {
        m_window->SetLabel(ToWx(text));
    }
}

CString CWnd::GetWindowText() const
{
    if (!m_window)
        return {};
    // Text entries are tested before choices, so an editable combo box gives the text in its field
    // and not the selected list item.
    if (auto* entry = dynamic_cast<wxTextEntry*>(m_window))
        return FromWx(entry->GetValue());
    if (auto* choice = dynamic_cast<wxChoice*>(m_window))
        return FromWx(choice->GetStringSelection());
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(m_window))
        return FromWx(top->GetTitle());
    return FromWx(m_window->GetLabel());
}

int CWnd::GetDlgCtrlID() const
{
    // Negative ids, and a missing window, are reported as 0.
    return m_window ? std::max(FromWxId(m_window->GetId()), 0) : 0;
}

CWnd* CWnd::GetParent() const
{
    if (!m_window)
        return nullptr;
    // Toolkit windows in between that have no CWnd are passed over.
    for (wxWindow* w = m_window->GetParent(); w; w = w->GetParent()) {
        if (CWnd* wnd = FromHandle(w))
            return wnd;
    }
    return nullptr;
}

void CWnd::Invalidate(bool erase)
{
    if (m_window)
        m_window->Refresh(erase);
}

void CWnd::InvalidateRect(const CRect& rect, bool erase)
{
    if (!m_window)
        return;
    const wxRect r(rect.left, rect.top, rect.Width(), rect.Height());
    m_window->Refresh(erase, &r);
}

void CWnd::UpdateWindow()
{
    if (m_window)
        m_window->Update();
}

void CWnd::SetRedraw(bool redraw)
{
    // Returns when the window is already in the wanted state: redraw on and not frozen, or redraw
    // off and frozen. Repeated calls therefore do not nest the toolkit's freeze count.
    if (!m_window || redraw != m_frozen)
        return;
    if (redraw) {
        m_window->Thaw();
        // Repaints what changed while the window was frozen.
        m_window->Refresh();
    } else {
        m_window->Freeze();
    }
    m_frozen = !redraw;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_window)
        return nullptr;
    for (wxWindow* child : m_window->GetChildren()) {
        // Looks at direct children alone and stops at the first match, even if that child has no
        // CWnd and the result is null. An id that maps to the toolkit's "any" id matches nothing.
        if (child->GetId() == ToWxId(id) && ToWxId(id) != kWxAnyId)
            return FromHandle(child);
    }
    return nullptr;
}

void CWnd::SetDlgItemText(int id, const CString& text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

CString CWnd::GetDlgItemText(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : CString();
}

void CWnd::CheckDlgButton(int id, int check)
{
    // Items other than check boxes and radio buttons are left alone.
    CWnd* item = GetDlgItem(id);
    if (!item)
        return;
    if (auto* box = dynamic_cast<wxCheckBox*>(item->GetWx()))
        box->SetValue(check != 0);
    if (auto* radio = dynamic_cast<wxRadioButton*>(item->GetWx()))
        radio->SetValue(check != 0);
}

int CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return BST_UNCHECKED;
    if (auto* box = dynamic_cast<wxCheckBox*>(item->GetWx()))
        return box->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    if (auto* radio = dynamic_cast<wxRadioButton*>(item->GetWx()))
        return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Both ends belong to the group: with 100, 102 and 101, buttons 100 and 102 are cleared and
    // 101 is set.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::SetTimer(int id, int milliseconds)
{
    if (!m_window)
        return 0;
    auto timer = std::make_unique<wxTimer>(m_window, id);
    timer->Start(milliseconds);
    // Replacing an entry destroys the earlier timer with this id, which stops it, so one id has
    // one running timer.
    m_timers[id] = std::move(timer);
    return id;
}

bool CWnd::KillTimer(int id)
{
    // Destroying the wxTimer stops it. The result is false when no timer had this id.
    return m_timers.erase(id) != 0;
}

void CWnd::SetCapture()
{
    // The toolkit does not allow a window to capture the mouse again while it holds it.
    if (m_window && !m_window->HasCapture())
        m_window->CaptureMouse();
}

void CWnd::ReleaseCapture()
{
    // Releases the capture of whichever window of the program holds it, not just this one.
    if (wxWindow* captured = wxWindow::GetCapture())
        captured->ReleaseMouse();
}

bool CWnd::HasCapture() const
{
    return m_window && m_window->HasCapture();
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(wxWindow::GetCapture());
}

void CWnd::SetCursor(const CCursor& cursor)
{
    // During OnSetCursor the choice is handed to ChooseCursor, which applies it if the handler
    // returns true; at other times it goes to the window directly.
    if (m_cursorRequest) {
        *m_cursorRequest = cursor;
    } else if (m_window) {
        m_window->SetCursor(cursor.GetWx());
    }
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, bool redraw)
{
    // The position is read before SetScrollInfo stores the new minimum, so it is still worked out
    // with the old one. SetScrollInfo then clamps it to the new range.
    SetScrollInfo(bar, minPos, maxPos, 0, GetScrollPos(bar), redraw);
}

void CWnd::SetScrollInfo(int bar, int minPos, int maxPos, int page, int pos, bool redraw)
{
    // `bar` is also the index into m_scrollMin and m_scrollPage, so other values must not get past
    // this test.
    if (!m_window || (bar != SB_HORZ && bar != SB_VERT))
        return;
    const int orientation = bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
    m_scrollMin[bar] = minPos;
    m_scrollPage[bar] = page;
    if (maxPos <= minPos) {
        m_window->SetScrollbar(orientation, 0, 0, 0, redraw); // an empty range hides the bar
        return;
    }
    // The toolkit's bars run from 0 to range - thumb; ours from min to max - page + 1.
    const int thumb = std::max(page, 1);
    const int range = maxPos - minPos + 1;
    // With min 1, max 100, page 10 and pos 95, range is 100 and thumb 10, so 94 is clamped to 90.
    // GetScrollPos then gives 91, which is max - page + 1.
    const int position = std::clamp(pos - minPos, 0, std::max(range - thumb, 0));
    m_window->SetScrollbar(orientation, position, thumb, range, redraw);
}

int CWnd::SetScrollPos(int bar, int pos, bool redraw)
{
    const int previous = GetScrollPos(bar);
    if (m_window && (bar == SB_HORZ || bar == SB_VERT)) {
        // Turns the caller's position into the toolkit's count from 0; the minimum is the one
        // stored by the last SetScrollInfo.
        m_window->SetScrollPos(bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL, pos - m_scrollMin[bar], redraw);
    }
    return previous;
}

int CWnd::GetScrollPos(int bar) const
{
    if (!m_window || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    return m_window->GetScrollPos(bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL) + m_scrollMin[bar];
}

void CWnd::GetScrollRange(int bar, int& minPos, int& maxPos) const
{
    minPos = maxPos = 0;
    if (!m_window || (bar != SB_HORZ && bar != SB_VERT))
        return;
    const int range = m_window->GetScrollRange(bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL);
    minPos = m_scrollMin[bar];
    // Reverses the sum in SetScrollInfo: a minimum of 1 and a toolkit range of 100 give a maximum
    // of 100. A hidden bar has range 0 and gives its minimum for both ends.
    maxPos = range > 0 ? minPos + range - 1 : minPos;
}

void CWnd::ScrollWindow(int dx, int dy)
{
    if (m_window)
        m_window->ScrollWindow(dx, dy);
}

void CWnd::SetPaintsWholeBackground()
{
    // The toolkit then no longer erases the background before a paint event, which avoids flicker,
    // but OnPaint has to cover the whole area.
    if (m_window)
        m_window->SetBackgroundStyle(wxBG_STYLE_PAINT);
}
