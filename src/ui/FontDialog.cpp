#include "ui/FontDialog.h"

#include "base/MessageBoxPresenter.h"
#include "ui/DialogOwner.h"
#include "ui/WxText.h"

#include <wx/fontdlg.h>

#include <cmath>

int CFontDialog::DoModal()
{
    wxFontData data;
    data.EnableEffects(false);
    wxFontInfo info(m_choice.pointSize10 > 0 ? m_choice.pointSize10 / 10.0 : 10.0);
    if (!m_choice.faceName.IsEmpty())
        info.FaceName(ToWx(m_choice.faceName));
    data.SetInitialFont(wxFont(info.Bold(m_choice.bold).Italic(m_choice.italic)));
    wxFontDialog dialog(DialogOwnerWindow(m_parent), data);
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;
    const wxFont font = dialog.GetFontData().GetChosenFont();
    if (!font.IsOk())
        return IDCANCEL;
    m_choice.faceName = FromWx(font.GetFaceName());
    m_choice.pointSize10 = static_cast<int>(std::lround(font.GetFractionalPointSize() * 10.0));
    m_choice.bold = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    m_choice.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    return IDOK;
}
