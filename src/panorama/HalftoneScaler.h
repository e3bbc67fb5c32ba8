#pragma once

#include "base/Rect.h"
#include "gdi/DibBuffer.h"

// Stretches the part `from` of a 24-bit picture into the part `to` of
// another with a good-quality filter: a triangle kernel widened to the
// reduction factor when shrinking (every source pixel contributes) and
// plain bilinear when enlarging. Rectangles are in pixels from the top left;
// `from` is clipped to the source and whatever of `to` lies outside the
// destination is left out, as the rest of the destination is left alone.
void StretchHalftone(const CDibBuffer& source, const CRect& from, CDibBuffer& destination, const CRect& to);
