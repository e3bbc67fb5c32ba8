#include "editing/SelectAgainPlaceTool.h"

#include "services/CommandChecks.h"

void CSelectAgainPlaceTool::OnPlacementDone(int x, int y)
{
    // Choose clears the other flags of the select tool's set and sets its own.
    m_checks.Choose(m_selectToolId);
    if (m_selectTool) {
        m_selectTool();
    }
}
