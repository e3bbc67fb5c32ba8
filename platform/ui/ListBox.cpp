#include "platform/ui/ListBox.h"

#include "platform/ui/WxText.h"

#include <wx/listbox.h>

namespace {

wxListBox* List(wxWindow* window)
{
    return dynamic_cast<wxListBox*>(window);
}

}  // namespace

int CListBox::AddString(const CString& text)
{
    auto* list = List(GetWx());
    return list ? list->Append(ToWx(text)) : -1;
}

int CListBox::InsertString(int index, const CString& text)
{
    auto* list = List(GetWx());
    if (!list) return -1;
    if (index < 0 || index > static_cast<int>(list->GetCount())) index = static_cast<int>(list->GetCount());
    return list->Insert(ToWx(text), static_cast<unsigned>(index));
}

int CListBox::DeleteString(int index)
{
    auto* list = List(GetWx());
    if (!list || index < 0 || index >= static_cast<int>(list->GetCount())) return -1;
    list->Delete(static_cast<unsigned>(index));
    return static_cast<int>(list->GetCount());
}

void CListBox::ResetContent()
{
    if (auto* list = List(GetWx())) list->Clear();
}

int CListBox::GetCount() const
{
    auto* list = List(GetWx());
    return list ? static_cast<int>(list->GetCount()) : 0;
}

int CListBox::GetCurSel() const
{
    auto* list = List(GetWx());
    return list ? list->GetSelection() : -1;
}

int CListBox::SetCurSel(int index)
{
    auto* list = List(GetWx());
    if (!list) return -1;
    if (index < 0 || index >= static_cast<int>(list->GetCount())) {
        list->SetSelection(wxNOT_FOUND);
        return -1;
    }
    list->SetSelection(index);
    return index;
}

CString CListBox::GetText(int index) const
{
    auto* list = List(GetWx());
    if (!list || index < 0 || index >= static_cast<int>(list->GetCount())) return {};
    return FromWx(list->GetString(static_cast<unsigned>(index)));
}

int CListBox::FindStringExact(int startAfter, const CString& text) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const int index = (startAfter + 1 + i) % count;
        if (GetText(index).CompareNoCase(text) == 0) return index;
    }
    return -1;
}

int CListBox::GetSelCount() const
{
    return static_cast<int>(GetSelItems().size());
}

std::vector<int> CListBox::GetSelItems() const
{
    std::vector<int> items;
    if (auto* list = List(GetWx())) {
        wxArrayInt selections;
        list->GetSelections(selections);
        items.assign(selections.begin(), selections.end());
    }
    return items;
}

void CListBox::SetSel(int index, bool select)
{
    auto* list = List(GetWx());
    if (list && index >= 0 && index < static_cast<int>(list->GetCount())) list->SetSelection(index, select);
}
