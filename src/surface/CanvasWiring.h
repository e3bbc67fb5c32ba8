#pragma once

class CCanvas;
class CCanvasObject;
class CDesignSurface;
class CDesignTool;
class CDesignView;
class CDrawing;

// Wires the parts of one editor canvas as their owner does: the surface
// gets the drawing, the view and the canvas object; the view paints the
// surface into the canvas; the canvas and the canvas object know the
// surface and the canvas; last the tool becomes current, so that it gets
// the drawing. Nothing is owned.
void WireCanvas(CDesignSurface& surface, CDrawing& drawing, CDesignView& view, CCanvas& canvas,
                CCanvasObject& canvasObject, CDesignTool& tool);
