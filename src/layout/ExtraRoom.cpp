/*
 * Computes by how much a window exceeds the layout size and applies the main window's excess to
 * rectangles.
 */
#include "layout/ExtraRoom.h"

#include "services/ApplicationServices.h"

int ExtraWidthOf(int windowWidth)
{
    // A width of 1000 gives 200 and one of 700 gives 0, so the room is never negative.
    return windowWidth > kLayoutWidth ? windowWidth - kLayoutWidth : 0;
}

int ExtraHeightOf(int windowHeight)
{
    return windowHeight > kLayoutHeight ? windowHeight - kLayoutHeight : 0;
}

CSize CurrentExtraRoom()
{
    const CMainWindowServices* services = GetMainWindowServices();
    // Without services the room is zero and rectangles stay unchanged.
    return services ? CSize(services->GetExtraWidth(), services->GetExtraHeight()) : CSize(0, 0);
}

void GrowRectByExtraRoom(CRect& rect, bool horizontally, bool vertically)
{
    const CSize room = CurrentExtraRoom();
    if (horizontally)
        rect.right += room.cx;
    if (vertically)
        rect.bottom += room.cy;
}

void ShiftRectByExtraRoom(CRect& rect, bool horizontally, bool vertically)
{
    const CSize room = CurrentExtraRoom();
    rect.OffsetRect(horizontally ? room.cx : 0, vertically ? room.cy : 0);
}
