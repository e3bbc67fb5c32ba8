#pragma once

#include "ui/Wnd.h"

// A progress bar over a range (0 to 100 at first).
class CProgressCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    int SetPos(int pos);
    int GetPos() const;
    void SetStep(int step) { m_step = step; }
    int StepIt();

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};
