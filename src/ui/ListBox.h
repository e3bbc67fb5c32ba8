#pragma once

#include "ui/ItemListWnd.h"

#include <vector>

// A list box, with single or multiple selection.
class CListBox : public CItemListWnd {
public:
    CString GetText(int index) const { return GetItemText(index); }
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    void SetSel(int index, bool select = true);
};
