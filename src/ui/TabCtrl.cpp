/*
 * Runs a row of tabs on a wxNotebook whose pages are empty panels. Indexes are zero-based, and -1
 * reports no tab or a failed call.
 */
#include "ui/TabCtrl.h"

#include "ui/WxText.h"

#include <wx/notebook.h>
#include <wx/panel.h>

namespace {

wxNotebook* Tabs(wxWindow* window)
{
    return dynamic_cast<wxNotebook*>(window);
}

} // namespace

int CTabCtrl::InsertItem(int index, const CString& text)
{
    auto* tabs = Tabs(GetWx());
    if (!tabs)
        return -1;
    const int count = static_cast<int>(tabs->GetPageCount());
    // An index outside 0 to count appends: with 3 tabs, both -1 and 7 become 3.
    if (index < 0 || index > count)
        index = count;
    // Each tab gets an empty page: the owner's own windows show its content.
    auto* page = new wxPanel(tabs);
    if (!tabs->InsertPage(static_cast<size_t>(index), page, ToWx(text), false)) {
        // The notebook did not take the page, so it is removed here instead of staying behind as a
        // stray child.
        delete page;
        return -1;
    }
    return index;
}

int CTabCtrl::GetItemCount() const
{
    auto* tabs = Tabs(GetWx());
    return tabs ? static_cast<int>(tabs->GetPageCount()) : 0;
}

int CTabCtrl::GetCurSel() const
{
    auto* tabs = Tabs(GetWx());
    // A notebook without a selected page also gives -1, the value of wxNOT_FOUND.
    return tabs ? tabs->GetSelection() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    auto* tabs = Tabs(GetWx());
    if (!tabs || index < 0 || index >= static_cast<int>(tabs->GetPageCount()))
        return -1;
    const int previous = tabs->GetSelection();
    tabs->ChangeSelection(static_cast<size_t>(index)); // as with the platform's tabs, no notification
    return previous;
}

bool CTabCtrl::DeleteAllItems()
{
    auto* tabs = Tabs(GetWx());
    return tabs && tabs->DeleteAllPages();
}
