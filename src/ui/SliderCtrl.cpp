/*
 * Forwards track-bar calls to the wxSlider behind the window, keeping no range or position of its
 * own. Each method looks the slider up again through Slider; when the window is absent or of
 * another type, setters do nothing and getters return 0. A returned 0 can therefore mean either a
 * real value or no slider.
 */
#include "ui/SliderCtrl.h"

#include <wx/slider.h>

namespace {

wxSlider* Slider(wxWindow* window)
{
    return dynamic_cast<wxSlider*>(window);
}

} // namespace

void CSliderCtrl::SetRange(int minPos, int maxPos, bool redraw)
{
    if (auto* slider = Slider(GetWx())) {
        slider->SetRange(minPos, maxPos);
        if (redraw)
            slider->Refresh();
    }
}

int CSliderCtrl::GetRangeMin() const
{
    auto* slider = Slider(GetWx());
    return slider ? slider->GetMin() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    auto* slider = Slider(GetWx());
    return slider ? slider->GetMax() : 0;
}

void CSliderCtrl::SetPos(int pos)
{
    if (auto* slider = Slider(GetWx()))
        slider->SetValue(pos);
}

int CSliderCtrl::GetPos() const
{
    auto* slider = Slider(GetWx());
    return slider ? slider->GetValue() : 0;
}

void CSliderCtrl::SetPageSize(int size)
{
    if (auto* slider = Slider(GetWx()))
        slider->SetPageSize(size);
}

void CSliderCtrl::SetLineSize(int size)
{
    if (auto* slider = Slider(GetWx()))
        slider->SetLineSize(size);
}

void CSliderCtrl::SetTicFreq(int frequency)
{
    // Tick marks are drawn where the toolkit supports them.
    if (auto* slider = Slider(GetWx()))
        slider->SetTickFreq(frequency);
}
