#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Point.h"

class CDC;
class CFont;

// The background of the hover tip's text.
constexpr COLORREF kHoverTipColor = 0x00E1FFFF;

// Draws the hover tip over a rendered frame: a box in the context's current
// pen and brush from 2 pixels left of and 1 above the point to 3 right of and
// 1 below the text, and the text at the point in the font on the tip colour.
// The whole text is measured and drawn. The context's state is restored.
void DrawHoverTip(CDC& dc, const CString& text, CPoint at, const CFont& font);
