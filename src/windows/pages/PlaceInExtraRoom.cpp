/*
 * Lays a window over a control's rectangle, adjusted for extra room.
 */
#include "windows/pages/PlaceInExtraRoom.h"

#include "layout/ExtraRoom.h"
#include "ui/Wnd.h"
#include "windows/shell/WindowEdges.h"

void PlaceInExtraRoom(CWnd& window, const CWnd& page, int controlId, CExtraRoomRule rule)
{
    const CWnd* control = page.GetDlgItem(controlId);
    if (!control) {
        return;
    }
    // Read afresh on each call, so where the window is the control itself, a second call adds the
    // room again.
    CRect rect = GetRectInParent(*control);
    GrowRectByExtraRoom(rect, rule.growAcross, rule.growDown);
    ShiftRectByExtraRoom(rect, rule.moveAcross, rule.moveDown);
    window.MoveWindow(rect, true);
    window.ShowWindow(SW_SHOW);
}
