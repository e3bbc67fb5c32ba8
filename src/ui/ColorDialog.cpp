#include "ui/ColorDialog.h"

#include "base/MessageBoxPresenter.h"
#include "ui/DialogOwner.h"

#include <wx/colordlg.h>

int CColorDialog::DoModal()
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxColour(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)));
    wxColourDialog dialog(DialogOwnerWindow(m_parent), &data);
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;
    const wxColour chosen = dialog.GetColourData().GetColour();
    m_color = RGB(chosen.Red(), chosen.Green(), chosen.Blue());
    return IDOK;
}
