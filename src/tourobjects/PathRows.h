#pragma once

#include <vector>

class CDrawObject;
class CDrawing;

// The keyframes of row y of the frame drawing, the time cursor excluded, in
// ascending x; of equal x the one met first in the drawing comes first.
std::vector<CDrawObject*> FramesOfRow(const CDrawing& frames, const CDrawObject* timeCursor, int y);

// The same for the registered tour-path editor's frame drawing; empty
// without an editor.
std::vector<CDrawObject*> EditorFramesOfRow(int y);
