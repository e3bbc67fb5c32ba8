/*
 * Works out one scroll-bar action as a distance, cut at both ends of the range.
 */
#include "services/ScrollStep.h"

CScrollStep ComputeScrollStep(int code, int thumb, int step, int position, int range)
{
    CScrollStep result;
    result.position = position;
    int d = 0;
    switch (code) {
    case SCROLL_LINEUP: d = -step; break;
    case SCROLL_LINEDOWN: d = step; break;
    case SCROLL_PAGEUP: d = -2 * step; break;
    case SCROLL_PAGEDOWN: d = 2 * step; break;
    case SCROLL_THUMBPOSITION:
    case SCROLL_THUMBTRACK: d = thumb + (thumb % 2) - position; break;
    default: return result;
    }
    int p = position + d;
    // A distance past either end is cut to what remains: position 95, step 10 and range 100 give p
    // = 105, so d becomes 5 and scrolled -5.
    if (p <= 0) {
        d = -position;
        p = 0;
    } else if (p >= range) {
        d = range - position;
        p = range;
    }
    if (range <= 0)
        return result;
    result.position = p;
    result.scrolled = -d;
    result.changed = true;
    return result;
}
