/*
 * Resizes a drawable in small steps, each applying the pointer's offset since the last stored
 * point to the owner's current bounds. OnLButtonDown must come first, as it stores that point and
 * the bounds that limit the edges. OnDrag then serves two phases: before Activate it answers true
 * only for points inside the grip, which is how CSelectTool finds the handle, and afterwards it
 * follows the pointer anywhere.
 */
#include "surface/ResizeHandle.h"

#include "gdi/DC.h"
#include "surface/DesignSurface.h"
#include "surface/DrawObject.h"

bool CResizeHandle::OnLButtonDown(int x, int y)
{
    m_lastX = x;
    m_lastY = y;
    if (m_owner) {
        m_savedHeight = m_owner->GetHeight();
        m_savedWidth = m_owner->GetWidth();
        m_savedX = m_owner->GetX();
        m_savedY = m_owner->GetY();
    }
    return false;
}

bool CResizeHandle::OnDrag(int x, int y)
{
    if (m_active) {
        DragTo(x, y);
        m_lastX = x;
        m_lastY = y;
        if (m_surface) {
            m_surface->Invalidate();
        }
        return true;
    }
    bool hit = HitTest(x, y);
    if (hit) {
        // CSelectTool asks with the press point, which OnLButtonDown stored, so the offset is zero
        // at hand-over.
        DragTo(x, y);
    }
    m_lastX = x;
    m_lastY = y;
    return hit;
}

void CResizeHandle::OnLButtonUp(int x, int y)
{
    m_lastX = 0;
    m_lastY = 0;
    Deactivate();
    if (m_owner) {
        m_owner->FillProperties();
    }
}

int CResizeHandle::GripCentreLeft() const
{
    // An owner at x 100 with width 50 puts the grip at 100 + 44 / 2 = 122, so it spans 122 to 128
    // around the centre 125.
    return m_owner->GetX() + (m_owner->GetWidth() - kSize) / 2;
}

int CResizeHandle::GripLeftLeft() const
{
    return m_owner->GetX() - kSize - 2;
}

int CResizeHandle::GripRightLeft() const
{
    return m_owner->GetX() + m_owner->GetWidth() + 2;
}

int CResizeHandle::GripMiddleTop() const
{
    return m_owner->GetY() + (m_owner->GetHeight() - kSize) / 2;
}

int CResizeHandle::GripAboveTop() const
{
    return m_owner->GetY() - kSize - 2;
}

int CResizeHandle::GripBelowTop() const
{
    return m_owner->GetY() + m_owner->GetHeight() + 2;
}

void CResizeHandle::DragEdges(int px, int py, Edges edges)
{
    if (!m_owner) {
        return;
    }
    int dx = px - m_lastX;
    int dy = py - m_lastY;
    int x = m_owner->GetX();
    int y = m_owner->GetY();
    int width = m_owner->GetWidth();
    int height = m_owner->GetHeight();
    int newX = x;
    int newY = y;
    int newWidth = width;
    int newHeight = height;
    if (edges.left) {
        newX = x + dx;
        // With 100 and 50 saved, the right edge is 150: 149 passes, 150 drops the whole step, also
        // a corner grip's vertical part.
        if (newX >= m_savedX + m_savedWidth) {
            return;
        }
        newWidth = x + width - newX;
    }
    if (edges.top) {
        newY = y + dy;
        if (newY >= m_savedY + m_savedHeight) {
            return;
        }
        newHeight = y + height - newY;
    }
    if (edges.right) {
        newWidth = width + dx;
    }
    if (edges.bottom) {
        newHeight = height + dy;
    }
    m_owner->SetBoundsChecked(newX, newY, newWidth, newHeight);
}

bool CResizeHandle::HitTest(int px, int py) const
{
    int left = GetLeft();
    int top = GetTop();
    return left < px && px < left + kSize && top < py && py < top + kSize;
}

void CResizeHandle::Draw(CDC& dc) const
{
    int left = GetLeft();
    int top = GetTop();
    dc.Rectangle(left, top, left + kSize, top + kSize);
}

void CResizeHandle::Activate(CDesignSurface* surface)
{
    // A second activation would store the handle as its own previous tool.
    if (!surface || m_active) {
        return;
    }
    m_previous = surface->GetTool();
    m_active = true;
    surface->SetTool(this);
}

void CResizeHandle::Deactivate()
{
    if (!m_active) {
        return;
    }
    CDesignTool* previous = m_previous;
    // The state is reset before SetTool, so a nested Deactivate returns at once.
    m_previous = nullptr;
    m_active = false;
    if (m_surface && previous) {
        m_surface->SetTool(previous);
    }
}
