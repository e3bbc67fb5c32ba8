#pragma once

#include "ui/Button.h"
#include "ui/UiBitmap.h"

#include <string>

// A push button that shows one of four pictures: up, down (pressed),
// focused and disabled.
class CBitmapButton : public CButton {
public:
    // Pictures by bitmap name ("SORTCU", ...); empty names and missing
    // bitmaps leave that state without a picture. True when the up picture loaded.
    bool LoadBitmaps(const std::string& up, const std::string& down = {}, const std::string& focus = {},
                     const std::string& disabled = {});
    bool LoadBitmaps(int up, int down = 0, int focus = 0, int disabled = 0);
    void SetBitmaps(const CUiBitmap& up, const CUiBitmap& down, const CUiBitmap& focus, const CUiBitmap& disabled);
    // The picture set of `stem`: the bitmaps named `stem` with "U", "D",
    // "F" and "X" added.
    bool LoadBitmapSet(const std::string& stem);
    // Wraps control `id` of `parent` and loads the picture set of `stem`.
    bool SubclassWithBitmapSet(int id, CWnd* parent, const std::string& stem);
    // Wraps control `id` of `parent` and loads the picture set named by the
    // control's text.
    bool AutoLoad(int id, CWnd* parent);
};
