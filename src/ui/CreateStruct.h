#pragma once

#include "base/Rect.h"
#include "ui/Cursor.h"

#include <optional>

// What a window is about to be made with: its styles (WS_*), its rectangle
// and the look of its class, the cursor over it and its background colour
// (the toolkit's own while unset). A window's PreCreateWindow may change
// them before the toolkit window exists.
struct CCreateStruct {
    unsigned style = 0;
    CRect rect;
    std::optional<EStandardCursor> cursor;
    // The system's colour of a window's client area.
    bool windowColourBackground = false;
};
