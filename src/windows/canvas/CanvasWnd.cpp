#include "windows/canvas/CanvasWnd.h"

#include "gdi/DC.h"
#include "surface/CanvasCommandIds.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/HoverTip.h"
#include "ui/Cursor.h"
#include "ui/KeyCodes.h"
#include "ui/WindowFont.h"
#include "ui/WindowPaint.h"
#include "windows/canvas/CanvasResourceIds.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace {

// Whether the display server lets a program move the pointer and tell
// which keys are held (X11 does, Wayland does not).
bool IsX11Display()
{
    return wxGetDisplayInfo().type == wxDisplayX11;
}

// The toolkit's code of the keys the surface acts on on release; 0 for the
// others.
wxKeyCode WxKeyOf(unsigned key)
{
    switch (key) {
    case VK_LEFT: return WXK_LEFT;
    case VK_UP: return WXK_UP;
    case VK_RIGHT: return WXK_RIGHT;
    case VK_DOWN: return WXK_DOWN;
    case VK_DELETE: return WXK_DELETE;
    default: return WXK_NONE;
    }
}

} // namespace

CCanvasWnd::CCanvasWnd() : CDialog(IDD_CANVAS)
{
    MapCommands();
}

CCanvasWnd::~CCanvasWnd()
{
    KillTip();
}

void CCanvasWnd::MapCommands()
{
    auto onSurface = [this](void (CDesignSurface::*command)()) {
        return [this, command] {
            if (m_surface)
                (m_surface->*command)();
        };
    };
    Commands().On(ID_CANVAS_LOCK, onSurface(&CDesignSurface::LockCmd));
    Commands().On(ID_CANVAS_COPY, onSurface(&CDesignSurface::CopyCmd));
    Commands().On(ID_CANVAS_SEND_TO_BACK, onSurface(&CDesignSurface::SendToBackCmd));
    Commands().On(ID_CANVAS_BRING_TO_FRONT, onSurface(&CDesignSurface::BringToFrontCmd));
    Commands().On(ID_CANVAS_COMMAND_32859, onSurface(&CDesignSurface::Cmd32859));
    Commands().On(ID_CANVAS_COMMAND_32858, onSurface(&CDesignSurface::Cmd32858));
    Commands().On(ID_CANVAS_COMMAND_32857, onSurface(&CDesignSurface::Cmd32857));
    // The copies go where the right click that opened the menu was, not
    // where the pointer is when the command arrives.
    Commands().On(ID_CANVAS_PASTE, [this] {
        if (m_surface)
            m_surface->PasteCmd(m_rightClick.x, m_rightClick.y);
    });
}

bool CCanvasWnd::Create(CWnd* parent)
{
    return CDialog::Create(parent);
}

bool CCanvasWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_mouse.Release();
    SetPaintsWholeBackground();
    return true;
}

int CCanvasWnd::GetWidth() const
{
    return GetWindowRect().Width();
}

int CCanvasWnd::GetHeight() const
{
    return GetWindowRect().Height();
}

CPoint CCanvasWnd::GetPosition() const
{
    CRect rect = GetWindowRect();
    if (CWnd* parent = GetParent()) {
        parent->ScreenToClient(rect);
    }
    return rect.TopLeft();
}

void CCanvasWnd::MoveTo(int x, int y, int width, int height)
{
    MoveWindow(x > 0 ? x : 0, y > 0 ? y : 0, width, height, true);
}

void CCanvasWnd::MoveKeepingTopLeft(int width, int height)
{
    CPoint topLeft = GetPosition();
    MoveWindow(topLeft.x, topLeft.y, width, height, true);
}

void CCanvasWnd::SetWidth(int width)
{
    MoveKeepingTopLeft(width, GetHeight());
}

void CCanvasWnd::SetHeight(int height)
{
    MoveKeepingTopLeft(GetWidth(), height);
}

void CCanvasWnd::ScrollIntoView()
{
    if (m_scrollIntoView) {
        m_scrollIntoView();
    }
}

void CCanvasWnd::Invalidate()
{
    CWnd::Invalidate(true);
}

void CCanvasWnd::SetFocus()
{
    CWnd::SetFocus();
}

void CCanvasWnd::ShowTip(const CString& text, int x, int y)
{
    KillTip();
    m_tipText = text;
    m_tipPoint = CPoint(x, y);
    m_tipTimer = SetTimer(kTipTimerId, kTipDelayMilliseconds);
}

void CCanvasWnd::KillTip()
{
    if (m_tipTimer != 0) {
        KillTimer(m_tipTimer);
        m_tipTimer = 0;
    }
}

std::optional<CPoint> CCanvasWnd::GetPointerPosition() const
{
    if (!GetWx()) {
        return std::nullopt;
    }
    wxPoint point = GetWx()->ScreenToClient(wxGetMousePosition());
    return CPoint(point.x, point.y);
}

void CCanvasWnd::SetCursor(int cursorId)
{
    CCursor cursor = CCursor::Load(cursorId);
    if (!cursor.IsEmpty()) {
        CWnd::SetCursor(cursor);
    }
}

void CCanvasWnd::OnPaint(CWindowPaint& paint)
{
    CDesignView* view = m_surface ? m_surface->GetView() : nullptr;
    if (!view) {
        paint.FillSolidRect(GetClientRect(), 0xFFFFFF);
        return;
    }
    CBitmap frame = view->Paint();
    if (!frame.IsCreated()) {
        return; // the out-of-memory box has been shown; the frame is skipped
    }
    if (m_tipPending) {
        // Drawn over this frame only: the next repaint removes it.
        CDC dc(frame);
        DrawHoverTip(dc, m_tipText, m_tipPoint, WindowFont(*this));
        m_tipPending = false;
    }
    paint.Blit(frame.GetSurface());
}

void CCanvasWnd::OnSize(int type, int cx, int cy)
{
    CWnd::Invalidate(true);
}

void CCanvasWnd::OnMouseMove(unsigned flags, CPoint point)
{
    CCanvasMouse::Move move = m_mouse.OnMove(point, CSize(GetWidth(), GetHeight()), (flags & MK_LBUTTON) != 0);
    if (move.pullBack) {
        // Past the right or bottom edge: the pointer is pulled back one pixel
        // per move while the button is held, and the point goes no further.
        if (IsX11Display() && GetWx()) {
            GetWx()->WarpPointer(move.pullBack->x, move.pullBack->y);
        }
        return;
    }
    if (!m_surface) {
        return;
    }
    m_surface->SetControlDown((flags & MK_CONTROL) != 0);
    m_surface->OnMouseMove(point.x, point.y);
    if (move.drag) {
        m_surface->Drag(point.x, point.y);
    }
}

void CCanvasWnd::OnLButtonDown(unsigned flags, CPoint point)
{
    m_mouse.Press(point);
    SetCapture();
    if (m_surface) {
        m_surface->SetControlDown((flags & MK_CONTROL) != 0);
        m_surface->LButtonDown(point.x, point.y);
    }
    SetFocus();
}

void CCanvasWnd::OnLButtonUp(unsigned flags, CPoint point)
{
    m_mouse.Release();
    ReleaseCapture();
    if (m_surface) {
        m_surface->SetControlDown((flags & MK_CONTROL) != 0);
        m_surface->LButtonUp(point.x, point.y);
    }
    SetFocus();
}

void CCanvasWnd::OnLButtonDblClk(unsigned flags, CPoint point)
{
    // The double click stands for the second press.
    if (m_surface) {
        m_surface->SetControlDown((flags & MK_CONTROL) != 0);
        m_surface->LButtonDblClk(point.x, point.y);
    }
}

void CCanvasWnd::OnRButtonDown(unsigned flags, CPoint point)
{
    m_rightClick = point;
    if (m_surface) {
        m_surface->SetControlDown((flags & MK_CONTROL) != 0);
        m_surface->RButtonDown(point.x, point.y);
    }
    SetFocus();
}

void CCanvasWnd::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    // A display server that repeats a held key by pairs of press and release
    // sends releases while the key is still down: only the real release
    // nudges or deletes.
    wxKeyCode code = WxKeyOf(key);
    if (code != WXK_NONE && IsX11Display() && wxGetKeyState(code)) {
        return;
    }
    if (m_surface) {
        m_surface->OnKeyUp(key);
    }
}

bool CCanvasWnd::OnSetCursor()
{
    return m_surface && m_surface->OnSetCursor();
}

void CCanvasWnd::OnTimer(int id)
{
    if (id != m_tipTimer || m_tipTimer == 0) {
        return;
    }
    KillTip();
    m_tipPending = true;
    CWnd::Invalidate(false);
}

void CCanvasWnd::OnDestroy()
{
    KillTip();
}
