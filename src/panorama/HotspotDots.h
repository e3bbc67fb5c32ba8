#pragma once

#include "base/CString.h"
#include "base/Point.h"
#include "gdi/DibBuffer.h"

#include <vector>

class CHotspotPoint;

// Marks projected hotspots in a view: for each, an ellipse of radius 10
// around its point (view pixels from the top left) drawn with a red
// one-pixel pen over the default white brush, and its name at
// (x - 10, y + 15) in the default font. Parts outside the view are clipped.
void DrawHotspotDots(CDibBuffer& output, const std::vector<CPoint>& points, const std::vector<CHotspotPoint>& hotspots);
