#pragma once

#include "ui/ItemListWnd.h"

// A drop-down list.
class CComboBox : public CItemListWnd {
public:
    CString GetLBText(int index) const { return GetItemText(index); }
    // Selects the item FindString finds; the selection stays when none is found.
    int SelectString(int startAfter, const CString& prefix);
};
