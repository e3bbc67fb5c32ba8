#include "windows/shell/SplitterTracker.h"

#include "ui/WindowPaint.h"

#include <wx/dc.h>
#include <wx/window.h>

namespace {

constexpr int kThickness = 3; // the lines at position - 1 and position + 1
constexpr COLORREF kLineColor = RGB(200, 200, 200);

} // namespace

void CSplitterTracker::ShowAt(CWnd& parent, bool vertical, int position, const CRect& bar)
{
    m_vertical = vertical;
    const CRect rect = vertical ? CRect(position - 1, bar.top, position - 1 + kThickness, bar.bottom)
                                : CRect(bar.left, position - 1, bar.right, position - 1 + kThickness);
    if (!HasWindow()) {
        if (!CreateChild(&parent, rect, -1, 0))
            return;
        SetPaintsWholeBackground();
    } else {
        MoveWindow(rect, true);
    }
    ShowWindow(SW_SHOW);
    GetWx()->Raise();
    UpdateWindow();
}

void CSplitterTracker::Hide()
{
    DestroyWindow();
}

void CSplitterTracker::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    const wxColour background = GetWx()->GetParent()->GetBackgroundColour();
    paint.FillSolidRect(client, RGB(background.Red(), background.Green(), background.Blue()));
    if (m_vertical) {
        paint.FillSolidRect(CRect(0, 0, 1, client.bottom), kLineColor);
        paint.FillSolidRect(CRect(kThickness - 1, 0, kThickness, client.bottom), kLineColor);
    } else {
        paint.FillSolidRect(CRect(0, 0, client.right, 1), kLineColor);
        paint.FillSolidRect(CRect(0, kThickness - 1, client.right, kThickness), kLineColor);
    }
}
