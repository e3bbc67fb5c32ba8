#pragma once

#include "ui/Wnd.h"

// A scroll-bar control. Its moves reach the parent's OnHScroll/OnVScroll;
// positions run from the range's minimum to maximum - page + 1.
class CScrollBar : public CWnd {
public:
    void SetScrollRange(int minPos, int maxPos, bool redraw = true);
    void SetScrollInfo(int minPos, int maxPos, int page, int pos, bool redraw = true);
    int SetScrollPos(int pos, bool redraw = true);
    int GetScrollPos() const;

private:
    int m_min = 0;
    int m_max = 0;
    int m_page = 0;
};
