/*
 * Draws a circle and a name for each hotspot at its already projected point, pairing the two lists
 * by index.
 */
#include "panorama/HotspotDots.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "services/HotspotPoint.h"

#include <algorithm>

void DrawHotspotDots(CDibBuffer& output, const std::vector<CPoint>& points, const std::vector<CHotspotPoint>& hotspots)
{
    // Lists of unequal length are drawn up to the end of the shorter one.
    const std::size_t count = std::min(points.size(), hotspots.size());
    if (output.IsEmpty() || count == 0) {
        return;
    }
    constexpr int kRadius = 10;
    CDC dc(output);
    const CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    const CPen previous = dc.SelectObject(red);
    for (std::size_t i = 0; i < count; ++i) {
        const CPoint centre = points[i];
        // A point at (100, 50) gets the bounding box (90, 40) to (110, 60).
        dc.Ellipse(centre.x - kRadius, centre.y - kRadius, centre.x + kRadius, centre.y + kRadius);
        dc.TextOut(centre.x - kRadius, centre.y + 15, hotspots[i].name);
    }
    dc.SelectObject(previous);
}
