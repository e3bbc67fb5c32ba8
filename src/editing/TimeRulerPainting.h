#pragma once

#include "base/Color.h"

class CDC;
class CFont;

// What the tour-path page's time ruler shows: its width, the band to draw
// (from the visible left to the visible right of the timeline), the time
// cursor's x and whether a path plays.
struct CTimeRulerState {
    int width = 0;
    int bandLeft = 0;
    int bandRight = 0;
    int cursorX = 0;
    bool filled = false;
};

constexpr int kTimeRulerHeight = 23;
constexpr COLORREF kTimeRulerTickColor = 0x808080;
constexpr COLORREF kTimeRulerCursorColor = 0x0000FF;

// Draws the ruler's band in timeline coordinates: a raised face 23 pixels
// high, a tick at the top and the bottom of every second, the labels 1, 5,
// 10, 15 ... centred in the cell of their second, and the cursor's
// indicator: a red box one cell wide, or a black bar of 2 pixels while a
// path plays.
void PaintTimeRuler(CDC& dc, const CTimeRulerState& state, const CFont& font);
