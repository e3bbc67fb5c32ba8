/*
 * Adds selection calls for single and multiple choice on top of the item list. If the window is
 * not a wxListBox, the selection reads as empty and SetSel does nothing.
 */
#include "ui/ListBox.h"

#include <wx/listbox.h>

int CListBox::GetSelCount() const
{
    return static_cast<int>(GetSelItems().size());
}

std::vector<int> CListBox::GetSelItems() const
{
    std::vector<int> items;
    if (auto* list = dynamic_cast<wxListBox*>(GetWx())) {
        wxArrayInt selections;
        list->GetSelections(selections);
        items.assign(selections.begin(), selections.end());
    }
    return items;
}

void CListBox::SetSel(int index, bool select)
{
    auto* list = dynamic_cast<wxListBox*>(GetWx());
    if (list && index >= 0 && index < static_cast<int>(list->GetCount()))
        list->SetSelection(index, select);
}
