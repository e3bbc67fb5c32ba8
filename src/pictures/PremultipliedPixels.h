#pragma once

#include "base/Rect.h"
#include "codecs/PictureData.h"
#include "gdi/DibBuffer.h"

#include <functional>

class CDC;

// Pictures with an alpha plane (a GIF's transparent index, a PNG's alpha)
// are kept with premultiplied colours, each colour scaled by its alpha, and
// with the alpha as grey pixels beside them. Both then scale through the
// drawing layer's filters, which are linear, without colours of transparent
// pixels bleeding into their neighbours.

// The 24-bit colours of the picture with each pixel scaled by its alpha: the
// picture laid on black. The plain colours without an alpha plane. Throws
// std::bad_alloc.
CDibBuffer PremultipliedDib(const CPictureData& picture);

// The alpha plane as 24-bit grey pixels (blue, green and red each the
// alpha); empty without an alpha plane. Throws std::bad_alloc.
CDibBuffer AlphaDib(const CPictureData& picture);

// Lays premultiplied colours over what `dc` holds in `area` (logical
// coordinates, cut to the clip box). `draw` draws a source into a scratch
// context with the logical coordinates of `dc`; it is called once for the
// colours and once for the alpha, and what it leaves undrawn stays as it
// was. Throws std::bad_alloc.
void DrawPremultiplied(CDC& dc, const CRect& area, const CDibBuffer& colours, const CDibBuffer& alpha,
                       const std::function<void(CDC& scratch, const CDibBuffer& source)>& draw);
