/*
 * Reads and sets the check state of whichever wxWidgets control is wrapped, found by dynamic_cast;
 * one that is neither check box nor radio button reads as unchecked and ignores SetCheck.
 */
#include "ui/Button.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

int CButton::GetCheck() const
{
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWx()))
        return box->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    if (auto* radio = dynamic_cast<wxRadioButton*>(GetWx()))
        return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWx()))
        box->SetValue(check != 0);
    // Checking a radio button makes wxWidgets clear the others in its group.
    if (auto* radio = dynamic_cast<wxRadioButton*>(GetWx()))
        radio->SetValue(check != 0);
}
