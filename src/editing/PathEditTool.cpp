/*
 * Turns mouse, key and menu input on the keyframe canvas into calls on the timeline and changes to
 * the keyframe drawing. Position carries the meaning: a keyframe's x is its time and its y is the
 * row of its path, so the row rules compare y values. Left and right presses share one handler,
 * OnAfterLButtonDown, and m_click tells it which of them is running. Without a timeline most
 * handlers do nothing.
 */
#include "editing/PathEditTool.h"

#include "editing/TimelineCells.h"
#include "editing/TimelineIds.h"
#include "editing/TimelineMenus.h"
#include "editing/TourPathTimeline.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"

#include <algorithm>
#include <limits>

namespace {

constexpr unsigned kEnterKey = 13;

} // namespace

CPathEditTool::CPathEditTool()
{
    // A keyframe's box is its cell: no grip resizes it.
    SetHandlesEnabled(false);
}

CPathEditTool::~CPathEditTool() = default;

void CPathEditTool::OnKeyUp(unsigned key)
{
    if (key == kEnterKey && m_timeline) {
        m_timeline->PlaySelectedPath();
    }
}

void CPathEditTool::OnCmd32859()
{
    if (!m_surface || m_surface->GetSelectionCount() == 0) {
        return;
    }
    // Drops the copies of the previous cut; the list holds one cut at a time.
    m_cutCopies.clear();
    for (CDrawObject* object : m_surface->GetSelection()) {
        if (std::unique_ptr<CDrawObject> copy = object->Duplicate(object->GetX(), object->GetY())) {
            m_cutCopies.push_back(std::move(copy));
        }
    }
    // The copies must exist before this, because the delete takes away the objects they are made
    // from.
    OnDeleteSelection();
    std::vector<CDrawObject*> copies;
    for (const auto& copy : m_cutCopies) {
        copies.push_back(copy.get());
    }
    // The clipboard call gets plain pointers, while m_cutCopies goes on owning the objects.
    SetClipboard(copies);
}

void CPathEditTool::OnCmd32858()
{
    if (m_timeline) {
        m_timeline->DeleteKeyframes();
    }
}

void CPathEditTool::OnCmd32857()
{
    if (m_timeline) {
        m_timeline->NewKeyframe();
    }
}

void CPathEditTool::OnRButtonDown(int x, int y)
{
    if (!m_surface || !m_timeline) {
        return;
    }
    // Must be cleared before the left-press handling runs; OnAfterLButtonDown reads it and sets it
    // back to true.
    m_click = false;
    OnLButtonDown(x, y);
    m_timeline->UpdateButtons();
    const CDrawing* paths = m_timeline->GetPathDrawing();
    // Without paths there is no last row to measure against, and GetAt would get index -1.
    if (!paths || paths->GetCount() == 0) {
        return;
    }
    const CDrawObject* last = paths->GetAt(paths->GetCount() - 1);
    // A press below the last row gets no menu. For a last row at y 40 with height 20 the limit is
    // 58: y 58 still opens the menu, y 59 does not.
    if (y > last->GetY() + last->GetHeight() - 2) {
        return;
    }
    const bool firstRow = y < GetPathRowHeight();
    std::vector<CMenuItemState> states = KeyframeMenuStates(m_surface->GetSelectionCount() > 0, firstRow);
    if (CCanvas* canvas = m_surface->GetView() ? m_surface->GetView()->GetWnd() : nullptr) {
        m_timeline->ShowContextMenu(IDR_KEYFRAME_MENU, states, *canvas, x, y);
    }
}

// The time cursor lies among the keyframes but is never selectable. The first selected object
// fixes the row: with one at y 20 selected, only objects at y 20 can join it; with none selected,
// any keyframe may start a selection.
bool CPathEditTool::CanSelect(CDrawObject* object)
{
    if (m_timeline && object == m_timeline->GetTimeCursor()) {
        return false;
    }
    const CDrawObject* first = m_surface ? m_surface->GetFirstSelected() : nullptr;
    return !first || first->GetY() == object->GetY();
}

void CPathEditTool::OnAfterLButtonDown(int x, int y)
{
    if (!m_timeline) {
        return;
    }
    m_timeline->PlaceTimeCursor(x);
    const int row = PathRowFloor(y);
    // A right press skips the viewer calls but still moves the time cursor and selects the row's
    // path.
    if (m_click) {
        m_timeline->SendPathToViewer(row);
        m_timeline->ShowViewerTime(PathXToTime(x));
    }
    m_click = true;
    m_timeline->SelectPathOfRow(row);
}

void CPathEditTool::OnAfterLButtonUp(int x, int y)
{
    if (m_timeline) {
        m_timeline->PlaceTimeCursor(x);
    }
}

void CPathEditTool::OnAfterMove()
{
    if (!m_drawing) {
        return;
    }
    const CDrawObject* cursor = m_timeline ? m_timeline->GetTimeCursor() : nullptr;
    for (CDrawObject* object : GetDragged()) {
        // Each object is put in its cell before the next one is looked up, so later searches meet
        // the places already given. The y passed in is the object's own, so it stays in its row.
        object->SetX(FirstFreeTimelineCell(*m_drawing, cursor, object, object->GetY(), object->GetX()));
    }
}

void CPathEditTool::OnAfterPaste(int x)
{
    if (!m_drawing || !m_timeline) {
        return;
    }
    const std::vector<CDrawObject*> clipboard = GetClipboard();
    // An empty clipboard must stop here: lo would stay at the largest int and the span below would
    // make no sense.
    if (clipboard.empty()) {
        return;
    }
    int lo = std::numeric_limits<int>::max();
    int hi = 0;
    for (const CDrawObject* object : clipboard) {
        lo = std::min(lo, object->GetX());
        hi = std::max(hi, object->GetX());
    }
    // The copies take the cells from the paste column to hi - lo after it;
    // the row's keyframes from that column on move past the last of them.
    if (const CDrawObject* path = m_timeline->GetSelectedPathObject()) {
        // The room is the span of the copied x values plus one cell. With copies at 20 and 50 and
        // a grid step of 10 it is 30 + 10 = 40, four cells from the paste column on.
        ShiftRowFrames(*m_drawing, m_timeline->GetTimeCursor(), path->GetY(), PathGridFloor(x),
                       hi - lo + GetPathGridStep(), GetPasted());
    }
    // Measured after the shift, so that the width also covers the keyframes just moved right.
    m_timeline->EnsureTimelineWidth(LargestFrameX(*m_drawing, m_timeline->GetTimeCursor()));
}

void CPathEditTool::OnChanged()
{
    if (m_timeline) {
        m_timeline->OnKeyframeSelectionChanged();
    }
}
