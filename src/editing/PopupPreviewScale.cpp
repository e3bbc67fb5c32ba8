/*
 * Fits the tour window into the preview area and centres it there.
 */
#include "editing/PopupPreviewScale.h"

#include <algorithm>

CPopupPreviewScale::CPopupPreviewScale(CSize area, CSize tourWindow)
{
    // Guards the divisions; a window without width or height keeps the scale of 1.
    if (tourWindow.cx > 0 && tourWindow.cy > 0) {
        m_scale =
            std::min({1.0, static_cast<double>(area.cx) / tourWindow.cx, static_cast<double>(area.cy) / tourWindow.cy});
    }
    // An area of 400 by 400 and a window of 800 by 600 give the ratios 0.5 and 0.67, so the scale
    // is 0.5, the size 400 by 300 and the canvas (0, 50, 400, 350).
    const int width = static_cast<int>(tourWindow.cx * m_scale);
    const int height = static_cast<int>(tourWindow.cy * m_scale);
    const int left = (area.cx - width) / 2;
    const int top = (area.cy - height) / 2;
    m_canvas = CRect(left, top, left + width, top + height);
}
