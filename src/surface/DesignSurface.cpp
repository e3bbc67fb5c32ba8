/*
 * Receives the canvas window's events, commits any open property edit before a press, and hands
 * the event to the current tool, if one is set. It acts itself on the status text, Delete and the
 * arrow keys, the cursor and the selection, a list of unowned pointers without nulls or
 * duplicates. Repaints, tips and canvas moves reach the window through the view and do nothing
 * without one. The drawing must be set before the tool, which keeps its own copy of that pointer.
 */
#include "surface/DesignSurface.h"

#include "services/MainWindowServices.h"
#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/CursorIds.h"
#include "surface/DesignTool.h"
#include "surface/DesignView.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "surface/PendingEdit.h"
#include "surface/SurfaceKeys.h"

#include <algorithm>

namespace {

// The cursor over each grip, in handle order.
constexpr int kHandleCursors[CDrawObject::kHandleCount] = {
    IDCUR_SURFACE_SIZE_NS, IDCUR_SURFACE_SIZE_WE,   IDCUR_SURFACE_SIZE_NESW, IDCUR_SURFACE_SIZE_NWSE,
    IDCUR_SURFACE_SIZE_WE, IDCUR_SURFACE_SIZE_NWSE, IDCUR_SURFACE_SIZE_NESW, IDCUR_SURFACE_SIZE_NS,
};

} // namespace

CDesignSurface::CDesignSurface() = default;

CDesignSurface::~CDesignSurface() = default;

void CDesignSurface::SetTool(CDesignTool* tool)
{
    // The tool takes the drawing pointer as it is now; a later SetDrawing does not reach it until
    // SetTool runs again. Null leaves the surface without a tool, and Forward then drops events.
    if (tool) {
        tool->SetSurface(this);
        tool->SetDrawing(m_drawing);
    }
    m_tool = tool;
}

CDrawObject* CDesignSurface::AddObject(std::unique_ptr<CDrawObject> object)
{
    // Without a drawing the object is destroyed on return, since this method already owns it; a
    // raw pointer the caller kept would dangle.
    if (!m_drawing) {
        return nullptr;
    }
    return m_drawing->Add(std::move(object));
}

// The null check for the tool sits here, so handlers can take a reference. A tool's return value,
// such as the bool of OnDrag, is not passed on.
template <class Handler>
void CDesignSurface::Forward(Handler handler)
{
    if (m_tool) {
        handler(*m_tool);
    }
}

void CDesignSurface::CommitPendingEdit()
{
    if (m_pendingEdit) {
        m_pendingEdit->CommitPendingEdit();
    }
}

void CDesignSurface::LButtonDown(int x, int y)
{
    // The commit comes first because the tool may change the selection, and ApplyProperties writes
    // to whichever object is first in it at that moment.
    CommitPendingEdit();
    Forward([&](CDesignTool& tool) { tool.OnLButtonDown(x, y); });
}

void CDesignSurface::LButtonUp(int x, int y)
{
    Forward([&](CDesignTool& tool) { tool.OnLButtonUp(x, y); });
}

void CDesignSurface::Drag(int x, int y)
{
    Forward([&](CDesignTool& tool) { tool.OnDrag(x, y); });
}

void CDesignSurface::RButtonDown(int x, int y)
{
    CommitPendingEdit();
    Forward([&](CDesignTool& tool) { tool.OnRButtonDown(x, y); });
}

void CDesignSurface::LButtonDblClk(int x, int y)
{
    CommitPendingEdit();
    Forward([&](CDesignTool& tool) { tool.OnLButtonDblClk(x, y); });
}

void CDesignSurface::LockCmd()
{
    Forward([](CDesignTool& tool) { tool.OnLockCmd(); });
    // Locking changes what the view draws: a selected object shows its grips only while unlocked.
    Invalidate();
}

void CDesignSurface::BringToFrontCmd()
{
    Forward([](CDesignTool& tool) { tool.OnBringToFrontCmd(); });
}

void CDesignSurface::SendToBackCmd()
{
    Forward([](CDesignTool& tool) { tool.OnSendToBackCmd(); });
}

void CDesignSurface::CopyCmd()
{
    Forward([](CDesignTool& tool) { tool.OnCopyCmd(); });
}

void CDesignSurface::PasteCmd(int x, int y)
{
    Forward([&](CDesignTool& tool) { tool.OnPasteCmd(x, y); });
}

void CDesignSurface::DeleteSelection()
{
    Forward([](CDesignTool& tool) { tool.OnDeleteSelection(); });
}

void CDesignSurface::Cmd32859()
{
    Forward([](CDesignTool& tool) { tool.OnCmd32859(); });
}

void CDesignSurface::Cmd32858()
{
    Forward([](CDesignTool& tool) { tool.OnCmd32858(); });
}

void CDesignSurface::Cmd32857()
{
    Forward([](CDesignTool& tool) { tool.OnCmd32857(); });
}

void CDesignSurface::OnMouseMove(int x, int y)
{
    if (m_showCoordinates && m_mainWindow) {
        CString text;
        text.Format("(%d,%d)", x, y);
        m_mainWindow->SetStatusText(text);
    }
    Forward([&](CDesignTool& tool) { tool.OnMouseMove(x, y); });
}

void CDesignSurface::OnKeyUp(unsigned key)
{
    // The keyboard and Delete switches affect only the surface's own handling; the tool gets the
    // key below even when they are off.
    if (m_keyboard) {
        // The count is read again at every step: Delete shrinks the selection.
        for (int i = 0; i < GetSelectionCount(); ++i) {
            if (key == surface_key::kDelete) {
                if (m_deleteKey) {
                    DeleteSelection();
                }
                if (m_view) {
                    m_view->SetFocus();
                }
            } else {
                Nudge(key, m_selection[i]);
            }
        }
    }
    Forward([&](CDesignTool& tool) { tool.OnKeyUp(key); });
    Invalidate();
}

void CDesignSurface::Nudge(unsigned key, CDrawObject* object)
{
    if (!m_keyboard || !object) {
        return;
    }
    int x = object->GetX();
    int y = object->GetY();
    int width = object->GetWidth();
    int height = object->GetHeight();
    // An arrow shifts the position and keeps the size: Left takes x from 10 to 9. Any other key
    // returns before the bounds are set.
    switch (key) {
    case surface_key::kLeft: --x; break;
    case surface_key::kUp: --y; break;
    case surface_key::kRight: ++x; break;
    case surface_key::kDown: ++y; break;
    default: return;
    }
    // The checked setter is used instead of SetX and SetY so that a locked object stays where it
    // is.
    object->SetBoundsChecked(x, y, width, height);
}

CCanvas* CDesignSurface::ViewWindow() const
{
    return m_view ? m_view->GetWnd() : nullptr;
}

void CDesignSurface::Invalidate()
{
    if (CCanvas* window = ViewWindow()) {
        window->Invalidate();
    }
}

void CDesignSurface::Select(CDrawObject* object)
{
    // Code that walks the selection, such as the view's DrawSelection, uses its entries without a
    // null check and relies on this filter.
    if (object && !IsSelected(object)) {
        m_selection.push_back(object);
    }
}

void CDesignSurface::Deselect(const CDrawObject* object)
{
    auto found = std::find(m_selection.begin(), m_selection.end(), object);
    // Later entries move up, so removing entry 0 makes the next one the object whose properties
    // are shown and applied.
    if (found != m_selection.end()) {
        m_selection.erase(found);
    }
}

void CDesignSurface::DeselectAt(int index)
{
    if (index >= 0 && index < GetSelectionCount()) {
        m_selection.erase(m_selection.begin() + index);
    }
}

bool CDesignSurface::IsSelected(const CDrawObject* object) const
{
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

CDrawObject* CDesignSurface::GetSelectedAt(int index) const
{
    if (index < 0 || index >= GetSelectionCount()) {
        return nullptr;
    }
    return m_selection[index];
}

// With [A, B, C] selected, passing C gives [C, B], and passing an unselected D gives [D, B, C].
void CDesignSurface::SetSingleSelection(CDrawObject* object)
{
    if (m_selection.empty() || !object) {
        return;
    }
    // An object selected further on leaves its place, so that no object is
    // in the selection twice (a delete would otherwise reach it after it is
    // gone).
    m_selection.erase(std::remove(m_selection.begin() + 1, m_selection.end(), object), m_selection.end());
    m_selection[0] = object;
}

void CDesignSurface::ShowSelectedProperties()
{
    if (CDrawObject* first = GetFirstSelected()) {
        first->FillProperties();
    }
}

void CDesignSurface::ApplyProperties()
{
    if (CDrawObject* first = GetFirstSelected()) {
        first->ApplyProperties();
    } else if (m_canvasObject) {
        m_canvasObject->ApplyProperties();
    }
    Invalidate();
}

void CDesignSurface::SelectByName(const CString& name)
{
    if (m_drawing) {
        for (CDrawingIterator it = m_drawing->CreateIterator(); !it.IsDone(); it.Next()) {
            CDrawObject* object = it.CurrentItem();
            // The walk runs in drawing order, bottom first, so of two objects with the same name
            // the lower one is selected.
            if (object->GetName() == name) {
                ClearSelection();
                Select(object);
                object->FillProperties();
                if (m_canvasObject && m_canvasObject->GetCanvas()) {
                    m_canvasObject->GetCanvas()->SetFocus();
                }
                Invalidate();
                return;
            }
        }
    }
    // Reached without a drawing as well as without a match.
    ClearSelection();
    if (m_canvasObject) {
        m_canvasObject->FillProperties();
    }
}

bool CDesignSurface::UpdateCursor()
{
    CCanvas* window = ViewWindow();
    if (!window || !m_drawing) {
        return false;
    }
    std::optional<CPoint> pointer = window->GetPointerPosition();
    if (!pointer) {
        return false;
    }
    // Walks from the top down, so that where objects overlap the cursor belongs to the one drawn
    // last.
    for (CDrawingReverseIterator it = m_drawing->CreateReverseIterator(); !it.IsDone(); it.Next()) {
        CDrawObject* object = it.CurrentItem();
        if (object->HitTest(pointer->x, pointer->y)) {
            window->SetCursor(IDCUR_SURFACE_MOVE);
            return true;
        }
        // Grips are tested only for the objects whose grips DrawSelection draws.
        if (!IsSelected(object) || object->IsLocked()) {
            continue;
        }
        for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
            if (object->GetHandle(k).HitTest(pointer->x, pointer->y)) {
                // Entry k of the table belongs to handle k: handle 0 gives the north-south cursor,
                // handle 2 the NESW one. A change of handle order needs the same change in the
                // table.
                window->SetCursor(kHandleCursors[k]);
                return true;
            }
        }
    }
    return false;
}

bool CDesignSurface::Contains(const CDrawObject* object) const
{
    return m_drawing && m_drawing->ContainsObject(object);
}

void CDesignSurface::ShowTip(const CString& text, int x, int y)
{
    if (CCanvas* window = ViewWindow()) {
        window->ShowTip(text, x, y);
    }
    Invalidate();
}

void CDesignSurface::HideTip()
{
    if (CCanvas* window = ViewWindow()) {
        window->KillTip();
    }
    Invalidate();
}

void CDesignSurface::MoveCanvas(int x, int y, int width, int height)
{
    if (CCanvas* window = ViewWindow()) {
        window->MoveTo(x, y, width, height);
    }
}
