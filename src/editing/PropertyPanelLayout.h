#pragma once

#include "base/Rect.h"
#include "base/Size.h"

// The parts of the property panel below its object selector, in the
// panel's client coordinates.
struct CPropertyPanelLayout {
    CRect sortByCategory;
    CRect sortAlphabetically;
    CRect scroller;
    CRect splitter;
    CRect description;
};

// The panel of a dialog that shows one object, without the selector whose
// top was `selectorTop`: the sort buttons move up to 2 pixels below that
// top, the scroller takes 0.7 of the panel's height 2 pixels below them,
// the splitter follows 1 pixel below the scroller and the description runs
// from 1 pixel below the splitter to 1 pixel above the panel's bottom.
CPropertyPanelLayout LayOutWithoutSelector(const CPropertyPanelLayout& now, int selectorTop, int panelHeight);

// Where the scroller puts the grid of `rows` rows and how far it scrolls.
struct CPropertyScrollLayout {
    CRect grid;    // in the scroller's client coordinates
    int range = 0; // 0: no scrolling
};

// Rows of 20 pixels and 5 to spare: when they do not fit the scroller, the
// grid is as tall as they are and as wide as the scroller less its scroll
// bar, and the range is what does not fit; otherwise the grid fills the
// scroller inset by 1 pixel and nothing scrolls.
CPropertyScrollLayout LayOutPropertyScroller(int rows, CSize scroller, int scrollBarWidth);
