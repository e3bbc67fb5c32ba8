/*
 * Builds the scrolling area around the tour window and lets the user resize that window by
 * dragging. Creation wires surface, view and window element to one canvas window and places it. A
 * press starts the resize state and takes the capture; each active move then steps width and
 * height, refits the scroll bars and tells the owner. The scroll positions must change together
 * with the contents, because the window's rectangle is read from the real window and not stored.
 */
#include "windows/pages/SkinCanvasWnd.h"

#include "editing/DocumentContext.h"
#include "editing/SkinCanvasScroll.h"
#include "surface/CanvasWiring.h"
#include "surface/CursorIds.h"
#include "tourproject/TourProject.h"
#include "windows/pages/SkinPageIds.h"
#include "windows/shell/ScrollHelper.h"
#include "windows/shell/WindowEdges.h"

#include <wx/settings.h>
#include <wx/window.h>

namespace {

constexpr int kInitialWidth = 400;
constexpr int kInitialHeight = 300;

// The cursors over the canvas beside the window, by their ids.
constexpr int kResizeCursors[] = {IDCUR_SURFACE_SIZE_WE, IDCUR_SURFACE_SIZE_NS, IDCUR_SURFACE_SIZE_NWSE};

} // namespace

CSkinCanvasWnd::CSkinCanvasWnd(CDocumentContext& context, CDesignTool& tool, std::function<void()> windowResized)
    : CDialog(IDD_SKIN_CANVAS),
      m_context(context),
      m_tool(tool),
      m_windowResized(std::move(windowResized)),
      m_surface(context.GetCommandChecks())
{
    m_window.SetProject(&context.GetProject());
}

bool CSkinCanvasWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The window canvas is placed unscrolled below, so the positions must start at 0 to agree with
    // it.
    m_verticalPosition = 0;
    m_horizontalPosition = 0;

    m_drawing = &m_context.GetProject().GetSkinDrawing();
    m_surface.SetMainWindowServices(&m_context.GetMainWindow());
    m_surface.SetApplicationVisitor(&m_context.GetVisitor());
    WireCanvas(m_surface, *m_drawing, m_view, m_windowCanvas, m_window, m_tool);
    m_windowCanvas.SetScrollIntoView([this] { ScrollToElement(); });

    if (m_windowCanvas.Create(this)) {
        CPoint topLeft;
        if (const CWnd* place = GetDlgItem(IDC_SKIN_WINDOW_PLACE))
            topLeft = GetRectInParent(*place).TopLeft();
        m_windowCanvas.MoveWindow(topLeft.x, topLeft.y, kInitialWidth, kInitialHeight, true);
        m_windowCanvas.ShowWindow(SW_SHOW);
    }
    m_window.ResetDefaults();
    return true;
}

// Includes the scrolling done so far, so left and top can be negative.
CRect CSkinCanvasWnd::WindowRect() const
{
    return GetRectInParent(m_windowCanvas);
}

// Each direction's fit yields the range, the position within it and the distance by which the
// contents must move to match. The page calls this even when the canvas could not be created,
// hence the test for a window.
void CSkinCanvasWnd::ScrollToElement()
{
    if (!HasWindow())
        return;
    const CRect client = GetClientRect();
    const CSkinScrollFit vertical = FitSkinScroll(m_verticalPosition, m_window.GetHeight(), client.Height());
    m_verticalRange = vertical.range;
    SetScrollRange(SB_VERT, 0, m_verticalRange, true);
    // Moves the tour window with the contents; without it the stored position and the window's
    // real place would drift apart.
    if (vertical.scrolled != 0)
        ScrollWindow(0, vertical.scrolled);
    m_verticalPosition = vertical.position;
    SetScrollPos(SB_VERT, m_verticalPosition);

    const CSkinScrollFit horizontal = FitSkinScroll(m_horizontalPosition, m_window.GetWidth(), client.Width());
    m_horizontalRange = horizontal.range;
    SetScrollRange(SB_HORZ, 0, m_horizontalRange, true);
    if (horizontal.scrolled != 0)
        ScrollWindow(horizontal.scrolled, 0);
    m_horizontalPosition = horizontal.position;
    SetScrollPos(SB_HORZ, m_horizontalPosition);
}

void CSkinCanvasWnd::OnVScroll(int code, int pos, CWnd* bar)
{
    CScrollHelper::ScrollVertically(*this, code, pos, nullptr, kSkinCanvasScrollStep, m_verticalPosition,
                                    m_verticalRange);
}

void CSkinCanvasWnd::OnHScroll(int code, int pos, CWnd* bar)
{
    CScrollHelper::ScrollHorizontally(*this, code, pos, nullptr, kSkinCanvasScrollStep, m_horizontalPosition,
                                      m_horizontalRange);
}

void CSkinCanvasWnd::OnLButtonDown(unsigned flags, CPoint point)
{
    // The capture taken next keeps the moves coming when the pointer passes over the tour window
    // or leaves the canvas.
    m_resize.Press(point);
    SetCapture();
}

void CSkinCanvasWnd::OnMouseMove(unsigned flags, CPoint point)
{
    const CSkinWindowResize::Move move = m_resize.OnMove(point, WindowRect(), m_window.IsLocked());
    if (!move.active)
        return;
    // A move can step both directions. HeightStep reads the rectangle anew, so it keeps the width
    // just set here.
    if (move.widthStep)
        WidthStep(move.dx);
    if (move.heightStep)
        HeightStep(move.dy);
    ScrollToElement();
    if (m_windowResized)
        m_windowResized();
}

void CSkinCanvasWnd::WidthStep(int dx)
{
    const CRect window = WindowRect();
    const CSkinEdgeStep step =
        StepSkinWindowEdge(window.left, window.right, dx, m_horizontalRange, m_horizontalPosition);
    if (!step.resized)
        return;
    m_windowCanvas.MoveWindow(window.left, window.top, step.end - window.left, window.Height(), true);
    // Contents and position move in opposite senses: at position 50 a scrolledBack of 20 shifts
    // the contents 20 pixels right and leaves position 30.
    if (step.scrolledBack != 0) {
        ScrollWindow(step.scrolledBack, 0);
        m_horizontalPosition -= step.scrolledBack;
        SetScrollPos(SB_HORZ, m_horizontalPosition);
    }
}

void CSkinCanvasWnd::HeightStep(int dy)
{
    const CRect window = WindowRect();
    const CSkinEdgeStep step = StepSkinWindowEdge(window.top, window.bottom, dy, m_verticalRange, m_verticalPosition);
    if (!step.resized)
        return;
    m_windowCanvas.MoveWindow(window.left, window.top, window.Width(), step.end - window.top, true);
    if (step.scrolledBack != 0) {
        ScrollWindow(0, step.scrolledBack);
        m_verticalPosition -= step.scrolledBack;
        SetScrollPos(SB_VERT, m_verticalPosition);
    }
}

void CSkinCanvasWnd::OnLButtonUp(unsigned flags, CPoint point)
{
    EndResize();
}

void CSkinCanvasWnd::OnKillFocus()
{
    EndResize();
}

// The capture has gone already, so just the drag state is dropped.
void CSkinCanvasWnd::OnCaptureChanged()
{
    m_resize.Release();
}

// Drops the drag state before the capture, so that a capture change that follows finds no drag. It
// also runs without a drag, when the focus is lost.
void CSkinCanvasWnd::EndResize()
{
    m_resize.Release();
    if (HasCapture())
        ReleaseCapture();
}

bool CSkinCanvasWnd::OnSetCursor()
{
    // Loaded once, at first use. The flag is set even when a cursor fails to load; the test for an
    // empty one below then leaves the pointer to the default handling.
    if (!m_cursorsLoaded) {
        for (int i = 0; i < 3; ++i)
            m_cursors[i] = CCursor::Load(kResizeCursors[i]);
        m_cursorsLoaded = true;
    }
    // The pointer and both rectangles are in screen coordinates here, unlike WindowRect.
    const wxPoint pointer = wxGetMousePosition();
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, GetWx());
    const int cursor = SkinCanvasCursor(CPoint(pointer.x, pointer.y), m_windowCanvas.GetWindowRect(), GetWindowRect(),
                                        scrollBar, m_window.IsLocked());
    for (int i = 0; i < 3; ++i) {
        if (cursor == kResizeCursors[i] && !m_cursors[i].IsEmpty()) {
            SetCursor(m_cursors[i]);
            return true;
        }
    }
    return false;
}
