#pragma once

#include "ui/CmdMsg.h"
#include "ui/Wnd.h"

class CImageList;

// Column formats and item searches of CListCtrl.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr unsigned LVNI_ALL = 0;
constexpr unsigned LVNI_SELECTED = 2;
constexpr int LVSIL_SMALL = 1;

// A list view in report form: columns, rows with an icon from the small
// image list, single or multiple selection. -1 stands for "no row".
class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
    bool SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // A row at `index` (at the end when past it) showing `image` of the small list.
    int InsertItem(int index, const CString& text, int image = -1);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemText(int index, int column, const CString& text);
    CString GetItemText(int index, int column) const;
    // The next row after `start` (-1: from the first) with the flags (LVNI_SELECTED).
    int GetNextItem(int start, unsigned flags) const;
    int GetSelectedCount() const;
    // Sets the LVIS_SELECTED and LVIS_FOCUSED states named in `mask`.
    bool SetItemState(int index, unsigned state, unsigned mask);
    unsigned GetItemState(int index, unsigned mask) const;
    bool EnsureVisible(int index);
    // The list is not owned and must outlive its use.
    void SetImageList(CImageList* list, int which = LVSIL_SMALL);
    // The pixel width of a text in the list's font.
    int GetStringWidth(const CString& text) const;
};
