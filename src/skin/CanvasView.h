#pragma once

class CCanvasObject;
class CDesignView;

// The design view that paints the canvas of a canvas object (through its
// canvas's surface); null while any of them is missing.
CDesignView* CanvasViewOf(const CCanvasObject& canvasObject);
