/*
 * Selects a keyframe by its name within one row, found by comparing its y with that of the
 * selected path's object. Without a timeline or a selected path the search is skipped.
 */
#include "editing/KeyframeSurface.h"

#include "editing/TourPathTimeline.h"
#include "surface/Drawing.h"
#include "tourobjects/PathTrack.h"

void CKeyframeSurface::SelectByName(const CString& name)
{
    const CDrawObject* path = m_timeline ? m_timeline->GetSelectedPathObject() : nullptr;
    const CDrawObject* cursor = m_timeline ? m_timeline->GetTimeCursor() : nullptr;
    CDrawing* drawing = GetDrawing();
    for (int i = 0; drawing && path && i < drawing->GetCount(); ++i) {
        CDrawObject* object = drawing->GetAt(i);
        // The time cursor lies in the same drawing and is no keyframe, so it is passed over even
        // if its y and name match.
        if (object != cursor && object->GetY() == path->GetY() && object->GetName() == name) {
            ClearSelection();
            Select(object);
            object->FillProperties();
            Invalidate();
            return;
        }
    }
    ClearSelection();
    if (CPathTrack* track = m_timeline ? m_timeline->GetSelectedPath() : nullptr) {
        track->FillProperties();
    }
    Invalidate();
}
