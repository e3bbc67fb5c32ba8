/*
 * Works out, without touching any window, how a reported playback time moves the time cursor and
 * the scroll offset.
 */
#include "editing/PlayPositionReport.h"

#include <algorithm>

CPlayPositionStep ComputePlayPositionStep(int milliseconds, int step, int cursorX, int visibleWidth, int offset,
                                          int range)
{
    CPlayPositionStep result;
    result.playing = milliseconds != -1;
    result.newOffset = offset;
    if (!result.playing) {
        return result;
    }
    // Integer division drops the part of a second: 25400 ms with a step of 10 gives 10 * 25 = 250.
    const int x = step * (milliseconds / 1000);
    if (x == 0 || x == cursorX) {
        return result;
    }
    result.cursorX = x;
    // With x 250, visible width 200, offset 0 and step 10, 190 < 250 asks for a scroll by 190. A
    // range of 300 allows it; a range of 100 does not, so the offset becomes 10.
    if (visibleWidth + offset - step < x) {
        int by = visibleWidth - step;
        if (offset + by > range) {
            by = step;
        }
        result.newOffset = std::clamp(offset + by, 0, std::max(range, 0));
    }
    return result;
}
