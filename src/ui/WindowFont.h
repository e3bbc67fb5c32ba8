#pragma once

#include "gdi/Font.h"

class CWnd;

// The window's font for drawing into its own pictures: the toolkit font's
// face at its point size, or the default GUI font when the window has none.
CFont WindowFont(const CWnd& window);
