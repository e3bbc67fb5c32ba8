/*
 * Answers which cells of a row are taken and moves keyframes along a row, by scanning the whole
 * frame drawing on each call. Pointer comparison with the time cursor keeps it out of each scan.
 */
#include "editing/TimelineCells.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"

#include <algorithm>

bool IsTimelineCellTaken(const CDrawing& frames, const CDrawObject* timeCursor, const CDrawObject* self, int y, int x)
{
    for (int i = 0; i < frames.GetCount(); ++i) {
        const CDrawObject* other = frames.GetAt(i);
        // Only the other keyframe's x is snapped, so the x passed in must already lie on the grid
        // to match; y must be equal exactly.
        if (other != self && other != timeCursor && other->GetY() == y && PathGridSnap(other->GetX()) == x) {
            return true;
        }
    }
    return false;
}

int FirstFreeTimelineCell(const CDrawing& frames, const CDrawObject* timeCursor, const CDrawObject* self, int y, int x)
{
    int candidate = x;
    // With step 10 and cells 30 and 40 taken, a search from 30 ends at 50.
    while (IsTimelineCellTaken(frames, timeCursor, self, y, candidate)) {
        candidate += GetPathGridStep();
    }
    return candidate;
}

void ShiftRowFrames(CDrawing& frames, const CDrawObject* timeCursor, int y, int fromX, int dx,
                    const std::vector<CDrawObject*>& except)
{
    for (int i = 0; i < frames.GetCount(); ++i) {
        CDrawObject* frame = frames.GetAt(i);
        const bool excepted = std::find(except.begin(), except.end(), frame) != except.end();
        // The raw x counts here, not the snapped one.
        if (frame != timeCursor && !excepted && frame->GetY() == y && frame->GetX() >= fromX) {
            frame->SetX(frame->GetX() + dx);
        }
    }
}

int LargestFrameX(const CDrawing& frames, const CDrawObject* timeCursor)
{
    int largest = 0;
    for (int i = 0; i < frames.GetCount(); ++i) {
        const CDrawObject* frame = frames.GetAt(i);
        if (frame != timeCursor) {
            largest = std::max(largest, frame->GetX());
        }
    }
    return largest;
}
