#pragma once

#include "base/Rect.h"
#include "gdi/DibFilter.h"
#include "gdi/PixelView.h"
#include "gdi/Raster.h"

// Block transfers between pixel views, clipped to the destination raster.
// Source rectangles are cut to the source's bounds; a stretched source
// rectangle that reaches outside them repeats its edge pixels. The source and
// the destination may be the same pixels.

// The source rectangle copied unscaled with its top left at `destination`.
void CopyPixels(CRaster& raster, CPoint destination, const CConstPixelView& source, const CRect& sourceRect);

// The source rectangle scaled into the destination rectangle. Nothing is
// drawn when either rectangle is empty or the source rectangle lies outside
// the source.
void StretchPixels(CRaster& raster, const CRect& destinationRect, const CConstPixelView& source,
                   const CRect& sourceRect, DibFilter filter);
