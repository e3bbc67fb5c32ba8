#pragma once

#include <vector>

class CDrawObject;
class CDrawing;

// The cells of the tour-path timeline: a keyframe takes the column of its x
// snapped to the grid (PathGridSnap) in the row of its y. The time cursor
// lies in the same drawing and takes no cell.

// Whether a keyframe of row y other than `self` takes the cell at x.
bool IsTimelineCellTaken(const CDrawing& frames, const CDrawObject* timeCursor, const CDrawObject* self, int y, int x);

// The first cell of row y at or right of x that no keyframe but `self`
// takes, one grid step at a time.
int FirstFreeTimelineCell(const CDrawing& frames, const CDrawObject* timeCursor, const CDrawObject* self, int y, int x);

// Moves every keyframe of row y whose x is at or right of `fromX` by dx,
// except those listed.
void ShiftRowFrames(CDrawing& frames, const CDrawObject* timeCursor, int y, int fromX, int dx,
                    const std::vector<CDrawObject*>& except = {});

// The largest x of the drawing's keyframes; 0 without one.
int LargestFrameX(const CDrawing& frames, const CDrawObject* timeCursor);
