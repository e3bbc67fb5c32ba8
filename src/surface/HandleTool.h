#pragma once

#include "surface/DesignTool.h"

// The branch of the tools that resize handles belong to.
class CHandleTool : public CDesignTool {};
