#pragma once

#include "base/Color.h"

// System colour indexes, with the platform's values, and their fixed colours:
// the classic scheme (button face RGB(212, 208, 200)), which the program's
// default colours match.
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;

// The colour of a system colour index; 0 (black) for an index not in the table.
COLORREF GetSysColor(int index);
