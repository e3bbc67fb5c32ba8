#pragma once

#include "ui/Wnd.h"

// A track bar. Its moves reach the parent's OnHScroll/OnVScroll.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int minPos, int maxPos, bool redraw = false);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);
    int GetPos() const;
    void SetPageSize(int size);
    void SetLineSize(int size);
    void SetTicFreq(int frequency);
};
