/*
 * Passes the map page's select command and the moved callback to the shared place tool.
 */
#include "editing/MapPlaceTool.h"

#include "services/CommandIds.h"

CMapPlaceTool::CMapPlaceTool(CCommandChecks& checks, std::function<void()> selectTool)
    : CSelectAgainPlaceTool(checks, ID_MAP_SELECT_TOOL, std::move(selectTool))
{
}
