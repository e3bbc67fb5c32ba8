/*
 * Links the parts of one canvas by plain pointers, so each part must outlive its use by the
 * others.
 */
#include "surface/CanvasWiring.h"

#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"

void WireCanvas(CDesignSurface& surface, CDrawing& drawing, CDesignView& view, CCanvas& canvas,
                CCanvasObject& canvasObject, CDesignTool& tool)
{
    surface.SetDrawing(&drawing);
    surface.SetView(&view);
    surface.SetCanvasObject(&canvasObject);
    view.SetSurface(&surface);
    view.SetWnd(&canvas);
    canvasObject.SetCanvas(&canvas);
    canvas.SetSurface(&surface);
    // SetTool copies the surface's drawing pointer into the tool, so SetDrawing has to run before
    // it.
    surface.SetTool(&tool);
}
