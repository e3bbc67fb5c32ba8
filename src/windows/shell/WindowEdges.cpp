#include "windows/shell/WindowEdges.h"

#include "services/WindowEdge.h"
#include "ui/Wnd.h"

#include <wx/window.h>

namespace {

void MoveEdge(CWnd& window, int delta, int type)
{
    if (!window.GetWx() || !window.GetWx()->GetParent())
        return;
    window.MoveWindow(MoveRectEdge(GetRectInParent(window), delta, type), true);
}

} // namespace

CRect GetRectInParent(const CWnd& window)
{
    if (!window.GetWx())
        return {};
    const wxRect r = window.GetWx()->GetRect();
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

void MoveWindowEdgeHorizontal(CWnd& window, int delta, int type)
{
    if (type == EDGE_RIGHT || type == EDGE_LEFT)
        MoveEdge(window, delta, type);
}

void MoveWindowEdgeVertical(CWnd& window, int delta, int type)
{
    if (type == EDGE_BOTTOM || type == EDGE_TOP)
        MoveEdge(window, delta, type);
}
