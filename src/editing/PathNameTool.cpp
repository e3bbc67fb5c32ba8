/*
 * Handles input on the path-name column by passing commands to the timeline and keeping one path
 * selected. A path and its keyframes live in two drawings and are tied only by their y, so
 * FramesOfRow with a path's y finds what belongs to it. Double click and paste both rest on that
 * link.
 */
#include "editing/PathNameTool.h"

#include "editing/KeyframeSurface.h"
#include "editing/TimelineIds.h"
#include "editing/TimelineMenus.h"
#include "editing/TourPathTimeline.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/PathTrack.h"

void CPathNameTool::OnCmd32858()
{
    if (m_timeline) {
        m_timeline->DeletePath();
    }
}

void CPathNameTool::OnCmd32857()
{
    if (m_timeline) {
        m_timeline->NewPath();
    }
}

void CPathNameTool::OnRButtonDown(int x, int y)
{
    if (!m_surface || !m_timeline) {
        return;
    }
    const CDrawObject* under = HitTest(x, y);
    const CDrawObject* first = m_surface->GetFirstSelected();
    // A y of 0 marks the first row. The menu states depend on the object under the pointer and on
    // the selected one, which may differ, as this press selects nothing.
    std::vector<CMenuItemState> states =
        PathMenuStates(under != nullptr, under && under->GetY() == 0, first && first->GetY() == 0);
    if (CCanvas* canvas = m_surface->GetView() ? m_surface->GetView()->GetWnd() : nullptr) {
        m_timeline->ShowContextMenu(IDR_PATH_NAME_MENU, states, *canvas, x, y);
    }
}

void CPathNameTool::AddToSelection(CDrawObject* object)
{
    if (!m_surface) {
        return;
    }
    if (m_surface->GetSelectionCount() == 0) {
        m_surface->Select(object);
    } else {
        // Replacing in one call keeps a path selected, where the tool's own ClearSelection
        // deliberately does nothing.
        m_surface->SetSingleSelection(object);
    }
}

void CPathNameTool::OnDoubleClickObject(int x, int y, CDrawObject* object)
{
    if (!m_timeline) {
        return;
    }
    // The row comes from the timeline's selected path, not from the object passed in. The old
    // keyframe selection is cleared first, so only that row's keyframes end up selected.
    CKeyframeSurface& frames = m_timeline->GetKeyframeSurface();
    frames.ClearSelection();
    if (const CDrawObject* path = m_timeline->GetSelectedPathObject(); path && m_timeline->GetFrameDrawing()) {
        for (CDrawObject* frame :
             FramesOfRow(*m_timeline->GetFrameDrawing(), m_timeline->GetTimeCursor(), path->GetY())) {
            frames.Select(frame);
        }
    }
    frames.Invalidate();
}

void CPathNameTool::OnChanged()
{
    if (m_timeline) {
        m_timeline->OnPathSelectionChanged();
    }
}

void CPathNameTool::PasteAt(int x, int y)
{
    const std::vector<CDrawObject*> clipboard = GetClipboard();
    // Only the first clipboard object counts; if it is not a path, as with copied keyframes, the
    // cast gives null and nothing is pasted.
    const auto* copied = clipboard.empty() ? nullptr : dynamic_cast<const CPathTrack*>(clipboard.front());
    CDrawing* frames = m_timeline ? m_timeline->GetFrameDrawing() : nullptr;
    if (!copied || !frames) {
        return;
    }
    // The copied path's row and settings are read out before NewPath changes the drawing.
    const int copiedY = copied->GetY();
    const bool autoPlay = copied->IsAutoPlay();
    const bool loop = copied->IsLoop();
    const CString sound = copied->GetSound();
    m_timeline->NewPath();
    // The path selected after NewPath is taken as the new one and receives the settings; with none
    // selected the paste stops. The pointer position plays no part in where it goes.
    CPathTrack* added = m_timeline->GetSelectedPath();
    if (!added) {
        return;
    }
    added->SetAutoPlay(autoPlay);
    added->SetLoop(loop);
    added->SetSound(sound);
    for (CDrawObject* frame : FramesOfRow(*frames, m_timeline->GetTimeCursor(), copiedY)) {
        // Keeping x and changing only y gives the copy the same time in the new path's row.
        if (std::unique_ptr<CDrawObject> copy = frame->Duplicate(frame->GetX(), added->GetY())) {
            frames->Add(std::move(copy));
        }
    }
    // Called by hand after the keyframes are in, so that the timeline's selection handling sees
    // the filled row.
    OnChanged();
    m_timeline->GetKeyframeSurface().Invalidate();
    if (m_surface) {
        m_surface->Invalidate();
    }
}
