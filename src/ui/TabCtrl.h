#pragma once

#include "ui/Wnd.h"

// A row of tabs; choosing one sends TCN_SELCHANGE. The owner shows the
// content of each tab itself. -1 stands for "no tab".
class CTabCtrl : public CWnd {
public:
    int InsertItem(int index, const CString& text);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    bool DeleteAllItems();
};
