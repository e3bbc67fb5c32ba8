/*
 * Computes one common scale for the canvas and then, from the rounded canvas size, a separate
 * scale for each axis that both conversions share. FromCanvas repeats ToCanvas on the original
 * numbers to find out which of them were changed.
 */
#include "editing/ImageAreaScale.h"

#include <algorithm>
#include <cmath>

namespace {

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

CImageAreaScale::CImageAreaScale(CSize area, CSize tourWindow)
{
    if (tourWindow.cx > 0 && tourWindow.cy > 0) {
        // The tighter side decides: a 1000 x 600 window in a 500 x 400 area gives min(1, 0.5,
        // 0.67) = 0.5, a canvas of 500 x 300 with its top at 50.
        m_scale =
            std::min({1.0, static_cast<double>(area.cx) / tourWindow.cx, static_cast<double>(area.cy) / tourWindow.cy});
    }
    int width = Rounded(tourWindow.cx * m_scale);
    int height = Rounded(tourWindow.cy * m_scale);
    int left = (area.cx - width) / 2;
    int top = (area.cy - height) / 2;
    m_canvas = CRect(left, top, left + width, top + height);
    if (tourWindow.cx > 0 && tourWindow.cy > 0) {
        m_scaleX = static_cast<double>(width) / tourWindow.cx;
        m_scaleY = static_cast<double>(height) / tourWindow.cy;
    }
}

CRect CImageAreaScale::ToCanvas(const CImageArea& area) const
{
    int left = Rounded(area.x * m_scaleX);
    int top = Rounded(area.y * m_scaleY);
    // The size is rounded by itself, not as the difference of two rounded edges, so moving the
    // area never alters its width or height on the canvas.
    return {left, top, left + Rounded(area.width * m_scaleX), top + Rounded(area.height * m_scaleY)};
}

CImageArea CImageAreaScale::FromCanvas(const CRect& shown, const CImageArea& original) const
{
    const CRect expected = ToCanvas(original);
    // A number keeps its exact value while its part of the rectangle stays
    // where it was shown.
    auto back = [](int now, int before, int number, double scale) {
        // At scale 0.5 an x of 101 is shown at 51, which would scale back to 102; unmoved, it
        // stays 101. A side rounded to nothing has scale 0, and the test avoids dividing by it.
        return now == before || scale <= 0 ? number : Rounded(now / scale);
    };
    CImageArea area = original;
    area.x = back(shown.left, expected.left, original.x, m_scaleX);
    area.y = back(shown.top, expected.top, original.y, m_scaleY);
    area.width = back(shown.Width(), expected.Width(), original.width, m_scaleX);
    area.height = back(shown.Height(), expected.Height(), original.height, m_scaleY);
    return area;
}
