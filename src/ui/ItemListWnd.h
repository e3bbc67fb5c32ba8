#pragma once

#include "ui/Wnd.h"

// What list boxes and drop-down lists share: a list of text items and a
// current item. -1 stands for "no item" (LB_ERR, CB_ERR).
class CItemListWnd : public CWnd {
public:
    // The index the item got (its sorted place in a sorted list).
    int AddString(const CString& text);
    // At `index`; at the end when -1 or past it.
    int InsertString(int index, const CString& text);
    // The count left, -1 when there is no such item.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 (or any index without an item) clears the selection and gives -1.
    int SetCurSel(int index);
    CString GetItemText(int index) const;
    // The first item after `startAfter` (-1: from the start, wrapping round)
    // equal to `text` without case; -1 when none.
    int FindStringExact(int startAfter, const CString& text) const;
    // The same for an item that begins with `prefix`.
    int FindString(int startAfter, const CString& prefix) const;
};
