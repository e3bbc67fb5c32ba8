#pragma once

#include "base/Color.h"
#include "ui/UiBitmap.h"
#include "ui/Wnd.h"

// A static text, picture or frame of a dialog.
class CStatic : public CWnd {
public:
    // Shows a picture (static pictures only).
    void SetBitmap(const CUiBitmap& bitmap);
    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
};
