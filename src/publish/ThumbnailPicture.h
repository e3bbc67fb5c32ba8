#pragma once

#include "base/Size.h"
#include "gdi/DibBuffer.h"

// The size of a thumbnail that keeps the picture's proportions and touches
// the box on one side (single-precision arithmetic, cut to whole pixels,
// never below 1 by 1): a 400 x 100 picture in an 80 x 60 box gives 80 x 20,
// a 100 x 400 picture 15 x 60.
CSize FitThumbnail(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

// The picture scaled to width x height: each target pixel averages the
// source pixels it covers, so a large panorama shrinks without aliasing.
// Throws std::bad_alloc.
CDibBuffer StretchPicture(const CDibBuffer& source, int width, int height);
