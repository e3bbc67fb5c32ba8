#pragma once

#include "surface/DesignTool.h"

// The branch of the canvas tools: the select tool and the place tool.
class CCanvasTool : public CDesignTool {};
