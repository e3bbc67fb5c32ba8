#pragma once

#include "editing/SelectAgainPlaceTool.h"

// The place tool of the hotspot page: after a hotspot was placed, the
// hotspot tools' flags are cleared and the hotspot select tool is current
// and checked again.
class CHotspotPlaceTool : public CSelectAgainPlaceTool {
public:
    CHotspotPlaceTool(CCommandChecks& checks, std::function<void()> selectTool);
};
