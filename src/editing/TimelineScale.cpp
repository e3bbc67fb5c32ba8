/*
 * Maps menu commands to timeline scales and back, and converts the drawings' positions by way of
 * whole columns and rows.
 */
#include "editing/TimelineScale.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"

std::optional<CTimelineScale> TimelineScaleOfCommand(int command)
{
    switch (command) {
    case ID_SCALE_SECONDS: return CTimelineScale{10, 20, false};
    case ID_SCALE_DOUBLE: return CTimelineScale{20, 40, false};
    case ID_SCALE_WIDE: return CTimelineScale{40, 40, false};
    case ID_SCALE_THUMBNAILS: return CTimelineScale{40, 40, true};
    default: return std::nullopt;
    }
}

int CheckedScaleCommand(const CTimelineScale& scale)
{
    // Tested before the step, because the wide and the thumbnail scale share step 40.
    if (scale.thumbnails) {
        return ID_SCALE_THUMBNAILS;
    }
    switch (scale.step) {
    case 10: return ID_SCALE_SECONDS;
    case 20: return ID_SCALE_DOUBLE;
    default: return ID_SCALE_WIDE;
    }
}

void RescaleTimeline(CDrawing& frames, CDrawing& paths, const CTimelineScale& from, const CTimelineScale& to)
{
    for (int i = 0; i < frames.GetCount(); ++i) {
        CDrawObject* object = frames.GetAt(i);
        // The division comes first and drops any remainder, so objects land on the new grid: from
        // step 10 to 20, x 37 is column 3 and becomes 60.
        object->SetX(to.step * (object->GetX() / from.step));
        object->SetY(to.rowHeight * (object->GetY() / from.rowHeight));
        object->SetWidth(to.step);
        object->SetHeight(to.rowHeight);
    }
    for (int i = 0; i < paths.GetCount(); ++i) {
        CDrawObject* path = paths.GetAt(i);
        // Paths have no column to keep, so only their row is converted.
        path->SetY(to.rowHeight * (path->GetY() / from.rowHeight));
        path->SetHeight(to.rowHeight);
    }
}
