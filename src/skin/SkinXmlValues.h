#pragma once

#include "base/Color.h"

class CColorType;
class CLocationType;
class CSizeType;

// The value elements that skin elements write: a colour as Red, Green and
// Blue (bits 0-7, 8-15, 16-23), read back with each part cut to 8 bits.
CColorType MakeColorXml(COLORREF color);
COLORREF ColorFromXml(const CColorType& color);
// X, then Y.
CLocationType MakeLocationXml(int x, int y);
// Height, then Width: the order of every element's Size.
CSizeType MakeSizeXml(int width, int height);
// Width, then Height: the order of the window's progress bar.
CSizeType MakeWidthFirstSizeXml(int width, int height);
