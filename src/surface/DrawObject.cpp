/*
 * Gives drawables their shared behaviour: box geometry, hit testing, handle wiring and painting
 * primitives. Bounds are changed through the element's setters, and the painting code reads them
 * back through GetBounds, so one box drives frames, fills, text and pictures. HitTest records the
 * drag anchor that GetDragAnchor reports later. Pens and brushes are resolved from a colour in one
 * place, where kStyleColor selects the shared draw style.
 */
#include "surface/DrawObject.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/ExtTextOutFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/TextAlignFlags.h"
#include "pictures/DisplayPicture.h"
#include "surface/GeometryTracker.h"
#include "xml/SchemaClasses.h"

#include <algorithm>

namespace {

CPen PenOf(COLORREF color)
{
    if (color == kStyleColor) {
        return CDrawStyle::Get().GetPen();
    }
    return CPen(PS_SOLID, 0, color);
}

// The colour is compared before a brush is made from it, because kStyleColor is a marker and not a
// colour to paint with.
CBrush BrushOf(COLORREF color)
{
    if (color == kStyleColor) {
        return CDrawStyle::Get().GetBrush();
    }
    return CBrush(color);
}

// Where a picture of `size` pixels goes on one axis of a box, centred: the
// destination's start and length and the first source pixel.
struct CentredSpan {
    int start;
    int length;
    int source;
};

// With a box from 10 of length 100, a size of 30 gives start 45, length 30, source 0; a size of
// 130 gives start 10, length 100, source 15. An equal size takes the second return with source 0.
CentredSpan Centre(int boxStart, int boxLength, int size)
{
    if (size < boxLength) {
        return {boxStart + (boxLength - size) / 2, size, 0};
    }
    return {boxStart, boxLength, (size - boxLength) / 2};
}

} // namespace

CDrawObject::CDrawObject()
{
    WireHandles();
}

// The anchor is copied, but the handles and the life token are made afresh, so references to the
// source object do not follow the copy. The handles must then be wired to this object.
CDrawObject::CDrawObject(const CDrawObject& other)
    : CDesignElement(other),
      m_anchorX(other.m_anchorX),
      m_anchorY(other.m_anchorY)
{
    WireHandles();
}

// Releasing the life token here is what makes every CDrawObjectRef to this object answer null.
CDrawObject::~CDrawObject() = default;

void CDrawObject::WireHandles()
{
    // The order here defines the indexes that GetHandle takes, so reordering it changes which
    // handle callers get.
    CResizeHandle* handles[kHandleCount] = {&m_bottom, &m_right,   &m_bottomLeft, &m_bottomRight,
                                            &m_left,   &m_topLeft, &m_topRight,   &m_top};
    for (int k = 0; k < kHandleCount; ++k) {
        m_handles[k] = handles[k];
        handles[k]->SetOwner(this);
    }
}

void CDrawObject::DrawAll(CDC& dc)
{
    Draw(dc);
}

bool CDrawObject::HitTest(int px, int py)
{
    int x = GetX();
    int y = GetY();
    // Stored before the test, so a miss also overwrites the anchor of an earlier hit.
    m_anchorX = px - x;
    m_anchorY = py - y;
    return x <= px && px <= x + GetWidth() && y <= py && py <= y + GetHeight();
}

void CDrawObject::MoveBy(int dx, int dy)
{
    if (m_locked) {
        return;
    }
    SetX(GetX() + dx);
    SetY(GetY() + dy);
}

void CDrawObject::SetBoundsChecked(int x, int y, int width, int height)
{
    if (!m_locked) {
        SetBounds(x, y, width, height);
    }
    OnBoundsChanged();
}

void CDrawObject::SetBounds(int x, int y, int width, int height)
{
    SetX(x);
    SetY(y);
    SetWidth(width);
    SetHeight(height);
    // The test is on the requested size, so zero and negative sizes also end in a call with the
    // minimum.
    if (kMinWidth >= width) {
        SetWidth(kMinWidth);
    }
    if (kMinHeight >= height) {
        SetHeight(kMinHeight);
    }
}

CSkinElementType CDrawObject::SaveXml(const CString& folder) const
{
    return CSkinElementType();
}

std::unique_ptr<CGeometryTracker> CDrawObject::MakeTracker()
{
    return std::make_unique<CGeometryTracker>(*this);
}

void CDrawObject::DrawText(CDC& dc, unsigned align, COLORREF color, const CString& text, const CFont* font) const
{
    const CDrawStyle& style = CDrawStyle::Get();
    COLORREF oldColor = dc.SetTextColor(color == kStyleColor ? style.GetTextColor() : color);
    CFont oldFont = dc.SelectObject(font ? *font : style.GetFont());
    unsigned oldAlign = dc.SetTextAlign(align);
    dc.SetBkMode(TRANSPARENT);

    CRect bounds = GetBounds();
    CSize extent = dc.GetTextExtent(text);
    // Both halves are truncated separately: top 10, height 21 and text height 16 give 10 + 10 - 8
    // = 12. Text taller than the box starts above it and is cut by the clipping.
    int top = bounds.top + bounds.Height() / 2 - extent.cy / 2;
    int x = bounds.left + 2;
    // TA_CENTER contains the TA_RIGHT bit, so it serves as the mask for the horizontal alignment
    // and has to be compared whole; vertical alignment bits in the argument are ignored here.
    if ((align & TA_CENTER) == TA_CENTER) {
        x = bounds.left + bounds.Width() / 2;
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        x = bounds.right - 2;
    }
    dc.ExtTextOut(x, top, ETO_CLIPPED, &bounds, text);

    dc.SetTextAlign(oldAlign);
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
}

void CDrawObject::FrameBounds(CDC& dc, COLORREF color) const
{
    FrameRect(dc, color, GetBounds());
}

void CDrawObject::FrameRect(CDC& dc, COLORREF color, const CRect& rect)
{
    // The stock null brush keeps Rectangle from filling the interior, so what was drawn inside the
    // frame stays visible.
    CBrush hollow;
    hollow.CreateStockObject(NULL_BRUSH);
    CPen oldPen = dc.SelectObject(PenOf(color));
    CBrush oldBrush = dc.SelectObject(hollow);
    dc.Rectangle(rect);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CDrawObject::FillBounds(CDC& dc, COLORREF color) const
{
    dc.FillRect(GetBounds(), BrushOf(color));
}

void CDrawObject::FillInside(CDC& dc, COLORREF color) const
{
    dc.FillRect(Inside(), BrushOf(color));
}

void CDrawObject::DrawPictureInto(CDC& dc, const CDisplayPicture& picture, const CRect& rect, bool stretch)
{
    if (stretch || picture.IsColourMode()) {
        picture.Draw(dc, rect);
        return;
    }
    // A picture 80 wide in a box from 10 to 60 is cut at min(60, 90) = 60; one 20 wide ends at 30
    // and leaves the rest of the box unpainted.
    CRect natural(rect.left, rect.top, std::min(rect.right, rect.left + picture.GetWidth()),
                  std::min(rect.bottom, rect.top + picture.GetHeight()));
    if (!natural.IsRectEmpty()) {
        picture.DrawPart(dc, natural, CPoint(0, 0));
    }
}

void CDrawObject::DrawPicture(CDC& dc, const CDisplayPicture& picture, bool stretch) const
{
    DrawPictureInto(dc, picture, GetBounds(), stretch);
}

void CDrawObject::DrawPictureInside(CDC& dc, const CDisplayPicture& picture, bool stretch) const
{
    DrawPictureInto(dc, picture, Inside(), stretch);
}

void CDrawObject::DrawPictureCentred(CDC& dc, const CDisplayPicture& picture) const
{
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        return;
    }
    // The axes are handled independently, so a wide, low picture can be cropped across and inset
    // down.
    CRect box = GetBounds();
    CentredSpan across = Centre(box.left, box.Width(), picture.GetWidth());
    CentredSpan down = Centre(box.top, box.Height(), picture.GetHeight());
    CRect destination(across.start, down.start, across.start + across.length, down.start + down.length);
    picture.DrawPart(dc, destination, CPoint(across.source, down.source));
}

CRect CDrawObject::Inside() const
{
    CRect rect = GetBounds();
    rect.DeflateRect(1, 1);
    return rect;
}
