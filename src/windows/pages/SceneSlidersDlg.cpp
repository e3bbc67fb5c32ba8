/*
 * Couples two sliders with their value texts: SetView sets ranges and positions, ShowValues copies
 * the positions into the texts, and GetPan and GetTilt read the numbers back from those texts, not
 * from the sliders. A drag arrives in OnHScroll, which passes both values on to the handler.
 */
#include "windows/pages/SceneSlidersDlg.h"

#include "ui/SliderCtrl.h"
#include "windows/pages/SceneViewPageIds.h"

#include <algorithm>
#include <cstdlib>

namespace {

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

CSceneSlidersDlg::CSceneSlidersDlg() : CPaneDialog(IDD_FLAT_SCENE_SLIDERS) {}

CSliderCtrl* CSceneSlidersDlg::Slider(int id) const
{
    return GetControl<CSliderCtrl>(id);
}

void CSceneSlidersDlg::SetView(CSize picture, int pan, int tilt)
{
    const std::pair<int, std::pair<int, int>> sliders[] = {{IDC_FLAT_PAN, {picture.cx, pan}},
                                                           {IDC_FLAT_TILT, {picture.cy, tilt}}};
    for (const auto& [id, rangeAndPos] : sliders) {
        if (CSliderCtrl* slider = Slider(id)) {
            // A picture without a size still has a slider that can be
            // shown: a range of one pixel.
            slider->SetRange(0, std::max(1, rangeAndPos.first), true);
            // The range comes first, because a trackbar clips a position to the range it has at
            // that moment.
            slider->SetPos(rangeAndPos.second);
        }
    }
    ShowValues();
}

void CSceneSlidersDlg::SetViewSize(CSize view)
{
    SetDlgItemText(IDC_VIEW_WIDTH_TEXT, Number(view.cx));
    SetDlgItemText(IDC_VIEW_HEIGHT_TEXT, Number(view.cy));
}

int CSceneSlidersDlg::GetPan() const
{
    return std::atoi(GetDlgItemText(IDC_FLAT_PAN_TEXT).GetString());
}

int CSceneSlidersDlg::GetTilt() const
{
    return std::atoi(GetDlgItemText(IDC_FLAT_TILT_TEXT).GetString());
}

void CSceneSlidersDlg::ShowValues()
{
    for (auto [slider, text] :
         {std::pair{IDC_FLAT_PAN, IDC_FLAT_PAN_TEXT}, std::pair{IDC_FLAT_TILT, IDC_FLAT_TILT_TEXT}}) {
        if (const CSliderCtrl* control = Slider(slider)) {
            SetDlgItemText(text, Number(control->GetPos()));
        }
    }
}

void CSceneSlidersDlg::OnHScroll(int code, int pos, CWnd* bar)
{
    // The null test matters: Slider gives null for a missing control, which would equal a null
    // bar.
    if (!bar || (bar != Slider(IDC_FLAT_PAN) && bar != Slider(IDC_FLAT_TILT))) {
        return;
    }
    // The texts must be current before the handler runs, since GetPan and GetTilt read them.
    ShowValues();
    if (m_moved) {
        m_moved(GetPan(), GetTilt());
    }
}
