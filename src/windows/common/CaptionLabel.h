#pragma once

#include "base/Color.h"
#include "ui/Static.h"

// The caption of a page or pane: a static control of the dialog, taken over
// and shown in white on blue-grey.
class CCaptionLabel : public CStatic {
public:
    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kBackColor = RGB(45, 91, 141);

    // Takes over control `id` of `parent` (a dialog) and gives it the
    // caption's colours; false when there is no such control.
    bool SubclassDlgItem(int id, CWnd* parent);
};
