#pragma once

#include "editing/SelectAgainPlaceTool.h"

// The place tool of the map page: after a map hotspot or a compass was
// placed, the map tools' flags are cleared and the map select tool is
// current and checked again.
class CMapPlaceTool : public CSelectAgainPlaceTool {
public:
    CMapPlaceTool(CCommandChecks& checks, std::function<void()> selectTool);
};
