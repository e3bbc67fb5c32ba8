#pragma once

#include "base/Rect.h"

// The room that the main window has beyond the size that dialog templates
// are laid out for, by which pages grow and move their controls.
constexpr int kLayoutWidth = 800;
constexpr int kLayoutHeight = 569;

// A window's outer width minus 800 when it is wider, else 0; its outer
// height minus 569 when it is taller, else 0.
int ExtraWidthOf(int windowWidth);
int ExtraHeightOf(int windowHeight);

// The main window's room now, asked of the application's main-window
// services at every call (none without them).
CSize CurrentExtraRoom();

// Moves the right edge right by the extra width (horizontally) and the
// bottom edge down by the extra height (vertically).
void GrowRectByExtraRoom(CRect& rect, bool horizontally, bool vertically);

// Moves the whole rectangle right by the extra width (horizontally) and
// down by the extra height (vertically): for controls anchored to the
// right or bottom edge.
void ShiftRectByExtraRoom(CRect& rect, bool horizontally, bool vertically);
