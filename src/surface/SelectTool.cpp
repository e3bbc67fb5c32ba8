/*
 * Turns presses, drags and commands into changes of the surface's selection and of the drawing. A
 * press first goes to the grips of the selected objects and only then to the objects themselves;
 * the first drag step either hands the gesture to a grip or starts moving the selection; the
 * release calls the hooks and resets the gesture state. The last point links these steps, so they
 * must arrive in that order. Copy and paste work through references, which are resolved just
 * before use.
 */
#include "surface/SelectTool.h"

#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "surface/ResizeHandle.h"
#include "surface/SurfaceKeys.h"

CSelectTool::CSelectTool() = default;

CSelectTool::~CSelectTool() = default;

std::vector<CDrawObject*> CSelectTool::Live(const std::vector<CDrawObjectRef>& refs)
{
    std::vector<CDrawObject*> objects;
    for (const CDrawObjectRef& ref : refs) {
        if (CDrawObject* object = ref.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

std::vector<CDrawObjectRef> CSelectTool::Refs(const std::vector<CDrawObject*>& objects)
{
    std::vector<CDrawObjectRef> refs;
    for (CDrawObject* object : objects) {
        refs.emplace_back(object);
    }
    return refs;
}

void CSelectTool::SetClipboard(const std::vector<CDrawObject*>& objects)
{
    m_clipboard = Refs(objects);
}

void CSelectTool::ClearSelection()
{
    if (m_surface) {
        m_surface->ClearSelection();
    }
}

void CSelectTool::AddToSelection(CDrawObject* object)
{
    if (m_surface) {
        m_surface->Select(object);
    }
}

CDrawObject* CSelectTool::HitTest(int x, int y) const
{
    if (!m_drawing) {
        return nullptr;
    }
    for (CDrawingReverseIterator it = m_drawing->CreateReverseIterator(); !it.IsDone(); it.Next()) {
        if (it.CurrentItem()->HitTest(x, y)) {
            return it.CurrentItem();
        }
    }
    return nullptr;
}

void CSelectTool::SelectIfAllowed(CDrawObject* object)
{
    if (CanSelect(object)) {
        AddToSelection(object);
    }
}

void CSelectTool::ResetArrays()
{
    m_clipboard.clear();
    m_dragged.clear();
    m_pasted.clear();
}

// Needs a surface: the caller, OnLButtonUp, has checked for one.
void CSelectTool::FocusCanvas()
{
    CCanvasObject* canvasObject = m_surface->GetCanvasObject();
    if (canvasObject && canvasObject->GetCanvas()) {
        canvasObject->GetCanvas()->SetFocus();
    }
}

void CSelectTool::OnLockCmd()
{
    if (!m_surface) {
        return;
    }
    if (m_surface->GetSelectionCount() == 0) {
        if (CCanvasObject* canvasObject = m_surface->GetCanvasObject()) {
            canvasObject->ToggleLock();
        }
    } else {
        for (CDrawObject* object : m_surface->GetSelection()) {
            object->ToggleLock();
        }
    }
    OnChanged();
}

void CSelectTool::OnCopyCmd()
{
    m_clipboard.clear();
    if (m_surface) {
        // References are kept, not copies: a paste duplicates the objects as they are at that
        // time, and one deleted meanwhile is left out.
        m_clipboard = Refs(m_surface->GetSelection());
    }
}

void CSelectTool::MoveFirstSelected(bool toFront)
{
    if (!m_surface) {
        return;
    }
    if (CDrawObject* first = m_surface->GetFirstSelected(); first && m_drawing) {
        if (toFront) {
            m_drawing->BringToFront(first);
        } else {
            m_drawing->SendToBack(first);
        }
    }
    m_surface->Invalidate();
}

void CSelectTool::OnSendToBackCmd()
{
    MoveFirstSelected(false);
}

void CSelectTool::OnBringToFrontCmd()
{
    MoveFirstSelected(true);
}

void CSelectTool::OnDeleteSelection()
{
    if (!m_surface) {
        return;
    }
    // Removing an entry shifts the next one into its index, which the walk
    // passes over; the repetition picks it up, until only locked objects
    // stay selected.
    while (m_surface->GetSelectionCount() > 0) {
        // Unlocked A, B, C, D take three passes: the first removes A and C, the second B, the
        // third D. A locked object that was passed over is not counted, which merely costs one
        // more pass.
        int locked = 0;
        for (int i = 0; i < m_surface->GetSelectionCount(); ++i) {
            CDrawObject* object = m_surface->GetSelectedAt(i);
            if (object->IsLocked()) {
                ++locked;
                continue;
            }
            if (CSkinElementVisitor* visitor = m_surface->GetApplicationVisitor()) {
                object->Accept(*visitor);
            }
            // Deselected before Remove, since the drawing owns the object and the selection must
            // not keep a pointer to it once it is gone.
            m_surface->DeselectAt(i);
            if (m_drawing) {
                m_drawing->Remove(object);
            }
            m_clipboard.clear();
        }
        if (m_surface->GetSelectionCount() == locked) {
            break;
        }
    }
    // Reached even when nothing was removed, so the clipboard is also emptied for a fully locked
    // or empty selection.
    ResetArrays();
    OnChanged();
    m_surface->Invalidate();
}

void CSelectTool::OnPasteCmd(int x, int y)
{
    PasteAt(x, y);
}

void CSelectTool::PasteAt(int x, int y)
{
    // A local copy, because the hooks below may change m_clipboard during the walk.
    std::vector<CDrawObjectRef> clipboard = m_clipboard;
    const CDrawObject* anchor = nullptr;
    for (CDrawObject* object : Live(clipboard)) {
        if (!anchor || object->GetX() < anchor->GetX()) {
            anchor = object;
        }
    }
    // Stored as numbers before OnBeforePaste, which may delete the anchor.
    int anchorX = anchor ? anchor->GetX() : 0;
    int anchorY = anchor ? anchor->GetY() : 0;

    OnBeforePaste();
    m_pasted.clear();
    for (const CDrawObjectRef& ref : clipboard) {
        // Each object is looked at only while it exists: a hook may delete.
        CDrawObject* object = ref.Get();
        if (!object || !CanPaste(object)) {
            continue;
        }
        // Objects at (50, 80) and (70, 40) pasted at (200, 100): the first is the anchor, and the
        // second goes to 200 + 70 - 50 = 220 and 100 + 40 - 80 = 60.
        std::unique_ptr<CDrawObject> copy =
            object->Duplicate(x + object->GetX() - anchorX, y + object->GetY() - anchorY);
        if (!copy) {
            continue;
        }
        // The reference is taken before the move below empties copy.
        m_pasted.emplace_back(copy.get());
        copy->ReloadResources();
        if (m_surface) {
            m_surface->AddObject(std::move(copy));
        }
    }
    OnAfterPaste(x);
    OnChanged();
    if (m_surface) {
        m_surface->Invalidate();
    }
}

void CSelectTool::OnLButtonDblClk(int x, int y)
{
    OnDoubleClickObject(x, y, HitTest(x, y));
}

void CSelectTool::OnKeyUp(unsigned key)
{
    if (surface_key::IsArrow(key) && m_surface && m_surface->GetSelectionCount() > 0) {
        m_surface->ShowSelectedProperties();
    }
}

bool CSelectTool::PressHandles(int x, int y)
{
    // Every handle of every selected object gets the press, also after a
    // hit: each records the point and its owner's bounds.
    bool hit = false;
    const std::vector<CDrawObject*> selection = m_surface->GetSelection();
    for (CDrawObject* object : selection) {
        for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
            CResizeHandle& handle = object->GetHandle(k);
            handle.OnLButtonDown(x, y);
            if (handle.HitTest(x, y)) {
                hit = true;
            }
        }
    }
    return hit;
}

bool CSelectTool::OnLButtonDown(int x, int y)
{
    if (!m_surface) {
        return false;
    }
    m_dragged.clear();
    if (CDesignView* view = m_surface->GetView()) {
        view->SetFocus();
    }
    m_lastX = x;
    m_lastY = y;
    bool controlDown = m_surface->IsControlDown();
    bool multiSelect = CanMultiSelect();

    // A grip lies outside its owner's bounds, so without this check first a press on it could
    // count as one on empty canvas and clear the selection.
    bool handleHit = m_surface->GetSelectionCount() > 0 && m_handlesEnabled && PressHandles(x, y);
    if (!handleHit) {
        CDrawObject* object = HitTest(x, y);
        bool toggle = controlDown && multiSelect;
        if (object && !m_surface->IsSelected(object)) {
            if (!toggle) {
                ClearSelection();
            }
            SelectIfAllowed(object);
        } else if (object) {
            // Without Control a press on a selected object keeps the selection, so that the whole
            // group can be dragged.
            if (toggle) {
                m_surface->Deselect(object);
            }
        } else if (!toggle) {
            ClearSelection();
        }
    }
    OnAfterLButtonDown(x, y);
    m_surface->Invalidate();
    return true;
}

bool CSelectTool::HandOverToHandle()
{
    // The last point is the press point at the first step, where the press
    // may have been on a grip.
    const std::vector<CDrawObject*> selection = m_surface->GetSelection();
    for (CDrawObject* object : selection) {
        for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
            CResizeHandle& handle = object->GetHandle(k);
            if (handle.OnDrag(m_lastX, m_lastY)) {
                m_draggingObjects = false;
                handle.Activate(m_surface);
                return true;
            }
        }
    }
    return false;
}

bool CSelectTool::OnDrag(int x, int y)
{
    if (!m_surface) {
        return false;
    }
    m_moved = true;
    // The hand-over step itself resizes nothing. Pressed at 10 and handed over at 13, the handle
    // still holds 10 as its last point, so its next step at 15 applies the full 5.
    if (!m_draggingObjects && m_handlesEnabled && m_surface->GetSelectionCount() > 0 && HandOverToHandle()) {
        return false;
    }
    if (m_surface->GetSelectionCount() == 0) {
        // The last point stays at the press here: from 10, steps to 15 and 22 give 5 and 12.
        OnDragEmpty(x - m_lastX, y - m_lastY);
        return true;
    }
    m_dragged = Refs(m_surface->GetSelection());
    for (CDrawObject* object : m_surface->GetSelection()) {
        object->MoveBy(x - m_lastX, y - m_lastY);
    }
    // Keeps later steps of this drag from asking the grips again.
    m_draggingObjects = true;
    // Advancing the point makes each MoveBy cover just the newest step.
    m_lastX = x;
    m_lastY = y;
    m_surface->Invalidate();
    return true;
}

void CSelectTool::OnLButtonUp(int x, int y)
{
    if (!m_surface) {
        return;
    }
    if (m_moved && m_surface->GetSelectionCount() > 0) {
        // A local copy, so OnMoved may change the selection without disturbing the loop.
        const std::vector<CDrawObject*> selection = m_surface->GetSelection();
        for (CDrawObject* object : selection) {
            object->OnMoved();
        }
    }
    if (m_moved) {
        // m_dragged is cleared after the hook, which can still read it through GetDragged.
        OnAfterMove();
        m_dragged.clear();
    }
    OnAfterLButtonUp(x, y);
    OnChanged();
    FocusCanvas();
    m_surface->Invalidate();
    // Reset last, so the hooks above still see m_moved and the last point of the finished gesture.
    m_lastX = 0;
    m_lastY = 0;
    m_draggingObjects = false;
    m_moved = false;
}
