/*
 * Puts the current placing tool's cursor ahead of the surface's own, which also serves while there
 * is no canvas window.
 */
#include "editing/SkinDesignSurface.h"

#include "editing/SkinTools.h"
#include "surface/Canvas.h"
#include "surface/DesignView.h"

bool CSkinDesignSurface::OnSetCursor()
{
    const int cursor = SkinToolCursor(m_checks);
    CCanvas* window = GetView() ? GetView()->GetWnd() : nullptr;
    if (cursor == 0 || !window)
        return UpdateCursor();
    window->SetCursor(cursor);
    return true;
}
