/*
 * Drives a wxListCtrl through report-list calls and translates column formats, search flags and
 * row states to the toolkit's constants. Apart from GetStringWidth, the methods cast the window
 * through List and report failure, zero or an empty text when that gives null. Reading or changing
 * an existing row first goes through HasRow.
 */
#include "ui/ListCtrl.h"

#include "ui/ImageList.h"
#include "ui/WxText.h"

#include <wx/listctrl.h>

namespace {

wxListCtrl* List(wxWindow* window)
{
    return dynamic_cast<wxListCtrl*>(window);
}

// True only for a non-null list and an index from 0 to the count less one, so callers may use the
// pointer without another test.
bool HasRow(const wxListCtrl* list, int index)
{
    return list && index >= 0 && index < list->GetItemCount();
}

} // namespace

int CListCtrl::InsertColumn(int column, const CString& heading, int format, int width)
{
    auto* list = List(GetWx());
    if (!list)
        return -1;
    // A format other than right or centre falls back to left.
    const wxListColumnFormat align = format == LVCFMT_RIGHT    ? wxLIST_FORMAT_RIGHT
                                     : format == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE
                                                               : wxLIST_FORMAT_LEFT;
    return static_cast<int>(list->InsertColumn(column, ToWx(heading), align, width));
}

bool CListCtrl::SetColumnWidth(int column, int width)
{
    auto* list = List(GetWx());
    return list && list->SetColumnWidth(column, width);
}

int CListCtrl::GetColumnWidth(int column) const
{
    auto* list = List(GetWx());
    return list ? list->GetColumnWidth(column) : 0;
}

int CListCtrl::InsertItem(int index, const CString& text, int image)
{
    auto* list = List(GetWx());
    if (!list)
        return -1;
    // A negative index also means the end. Callers should keep the returned index, since it is the
    // control's answer and not necessarily the one passed in.
    if (index < 0 || index > list->GetItemCount())
        index = list->GetItemCount();
    return static_cast<int>(list->InsertItem(index, ToWx(text), image));
}

bool CListCtrl::DeleteItem(int index)
{
    auto* list = List(GetWx());
    return HasRow(list, index) && list->DeleteItem(index);
}

bool CListCtrl::DeleteAllItems()
{
    auto* list = List(GetWx());
    return list && list->DeleteAllItems();
}

int CListCtrl::GetItemCount() const
{
    auto* list = List(GetWx());
    return list ? list->GetItemCount() : 0;
}

bool CListCtrl::SetItemText(int index, int column, const CString& text)
{
    auto* list = List(GetWx());
    if (!HasRow(list, index))
        return false;
    list->SetItem(index, column, ToWx(text));
    return true;
}

CString CListCtrl::GetItemText(int index, int column) const
{
    auto* list = List(GetWx());
    return HasRow(list, index) ? FromWx(list->GetItemText(index, column)) : CString();
}

int CListCtrl::GetNextItem(int start, unsigned flags) const
{
    auto* list = List(GetWx());
    if (!list)
        return -1;
    // Without LVNI_SELECTED any row qualifies. To walk the selection, pass each result back as
    // `start`: with rows 1 and 4 selected, -1 gives 1, 1 gives 4, and 4 gives -1.
    const int state = (flags & LVNI_SELECTED) ? wxLIST_STATE_SELECTED : wxLIST_STATE_DONTCARE;
    return static_cast<int>(list->GetNextItem(start, wxLIST_NEXT_ALL, state));
}

int CListCtrl::GetSelectedCount() const
{
    auto* list = List(GetWx());
    return list ? list->GetSelectedItemCount() : 0;
}

bool CListCtrl::SetItemState(int index, unsigned state, unsigned mask)
{
    auto* list = List(GetWx());
    if (!HasRow(list, index))
        return false;
    long wxState = 0;
    long wxMask = 0;
    // `mask` names the states to change and `state` gives their new values. LVIS_SELECTED in the
    // mask with state 0 deselects the row, while a bit set only in `state` is ignored.
    if (mask & LVIS_SELECTED) {
        wxMask |= wxLIST_STATE_SELECTED;
        if (state & LVIS_SELECTED)
            wxState |= wxLIST_STATE_SELECTED;
    }
    if (mask & LVIS_FOCUSED) {
        wxMask |= wxLIST_STATE_FOCUSED;
        if (state & LVIS_FOCUSED)
            wxState |= wxLIST_STATE_FOCUSED;
    }
    return list->SetItemState(index, wxState, wxMask);
}

unsigned CListCtrl::GetItemState(int index, unsigned mask) const
{
    auto* list = List(GetWx());
    if (!HasRow(list, index))
        return 0;
    // A missing row and a row with none of the requested states both give 0.
    unsigned state = 0;
    if ((mask & LVIS_SELECTED) && list->GetItemState(index, wxLIST_STATE_SELECTED))
        state |= LVIS_SELECTED;
    if ((mask & LVIS_FOCUSED) && list->GetItemState(index, wxLIST_STATE_FOCUSED))
        state |= LVIS_FOCUSED;
    return state;
}

bool CListCtrl::EnsureVisible(int index)
{
    auto* list = List(GetWx());
    return HasRow(list, index) && list->EnsureVisible(index);
}

void CListCtrl::SetImageList(CImageList* images, int which)
{
    auto* list = List(GetWx());
    // Values of `which` other than LVSIL_SMALL are ignored, and null takes the images away.
    // SetImageList, unlike AssignImageList, leaves ownership with the caller.
    if (list && which == LVSIL_SMALL)
        list->SetImageList(images ? images->GetWx() : nullptr, wxIMAGE_LIST_SMALL);
}

int CListCtrl::GetStringWidth(const CString& text) const
{
    // Text can be measured in any window, so no cast to a list is needed.
    return GetWx() ? GetWx()->GetTextExtent(ToWx(text)).x : 0;
}
