#pragma once

#include "platform/base/Color.h"
#include "platform/ui/UiBitmap.h"
#include "platform/ui/Wnd.h"

// A static text, picture or frame of a dialog.
class CStatic : public CWnd {
public:
    // Shows a picture (static pictures only).
    void SetBitmap(const CUiBitmap& bitmap);
    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
};
