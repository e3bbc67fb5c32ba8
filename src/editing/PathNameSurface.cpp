/*
 * Resolves a name from the inspector's list, trying the path column first and the keyframe canvas
 * second.
 */
#include "editing/PathNameSurface.h"

#include "editing/KeyframeSurface.h"
#include "editing/TourPathTimeline.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"

void CPathNameSurface::SelectByName(const CString& name)
{
    CDrawObject* found = nullptr;
    CDrawing* drawing = GetDrawing();
    // The first match ends the search, so of two paths with one name the earlier in the drawing is
    // taken. A path also wins over a keyframe of the same name, since the keyframe surface is
    // asked only when no path matches.
    for (int i = 0; drawing && !found && i < drawing->GetCount(); ++i) {
        if (drawing->GetAt(i)->GetName() == name) {
            found = drawing->GetAt(i);
        }
    }
    if (found) {
        ClearSelection();
        Select(found);
        found->FillProperties();
        Invalidate();
    } else if (m_timeline) {
        m_timeline->GetKeyframeSurface().SelectByName(name);
    }
    if (m_timeline) {
        m_timeline->UpdateButtons();
    }
}
