#pragma once

#include <optional>

// What the tour-path page does with one playback position that the path
// viewer reports (milliseconds of the path, or -1 when playback stopped):
// the time cursor is filled while a path plays; it moves to the whole second
// reached, unless that is 0 or where it is; and when the new place lies
// beyond the visible part of the canvas, the timeline scrolls right by the
// visible width less one step, or by one step when that would pass the
// content's end (never past it).
struct CPlayPositionStep {
    bool playing = false;
    std::optional<int> cursorX; // where the cursor goes
    int newOffset = 0;          // the horizontal scroll offset afterwards
};

// `offset` and `range` are the horizontal scroll offset and its largest
// value; `visibleWidth` the width of the canvas's visible part.
CPlayPositionStep ComputePlayPositionStep(int milliseconds, int step, int cursorX, int visibleWidth, int offset,
                                          int range);
