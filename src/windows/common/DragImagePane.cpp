/*
 * Shows the part of a picture that starts at the drag offset. A left press starts a drag and takes
 * the mouse capture, each move that the drag state accepts goes to the offset handler and
 * repaints, and releasing the button or losing the capture ends it.
 */
#include "windows/common/DragImagePane.h"

#include "gdi/DC.h"
#include "gdi/SystemColors.h"
#include "windows/common/PaneResourceIds.h"

CDragImagePane::CDragImagePane(CWnd* parent) : CPaneDialog(IDD_DRAG_IMAGE, parent) {}

bool CDragImagePane::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    m_picture.Release();
    m_drag.Reset();
    SetPaintsWholeBackground();
    return true;
}

void CDragImagePane::SetPicture(const CString& path)
{
    m_picture.LoadFromFile(path);
    Invalidate(false);
}

void CDragImagePane::SetOffset(int x, int y)
{
    // The handler is not called here, so a handler that sets another pane's offset does not set
    // off a loop.
    m_drag.SetOffset({x, y});
    Invalidate(false);
}

void CDragImagePane::OnLButtonDown(unsigned flags, CPoint point)
{
    m_drag.Press(point);
    SetCapture();
}

void CDragImagePane::OnMouseMove(unsigned flags, CPoint point)
{
    const CSize picture(m_picture.GetWidth(), m_picture.GetHeight());
    if (!m_drag.Drag(point, picture, GetClientRect().Size())) {
        return;
    }
    if (m_onOffset) {
        m_onOffset(GetOffset().x, GetOffset().y);
    }
    Invalidate(false);
}

void CDragImagePane::OnLButtonUp(unsigned flags, CPoint point)
{
    // The drag ends before the capture is given up, so OnCaptureChanged finds nothing left to end.
    m_drag.Release();
    if (HasCapture()) {
        ReleaseCapture();
    }
    Invalidate(false);
}

void CDragImagePane::OnCaptureChanged()
{
    m_drag.Release(); // the capture was taken away: the drag is over
}

void CDragImagePane::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    m_paint.Paint(paint, client.Size(), [this, &client](CDC& dc) {
        // Beyond a small picture the pane shows its background.
        dc.FillRect(client, CBrush(GetSysColor(COLOR_BTNFACE)));
        if (m_picture.IsLoaded()) {
            m_picture.DrawPart(dc, client, GetOffset());
        }
    });
}
