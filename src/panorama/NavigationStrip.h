#pragma once

#include "base/Point.h"
#include "base/Rect.h"
#include "gdi/DibBuffer.h"

// The viewer's strip of eight navigation buttons, 192 x 24 pixels at the
// bottom right of the view, each button 24 pixels wide, from the left: pan
// left, pan right, tilt up, tilt down, stop, reset view, zoom in, zoom out.
class CNavigationStrip {
public:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 24;
    static constexpr int kButtonWidth = 24;

    enum EButton {
        NONE = -1,
        PAN_LEFT = 0,
        PAN_RIGHT,
        TILT_UP,
        TILT_DOWN,
        STOP,
        RESET_VIEW,
        ZOOM_IN,
        ZOOM_OUT,
    };

    // Where the strip lies in a view of that size.
    static CRect RectIn(int viewWidth, int viewHeight);
    // The button under `point` (view pixels from the top left), NONE outside.
    static EButton ButtonAt(CPoint point, int viewWidth, int viewHeight);

    // The strip's picture (bitmap IDB_VIEWER_STRIP of the resource module);
    // false, and no picture, when the library lacks it or it cannot be
    // decoded. The strip still answers clicks without it.
    bool LoadBitmap();
    const CDibBuffer& GetBitmap() const { return m_bitmap; }

private:
    CDibBuffer m_bitmap;
};
