#include "imaging/HotspotDots.h"

#include "platform/base/Color.h"

namespace {

constexpr int kRadius = 10;

void PutPixel(CDibBuffer& output, int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= output.Width() || y >= output.Height()) {
        return;
    }
    std::uint8_t* pixel = output.TopRow(y) + x * 3;
    pixel[0] = static_cast<std::uint8_t>(GetBValue(colour));
    pixel[1] = static_cast<std::uint8_t>(GetGValue(colour));
    pixel[2] = static_cast<std::uint8_t>(GetRValue(colour));
}

// Whether pixel (x, y) of the box [centre - 10, centre + 10) lies in the
// ellipse inscribed in that box.
bool Inside(CPoint centre, int x, int y)
{
    const double dx = x + 0.5 - centre.x;
    const double dy = y + 0.5 - centre.y;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

}  // namespace

void DrawHotspotDot(CDibBuffer& output, CPoint centre, const CString& name)
{
    if (output.IsEmpty()) {
        return;
    }
    for (int y = centre.y - kRadius; y < centre.y + kRadius; ++y) {
        for (int x = centre.x - kRadius; x < centre.x + kRadius; ++x) {
            if (!Inside(centre, x, y)) {
                continue;
            }
            const bool edge = !Inside(centre, x - 1, y) || !Inside(centre, x + 1, y) ||
                              !Inside(centre, x, y - 1) || !Inside(centre, x, y + 1);
            PutPixel(output, x, y, edge ? RGB(255, 0, 0) : RGB(255, 255, 255));
        }
    }
    // The name is drawn with the drawing layer's text once it is available.
}
