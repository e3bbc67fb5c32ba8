#pragma once

#include "windows/pages/PictureSelectTool.h"

// The select tool of the map page: the picture select tool; a drag on empty
// map drags the map with the pointer.
class CMapSelectTool : public CPictureSelectTool {
public:
    using CPictureSelectTool::CPictureSelectTool;
};
