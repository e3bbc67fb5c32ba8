/*
 * Draws the parts of a scroll bar for elements that imitate one. The static functions turn a
 * window element, or none, into a colour and a picture path, which the caller hands on to the
 * drawing functions. Loaded pictures stay in the object between paints.
 */
#include "skin/ScrollBarLook.h"

#include "gdi/DC.h"
#include "gdi/EdgeFlags.h"
#include "gdi/PenStyles.h"
#include "services/PlaceholderText.h"
#include "skin/WindowElement.h"

COLORREF CScrollBarLook::VerticalTrackColor(const CWindowElement* window)
{
    return window ? window->GetVScrollBackColor() : kDefaultTrackColor;
}

CString CScrollBarLook::VerticalBarImage(const CWindowElement* window)
{
    return window ? window->GetVScrollBarImage() : PlaceholderText(IDS_DEFAULT_IMAGE);
}

COLORREF CScrollBarLook::HorizontalTrackColor(const CWindowElement* window)
{
    return window ? window->GetHScrollBackColor() : kDefaultTrackColor;
}

CString CScrollBarLook::HorizontalBarImage(const CWindowElement* window)
{
    return window ? window->GetHScrollBarImage() : PlaceholderText(IDS_DEFAULT_IMAGE);
}

void CScrollBarLook::DrawTrack(CDC& dc, const CRect& rect, COLORREF color)
{
    CPen pen(PS_SOLID, 2, color);
    CBrush brush(color);
    CPen oldPen = dc.SelectObject(pen);
    CBrush oldBrush = dc.SelectObject(brush);
    dc.Rectangle(rect);
    // The old pen and brush go back before the local ones are destroyed, which must not happen
    // while they are selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

const CDisplayPicture& CScrollBarLook::Arrow(int resourceId)
{
    auto found = m_arrows.find(resourceId);
    if (found == m_arrows.end()) {
        // The entry is made before loading, so a picture that fails to load is not tried again at
        // each paint.
        found = m_arrows.emplace(resourceId, CDisplayPicture()).first;
        found->second.LoadFromResource(resourceId, CDisplayPicture::kBuiltInKind);
    }
    return found->second;
}

void CScrollBarLook::DrawArrow(CDC& dc, int resourceId, const CRect& rect)
{
    const CDisplayPicture& arrow = Arrow(resourceId);
    if (arrow.IsLoaded()) {
        arrow.Draw(dc, rect);
    }
}

void CScrollBarLook::DrawThumb(CDC& dc, const CString& barImage, const CRect& box)
{
    // The flag makes the first call load even if the path equals the initial m_thumbPath. A failed
    // load is also remembered until the path changes.
    if (!m_thumbTried || barImage != m_thumbPath) {
        m_thumb.LoadOrFill(barImage, kPlainThumbColor);
        m_thumbPath = barImage;
        m_thumbTried = true;
    }
    if (!m_thumb.IsLoaded()) {
        return;
    }
    dc.DrawEdge(box, EDGE_RAISED, BF_RECT);
    CRect inside = box;
    // Negative amounts shrink the box by a pixel on each side: 84 to 99 becomes 85 to 98.
    inside.InflateRect(-1, -1);
    m_thumb.Draw(dc, inside);
}
