#pragma once

#include "base/Rect.h"

class CDC;
class CDisplayPicture;

// The picture at its own size centred in the box: on each axis a smaller
// picture is inset by half the difference, a larger one cropped by half of
// it. Nothing without a picture's pixels.
void DrawPictureCentredIn(CDC& dc, const CDisplayPicture& picture, const CRect& box);
