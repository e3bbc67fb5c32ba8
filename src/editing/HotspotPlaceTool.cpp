/*
 * Passes the hotspot page's select command and the moved callback to the shared place tool.
 */
#include "editing/HotspotPlaceTool.h"

#include "services/CommandIds.h"

CHotspotPlaceTool::CHotspotPlaceTool(CCommandChecks& checks, std::function<void()> selectTool)
    : CSelectAgainPlaceTool(checks, ID_HOTSPOT_SELECT_TOOL, std::move(selectTool))
{
}
