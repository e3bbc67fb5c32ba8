/*
 * Applies the rows to the drawing's first object, if any, and repaints either way.
 */
#include "editing/ImageAreaSurface.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"

void CImageAreaSurface::ApplyProperties()
{
    if (CDrawing* drawing = GetDrawing()) {
        if (CDrawObject* rect = drawing->GetFirst()) {
            rect->ApplyProperties();
        }
    }
    Invalidate();
}
