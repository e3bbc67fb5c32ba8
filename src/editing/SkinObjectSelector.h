#pragma once

#include "base/CString.h"

#include <vector>

class CDrawObject;
class CDrawing;

// What the inspector's object selector lists for the skin: the window's
// name, then the name of every element in drawing order; the name chosen
// is the first selected element's, or the window's when nothing is
// selected.
struct CSkinObjectSelector {
    std::vector<CString> names;
    CString chosen;
};

CSkinObjectSelector SkinObjectSelectorFor(const CDrawObject& window, const CDrawing& drawing,
                                          const CDrawObject* firstSelected);
