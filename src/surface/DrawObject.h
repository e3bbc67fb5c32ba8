#pragma once

#include "base/Color.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "surface/DesignElement.h"
#include "surface/DrawStyle.h"
#include "surface/ResizeHandleBottom.h"
#include "surface/ResizeHandleBottomLeft.h"
#include "surface/ResizeHandleBottomRight.h"
#include "surface/ResizeHandleLeft.h"
#include "surface/ResizeHandleRight.h"
#include "surface/ResizeHandleTop.h"
#include "surface/ResizeHandleTopLeft.h"
#include "surface/ResizeHandleTopRight.h"

#include <memory>

class CFont;
class CGeometryTracker;
class CSkinElementType;
class CDisplayPicture;

// A drawable: the box with its eight resize handles, the drag anchor and the
// drawing operations that the concrete kinds' Draw uses. A drawing owns its
// drawables; selections, clipboards and trackers only refer to them (and
// check through GetLifeToken that an object still exists).
class CDrawObject : public CDesignElement {
public:
    CDrawObject();
    ~CDrawObject() override;

    void OnMoved() override {}
    // Calls Draw; kinds add decorations around their own drawing.
    void DrawAll(CDC& dc) override;
    // True when x <= px <= x + width and y <= py <= y + height (edges
    // included). Hit or not, the drag anchor becomes (px - x, py - y).
    bool HitTest(int px, int py) override;
    // Unless locked, moves by (dx, dy) through the setters; OnBoundsChanged
    // is not called.
    void MoveBy(int dx, int dy) override;
    // Unless locked, SetBounds; then, locked or not, OnBoundsChanged.
    void SetBoundsChecked(int x, int y, int width, int height) override;
    // The object's XML form inside a new SkinElement node; the base gives an
    // empty one. The folder text is passed on unchanged by the writers.
    virtual CSkinElementType SaveXml(const CString& folder) const;
    virtual void OnBoundsChanged() {}
    virtual void Draw(CDC& dc) {}

    bool IsLocked() const { return m_locked; }
    void ToggleLock() { m_locked = !m_locked; }
    // Handle k of the table: 0 bottom, 1 right, 2 bottom-left, 3 bottom-right,
    // 4 left, 5 top-left, 6 top-right, 7 top.
    CResizeHandle& GetHandle(int k) const { return *m_handles[k]; }
    // The four setters in order, then the minimums again; ignores the lock
    // (readers and restores use it).
    void SetBounds(int x, int y, int width, int height);
    // A snapshot of the current bounds that can restore them.
    std::unique_ptr<CGeometryTracker> MakeTracker();
    // The point of the last HitTest relative to the top left corner.
    CPoint GetDragAnchor() const { return {m_anchorX, m_anchorY}; }
    CRect GetBounds() const { return {GetX(), GetY(), GetX() + GetWidth(), GetY() + GetHeight()}; }

    // Expires when the object is destroyed.
    std::weak_ptr<const void> GetLifeToken() const { return m_life; }

    // Drawing operations. A colour of kStyleColor and a null font take the
    // draw style's. DrawText draws one line centred vertically in the bounds,
    // centred (TA_CENTER) or 2 pixels in from the left (TA_LEFT) or right
    // (TA_RIGHT) edge, clipped to the bounds, on a transparent background;
    // alignment, colour and font are restored afterwards.
    void DrawText(CDC& dc, unsigned align, COLORREF color, const CString& text, const CFont* font) const;
    // A hollow rectangle exactly on the bounds.
    void FrameBounds(CDC& dc, COLORREF color) const;
    static void FrameRect(CDC& dc, COLORREF color, const CRect& rect);
    void FillBounds(CDC& dc, COLORREF color) const;
    // The bounds shrunk by one pixel on each side.
    void FillInside(CDC& dc, COLORREF color) const;
    // The picture into the bounds: stretched to them, or else at its own size
    // from their top left, clipped to them (a colour fill fills them).
    void DrawPicture(CDC& dc, const CDisplayPicture& picture, bool stretch) const;
    void DrawPictureInside(CDC& dc, const CDisplayPicture& picture, bool stretch) const;
    // The picture at its own size centred in the bounds: a smaller picture
    // is inset by half the difference, a larger one cropped by half of it.
    // Nothing without a picture's pixels.
    void DrawPictureCentred(CDC& dc, const CDisplayPicture& picture) const;

protected:
    // For the kinds' Duplicate: copies the bounds, the lock and the anchor;
    // the copy has its own handles.
    CDrawObject(const CDrawObject& other);

private:
    void WireHandles();
    CRect Inside() const;
    static void DrawPictureInto(CDC& dc, const CDisplayPicture& picture, const CRect& rect, bool stretch);

    int m_anchorX = 0;
    int m_anchorY = 0;
    CResizeHandleBottom m_bottom;
    CResizeHandleRight m_right;
    CResizeHandleBottomLeft m_bottomLeft;
    CResizeHandleBottomRight m_bottomRight;
    CResizeHandleLeft m_left;
    CResizeHandleTopLeft m_topLeft;
    CResizeHandleTopRight m_topRight;
    CResizeHandleTop m_top;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
