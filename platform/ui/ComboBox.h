#pragma once

#include "platform/ui/Wnd.h"

// A drop-down list; -1 stands for "no item" (CB_ERR).
class CComboBox : public CWnd {
public:
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CString GetLBText(int index) const;
    // The first item after `startAfter` (-1: from the start, wrapping round)
    // that begins with `prefix`, compared without case; -1 when none.
    int FindString(int startAfter, const CString& prefix) const;
    int FindStringExact(int startAfter, const CString& text) const;
    // Selects the item FindString finds; the selection stays when none is found.
    int SelectString(int startAfter, const CString& prefix);
};
