#pragma once

// Scroll-bar codes as the platform numbers them.
enum EScrollCode {
    SCROLL_LINEUP = 0,
    SCROLL_LINEDOWN = 1,
    SCROLL_PAGEUP = 2,
    SCROLL_PAGEDOWN = 3,
    SCROLL_THUMBPOSITION = 4,
    SCROLL_THUMBTRACK = 5,
};

// One scroll-bar action worked out: the new position and the pixels the
// content moves by (the negated change of the position; 0 when nothing
// scrolls).
struct CScrollStep {
    int position = 0;
    int scrolled = 0;
    bool changed = false; // false: the window is left alone
};

// A line moves by `step`, a page by twice the step, the thumb to its position
// rounded up to an even number; the position stays within [0, range]. Codes
// above 5 and a range of 0 or less scroll nothing.
CScrollStep ComputeScrollStep(int code, int thumb, int step, int position, int range);
