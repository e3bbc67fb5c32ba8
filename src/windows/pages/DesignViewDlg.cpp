/*
 * Hosts the canvas window of a picture and its objects in a pane with scroll bars. The model
 * computes layouts and scaling from the client size, which it is given before each layout or fit;
 * Apply then carries a layout out on the canvas and the bars. Both FitToView and ShowNaturalSize
 * do the layout first and change the scale second. Scroll-bar messages and pointer panning both go
 * through CScrollHelper with the same position and range members, and end in a repaint.
 */
#include "windows/pages/DesignViewDlg.h"

#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/pages/HotspotMapPageIds.h"
#include "windows/shell/ScrollHelper.h"

#include <cstdlib>

CDesignViewDlg::CDesignViewDlg(const CTourProject& project) : CPaneDialog(IDD_DESIGN_VIEW), m_model(project)
{
    m_model.SetView(&m_view);
}

CDesignViewDlg::~CDesignViewDlg() = default;

// Wires up whatever the page supplied before creation. SetSurface and SetCanvasObject merely store
// a pointer, so a later call to them would not reach the view or the canvas window.
bool CDesignViewDlg::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    m_scrollX = 0;
    m_scrollY = 0;
    if (m_surface) {
        m_surface->SetDrawing(m_model.GetDrawing());
        m_surface->SetView(&m_view);
        m_surface->SetCanvasObject(m_canvasObject);
    }
    m_view.SetSurface(m_surface);
    m_view.SetWnd(&m_canvas);
    if (m_canvasObject) {
        m_canvasObject->SetCanvas(&m_canvas);
    }
    m_canvas.SetSurface(m_surface);
    if (m_canvas.Create(this)) {
        PlaceOverControl(m_canvas, *this, IDC_DESIGN_VIEW_CANVAS);
    }
    return true;
}

void CDesignViewDlg::SetDrawing(CDrawing* drawing)
{
    m_model.SetDrawing(drawing);
    if (m_surface) {
        m_surface->SetDrawing(drawing);
    }
}

void CDesignViewDlg::ReleaseDrawing()
{
    m_model.ReleaseDrawing();
    // The selection is emptied before the surface loses the drawing, while the selected objects
    // still exist.
    if (m_surface) {
        m_surface->ClearSelection();
        m_surface->SetDrawing(nullptr);
    }
}

CSize CDesignViewDlg::ClientSize() const
{
    const CRect client = GetClientRect();
    return {client.Width(), client.Height()};
}

float CDesignViewDlg::GetFitScale()
{
    m_model.SetClientSize(ClientSize());
    return m_model.GetFitScale();
}

void CDesignViewDlg::Apply(const design_view::CLayout& layout, bool rangesAlways)
{
    if (layout.canvas) {
        // The contents go back to the start before the canvas moves, so that
        // its place is the layout's whatever was scrolled.
        if (m_scrollX != 0 || m_scrollY != 0) {
            // With the position at (30, 12) the contents move 30 right and 12 down, which undoes
            // the scroll.
            ScrollWindow(m_scrollX, m_scrollY);
        }
        const CRect& canvas = *layout.canvas;
        m_canvas.MoveTo(canvas.left, canvas.top, canvas.Width(), canvas.Height());
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        m_scrollX = 0;
        m_scrollY = 0;
    }
    // A natural layout that gives no canvas rectangle leaves canvas, positions and ranges alone; a
    // fitted one passes its maxima on even then.
    if (layout.canvas || rangesAlways) {
        SetScrollRanges(layout.horizontalMaximum, layout.verticalMaximum);
    }
}

void CDesignViewDlg::SetScrollRanges(int horizontalMaximum, int verticalMaximum)
{
    // Positions run from 0, so the ranges do too.
    m_maxY = verticalMaximum;
    SetScrollRange(SB_VERT, 0, m_maxY, true);
    m_maxX = horizontalMaximum;
    SetScrollRange(SB_HORZ, 0, m_maxX, true);
    m_scrollX = 0;
    m_scrollY = 0;
}

void CDesignViewDlg::LayoutNatural()
{
    m_model.SetClientSize(ClientSize());
    Apply(m_model.LayoutNatural(), false);
}

void CDesignViewDlg::LayoutFitted()
{
    m_model.SetClientSize(ClientSize());
    Apply(m_model.LayoutFitted(), true);
}

void CDesignViewDlg::ApplyFitScale()
{
    m_model.SetClientSize(ClientSize());
    m_model.ApplyFitScale();
}

void CDesignViewDlg::RemoveFitScale()
{
    m_model.RemoveFitScale();
}

void CDesignViewDlg::FitToView()
{
    LayoutFitted();
    ApplyFitScale();
}

void CDesignViewDlg::ShowNaturalSize()
{
    LayoutNatural();
    RemoveFitScale();
}

void CDesignViewDlg::Relayout()
{
    if (IsFitted()) {
        FitToView();
    } else {
        LayoutNatural();
    }
}

void CDesignViewDlg::Repaint()
{
    Invalidate(true);
    if (m_surface) {
        m_surface->Invalidate();
    }
}

void CDesignViewDlg::Scroll(int bar, int code, int thumb, int step)
{
    SetRedraw(false);
    if (bar == SB_HORZ) {
        CScrollHelper::ScrollHorizontally(*this, code, thumb, nullptr, step, m_scrollX, m_maxX);
    } else {
        CScrollHelper::ScrollVertically(*this, code, thumb, nullptr, step, m_scrollY, m_maxY);
    }
    // Turning redraw back on paints nothing by itself, so the repaint is asked for explicitly.
    SetRedraw(true);
    Repaint();
}

void CDesignViewDlg::OnHScroll(int code, int pos, CWnd* bar)
{
    Scroll(SB_HORZ, code, pos, kScrollStep);
}

void CDesignViewDlg::OnVScroll(int code, int pos, CWnd* bar)
{
    Scroll(SB_VERT, code, pos, kScrollStep);
}

void CDesignViewDlg::Pan(int dx, int dy)
{
    // A pointer moving right drags the contents right: the position goes
    // toward the start.
    SetRedraw(false);
    // The distance travels as the step of a single line scroll: dx = 12 becomes one SB_LINELEFT of
    // 12, dx = -5 one SB_LINERIGHT of 5. A zero component leaves its bar alone.
    if (dx != 0) {
        CScrollHelper::ScrollHorizontally(*this, dx > 0 ? SB_LINELEFT : SB_LINERIGHT, 0, nullptr, std::abs(dx),
                                          m_scrollX, m_maxX);
    }
    if (dy != 0) {
        CScrollHelper::ScrollVertically(*this, dy > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr, std::abs(dy), m_scrollY,
                                        m_maxY);
    }
    SetRedraw(true);
    Repaint();
}
