#include "platform/ui/ComboBox.h"

#include "platform/ui/WxText.h"

#include <wx/choice.h>

namespace {

wxChoice* Choice(wxWindow* window)
{
    return dynamic_cast<wxChoice*>(window);
}

template <typename Match>
int FindFrom(const CComboBox& combo, int startAfter, Match match)
{
    const int count = combo.GetCount();
    if (startAfter < -1 || startAfter >= count) startAfter = -1;
    for (int i = 0; i < count; ++i) {
        const int index = (startAfter + 1 + i) % count;
        if (match(combo.GetLBText(index))) return index;
    }
    return -1;
}

}  // namespace

int CComboBox::AddString(const CString& text)
{
    auto* choice = Choice(GetWx());
    return choice ? choice->Append(ToWx(text)) : -1;
}

int CComboBox::InsertString(int index, const CString& text)
{
    auto* choice = Choice(GetWx());
    if (!choice) return -1;
    if (index < 0 || index > static_cast<int>(choice->GetCount())) index = static_cast<int>(choice->GetCount());
    return choice->Insert(ToWx(text), static_cast<unsigned>(index));
}

int CComboBox::DeleteString(int index)
{
    auto* choice = Choice(GetWx());
    if (!choice || index < 0 || index >= static_cast<int>(choice->GetCount())) return -1;
    choice->Delete(static_cast<unsigned>(index));
    return static_cast<int>(choice->GetCount());
}

void CComboBox::ResetContent()
{
    if (auto* choice = Choice(GetWx())) choice->Clear();
}

int CComboBox::GetCount() const
{
    auto* choice = Choice(GetWx());
    return choice ? static_cast<int>(choice->GetCount()) : 0;
}

int CComboBox::GetCurSel() const
{
    auto* choice = Choice(GetWx());
    return choice ? choice->GetSelection() : -1;
}

int CComboBox::SetCurSel(int index)
{
    auto* choice = Choice(GetWx());
    if (!choice) return -1;
    if (index < 0 || index >= static_cast<int>(choice->GetCount())) {
        choice->SetSelection(wxNOT_FOUND);
        return -1;
    }
    choice->SetSelection(index);
    return index;
}

CString CComboBox::GetLBText(int index) const
{
    auto* choice = Choice(GetWx());
    if (!choice || index < 0 || index >= static_cast<int>(choice->GetCount())) return {};
    return FromWx(choice->GetString(static_cast<unsigned>(index)));
}

int CComboBox::FindString(int startAfter, const CString& prefix) const
{
    return FindFrom(*this, startAfter, [&](const CString& item) {
        return item.GetLength() >= prefix.GetLength() && item.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
    });
}

int CComboBox::FindStringExact(int startAfter, const CString& text) const
{
    return FindFrom(*this, startAfter, [&](const CString& item) { return item.CompareNoCase(text) == 0; });
}

int CComboBox::SelectString(int startAfter, const CString& prefix)
{
    const int index = FindString(startAfter, prefix);
    if (index >= 0) SetCurSel(index);
    return index;
}
