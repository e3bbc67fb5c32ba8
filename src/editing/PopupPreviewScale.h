#pragma once

#include "base/Rect.h"
#include "base/Size.h"

// The pop-up options' preview of the tour window: the window shrunk (never
// enlarged) to fit the preview area, its size cut to whole pixels, centred
// in the area.
class CPopupPreviewScale {
public:
    CPopupPreviewScale(CSize area, CSize tourWindow);

    // The smaller of the two ratios area / window, at most 1; 1 for a window
    // without size.
    double GetScale() const { return m_scale; }
    // The canvas in the area's coordinates: the window's size times the
    // scale, cut to whole pixels, moved by integer halves of the spare room.
    const CRect& GetCanvasRect() const { return m_canvas; }

private:
    double m_scale = 1;
    CRect m_canvas;
};
