/*
 * The placeholder is looked up first, so a missing one returns before the window is moved or
 * shown.
 */
#include "windows/common/PlaceOverControl.h"

#include "ui/Wnd.h"
#include "windows/shell/WindowEdges.h"

bool PlaceOverControl(CWnd& window, const CWnd& parent, int controlId)
{
    const CWnd* placeholder = parent.GetDlgItem(controlId);
    if (!placeholder) {
        return false;
    }
    window.MoveWindow(GetRectInParent(*placeholder), true);
    window.ShowWindow(SW_SHOW);
    return true;
}
