#pragma once

#include "ui/Wnd.h"

// An edit control: single line, multi-line or read-only.
class CEdit : public CWnd {
public:
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const;
    // Selects characters [start, end); (0, -1) selects everything.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const CString& text);
    void LimitText(int characters);
};
