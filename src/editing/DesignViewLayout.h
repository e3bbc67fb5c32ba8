#pragma once

#include "base/Rect.h"
#include "base/Size.h"

#include <optional>

// The arithmetic of a design view that shows a picture with its objects,
// at its natural size with scroll bars or shrunk to fit without them.
namespace design_view {

// Pixels of room past the picture's right and bottom edges when scrolling.
constexpr int kScrollMargin = 20;

// The smaller of client width / picture width and client height / picture
// height, never above 1 (a picture is not enlarged); 1 for a picture of no
// width or height.
float FitScale(CSize client, CSize picture);

// Where a layout puts the canvas and how far each bar scrolls.
struct CLayout {
    // None: the canvas stays where it is (a picture of no size).
    std::optional<CRect> canvas;
    int horizontalMaximum = 0;
    int verticalMaximum = 0;
};

// The picture's extent plus the margin, less the client's extent; 0 when
// that is negative.
int ScrollMaximum(int pictureExtent, int clientExtent);

// The canvas at the picture's size, centred on an axis where the picture is
// smaller than the client area, at 0 where it is larger, with the bars'
// maxima for that size.
CLayout NaturalLayout(CSize client, CSize picture);
// The canvas at the picture's size times the fit scale (truncated toward
// zero), centred likewise; no scrolling.
CLayout FittedLayout(CSize client, CSize picture);

} // namespace design_view
