/*
 * Follows the links from object to canvas to surface to view and gives null at the first one
 * missing.
 */
#include "skin/CanvasView.h"

#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"

CDesignView* CanvasViewOf(const CCanvasObject& canvasObject)
{
    CCanvas* canvas = canvasObject.GetCanvas();
    CDesignSurface* surface = canvas ? canvas->GetSurface() : nullptr;
    return surface ? surface->GetView() : nullptr;
}
