/*
 * Offers list-box style calls on wxWidgets controls that hold text items. Items casts the window
 * to wxControlWithItems, so with no window or another kind of control the calls return -1, 0 or an
 * empty text, or do nothing. Both searches share FindFrom and differ only in how they compare.
 */
#include "ui/ItemListWnd.h"

#include "ui/WxText.h"

#include <wx/ctrlsub.h>

namespace {

wxControlWithItems* Items(wxWindow* window)
{
    return dynamic_cast<wxControlWithItems*>(window);
}

bool HasItem(const wxControlWithItems* items, int index)
{
    return items && index >= 0 && index < static_cast<int>(items->GetCount());
}

// Visits each item once, beginning after `startAfter` and wrapping round. With 4 items and
// startAfter 2 the order is 3, 0, 1, 2, so the starting item is tried last. An empty list never
// enters the loop, which also keeps the modulo from dividing by zero.
template <typename Match>
int FindFrom(const CItemListWnd& list, int startAfter, Match match)
{
    const int count = list.GetCount();
    if (startAfter < -1 || startAfter >= count)
        startAfter = -1;
    for (int i = 0; i < count; ++i) {
        const int index = (startAfter + 1 + i) % count;
        if (match(list.GetItemText(index)))
            return index;
    }
    return -1;
}

} // namespace

int CItemListWnd::AddString(const CString& text)
{
    auto* items = Items(GetWx());
    return items ? items->Append(ToWx(text)) : -1;
}

int CItemListWnd::InsertString(int index, const CString& text)
{
    auto* items = Items(GetWx());
    if (!items)
        return -1;
    if (index < 0 || index > static_cast<int>(items->GetCount()))
        index = static_cast<int>(items->GetCount());
    return items->Insert(ToWx(text), static_cast<unsigned>(index));
}

int CItemListWnd::DeleteString(int index)
{
    auto* items = Items(GetWx());
    if (!HasItem(items, index))
        return -1;
    items->Delete(static_cast<unsigned>(index));
    return static_cast<int>(items->GetCount());
}

void CItemListWnd::ResetContent()
{
    if (auto* items = Items(GetWx()))
        items->Clear();
}

int CItemListWnd::GetCount() const
{
    auto* items = Items(GetWx());
    return items ? static_cast<int>(items->GetCount()) : 0;
}

int CItemListWnd::GetCurSel() const
{
    auto* items = Items(GetWx());
    return items ? items->GetSelection() : -1;
}

int CItemListWnd::SetCurSel(int index)
{
    auto* items = Items(GetWx());
    if (!items)
        return -1;
    // An index without an item is a request to clear, so -1 comes back even when clearing worked.
    if (!HasItem(items, index)) {
        items->SetSelection(wxNOT_FOUND);
        return -1;
    }
    items->SetSelection(index);
    return index;
}

CString CItemListWnd::GetItemText(int index) const
{
    auto* items = Items(GetWx());
    return HasItem(items, index) ? FromWx(items->GetString(static_cast<unsigned>(index))) : CString();
}

int CItemListWnd::FindStringExact(int startAfter, const CString& text) const
{
    return FindFrom(*this, startAfter, [&](const CString& item) { return item.CompareNoCase(text) == 0; });
}

int CItemListWnd::FindString(int startAfter, const CString& prefix) const
{
    return FindFrom(*this, startAfter, [&](const CString& item) {
        // The length test rejects items shorter than the prefix; an empty prefix matches the first
        // item visited.
        return item.GetLength() >= prefix.GetLength() && item.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
    });
}
