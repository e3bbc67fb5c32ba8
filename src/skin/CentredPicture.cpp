/*
 * Draws a picture unscaled in a box, working out each axis on its own, so one picture can be inset
 * across and cropped down.
 */
#include "skin/CentredPicture.h"

#include "pictures/DisplayPicture.h"

namespace {

// The destination start and length and the first source pixel on one axis.
struct Span {
    int start;
    int length;
    int source;
};

// With a box from 100 of length 20, size 16 gives start 102, length 16, source 0; size 30 gives
// start 100, length 20, source 5. An equal size takes the second return with source 0.
Span Centre(int boxStart, int boxLength, int size)
{
    if (size < boxLength) {
        return {boxStart + (boxLength - size) / 2, size, 0};
    }
    return {boxStart, boxLength, (size - boxLength) / 2};
}

} // namespace

void DrawPictureCentredIn(CDC& dc, const CDisplayPicture& picture, const CRect& box)
{
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        return;
    }
    Span across = Centre(box.left, box.Width(), picture.GetWidth());
    Span down = Centre(box.top, box.Height(), picture.GetHeight());
    picture.DrawPart(dc, CRect(across.start, down.start, across.start + across.length, down.start + down.length),
                     CPoint(across.source, down.source));
}
