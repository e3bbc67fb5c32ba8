#pragma once

#include "surface/DesignSurface.h"

#include <optional>
#include <utility>
#include <vector>

class CCommandChecks;

// The design surface of a page whose placing tools have cursors of their
// own (the map and hotspot pages): while a placing tool's check flag is
// set, its cursor shows everywhere; otherwise the base surface's resize
// and move cursors over objects, and the arrow (357) elsewhere. It always
// chooses the cursor.
class CPlacingSurface : public CDesignSurface {
public:
    // Pairs of a tool's command and its cursor, tested in order.
    using CursorTable = std::vector<std::pair<int, int>>;

    CPlacingSurface(const CCommandChecks& checks, CursorTable table) : m_checks(checks), m_table(std::move(table)) {}

    bool OnSetCursor() override;

    // The cursor of the first placing tool whose flag is set; none when
    // none is.
    std::optional<int> PlacingCursor() const;

private:
    const CCommandChecks& m_checks;
    CursorTable m_table;
};
