#pragma once

#include "ui/Wnd.h"

#include <wx/treebase.h>

// A tree control; the pages use a tree of single items.
class CTreeCtrl : public CWnd {
public:
    // An item under `parent` (a top item when `parent` is not ok).
    wxTreeItemId InsertItem(const CString& text, const wxTreeItemId& parent = wxTreeItemId());
    bool SelectItem(const wxTreeItemId& item);
    wxTreeItemId GetSelectedItem() const;
    CString GetItemText(const wxTreeItemId& item) const;
    bool DeleteAllItems();
    int GetCount() const;
};
