#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

// A list box; -1 stands for "no item" (LB_ERR).
class CListBox : public CWnd {
public:
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CString GetText(int index) const;
    int FindStringExact(int startAfter, const CString& text) const;
    // Multiple selection.
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    void SetSel(int index, bool select = true);
};
