/*
 * Chooses the mouse cursor from the command check flags, falling back to the base surface's
 * cursors and then to the arrow.
 */
#include "editing/PlacingSurface.h"

#include "services/CommandChecks.h"
#include "surface/Canvas.h"
#include "surface/CursorIds.h"
#include "surface/DesignView.h"

std::optional<int> CPlacingSurface::PlacingCursor() const
{
    // Table order decides: if two flags are set, the earlier pair gives the cursor.
    for (const auto& [commandId, cursorId] : m_table) {
        if (m_checks.IsChecked(commandId)) {
            return cursorId;
        }
    }
    return std::nullopt;
}

bool CPlacingSurface::OnSetCursor()
{
    CCanvas* window = GetView() ? GetView()->GetWnd() : nullptr;
    if (!window) {
        return true;
    }
    // A placing cursor ends the choice, so UpdateCursor is not even called while a placing tool is
    // on.
    if (std::optional<int> cursor = PlacingCursor()) {
        window->SetCursor(*cursor);
    } else if (!UpdateCursor()) {
        window->SetCursor(IDCUR_SURFACE_ARROW);
    }
    return true;
}
