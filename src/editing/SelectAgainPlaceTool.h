#pragma once

#include "surface/PlaceTool.h"

#include <functional>

class CCommandChecks;

// The place tool of a page whose placements are one click each (the map
// and hotspot pages): when the button is released, the page's tool check
// flags are cleared, its select tool's flag is set and the page makes its
// select tool current again.
class CSelectAgainPlaceTool : public CPlaceTool {
public:
    // `selectToolId`: the command of the page's select tool, whose set of
    // flags is cleared; `selectTool`: what the page does to make its select
    // tool current.
    CSelectAgainPlaceTool(CCommandChecks& checks, int selectToolId, std::function<void()> selectTool)
        : m_checks(checks),
          m_selectToolId(selectToolId),
          m_selectTool(std::move(selectTool))
    {
    }

    void OnPlacementDone(int x, int y) override;

private:
    CCommandChecks& m_checks;
    int m_selectToolId;
    std::function<void()> m_selectTool;
};
