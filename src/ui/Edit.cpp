#include "ui/Edit.h"

#include "ui/WxText.h"

#include <wx/textctrl.h>

namespace {

wxTextCtrl* Text(wxWindow* window)
{
    return dynamic_cast<wxTextCtrl*>(window);
}

} // namespace

void CEdit::SetReadOnly(bool readOnly)
{
    if (auto* text = Text(GetWx()))
        text->SetEditable(!readOnly);
}

bool CEdit::IsReadOnly() const
{
    auto* text = Text(GetWx());
    return text && !text->IsEditable();
}

void CEdit::SetSel(int start, int end)
{
    if (auto* text = Text(GetWx()))
        text->SetSelection(start, end);
}

void CEdit::GetSel(int& start, int& end) const
{
    long from = 0;
    long to = 0;
    if (auto* text = Text(GetWx()))
        text->GetSelection(&from, &to);
    start = static_cast<int>(from);
    end = static_cast<int>(to);
}

void CEdit::ReplaceSel(const CString& replacement)
{
    if (auto* text = Text(GetWx()))
        text->WriteText(ToWx(replacement));
}

void CEdit::LimitText(int characters)
{
    // The toolkit limits single-line edits only.
    auto* text = Text(GetWx());
    if (text && !text->IsMultiLine())
        text->SetMaxLength(characters > 0 ? static_cast<unsigned long>(characters) : 0);
}
