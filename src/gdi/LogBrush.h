#pragma once

#include "base/Color.h"

// The description of a brush: style (BS_SOLID, BS_NULL) and colour.
struct LOGBRUSH {
    unsigned lbStyle = 0;
    COLORREF lbColor = 0;
    unsigned long lbHatch = 0;
};
