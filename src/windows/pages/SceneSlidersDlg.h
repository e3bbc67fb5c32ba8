#pragma once

#include "base/Size.h"
#include "windows/common/PaneDialog.h"

#include <functional>

class CSliderCtrl;

// The sliders of a flat scene on the scene view page (template 167): where
// the initial view lies on the picture, in pixels across and down, with
// their values, and the size of the view. Moving a slider shows its value
// and tells the page.
class CSceneSlidersDlg : public CPaneDialog {
public:
    CSceneSlidersDlg();

    // Called with the two values after a slider moved.
    void SetMovedHandler(std::function<void(int pan, int tilt)> moved) { m_moved = std::move(moved); }

    // Ranges over the picture (0 to its width and height) and positions.
    void SetView(CSize picture, int pan, int tilt);
    void SetViewSize(CSize view);
    // The values as their texts show them (read as atoi reads them).
    int GetPan() const;
    int GetTilt() const;

protected:
    void OnHScroll(int code, int pos, CWnd* bar) override;

private:
    CSliderCtrl* Slider(int id) const;
    void ShowValues();

    std::function<void(int pan, int tilt)> m_moved;
};
