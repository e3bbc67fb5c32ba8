#pragma once

class CScrollBar;
class CWnd;

// One scroll-bar action carried out on a scrolled window: a line moves by
// `step`, a page by twice the step, the thumb to its position rounded up
// to even, within [0, range]. The window's content scrolls, the scroll bar
// control (or, without one, the window's own bar) takes the new position,
// and `position` is updated. Returns the pixels the content moved (the
// negated change of the position); 0 when nothing scrolled (codes above 5,
// a range of 0 or less).
class CScrollHelper {
public:
    virtual ~CScrollHelper() = default;

    static int ScrollVertically(CWnd& window, int code, int thumb, CScrollBar* bar, int step, int& position, int range);
    static int ScrollHorizontally(CWnd& window, int code, int thumb, CScrollBar* bar, int step, int& position,
                                  int range);
};
