/*
 * Draws a map hotspot as its centred picture, or as a hollow frame when none is loaded, and leaves
 * its property rows to the shared hotspot functions, given the map's panel.
 */
#include "surface/tour/MapHotspot.h"

#include "platform/gdi/BackgroundModes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PenStyles.h"
#include "platform/gdi/StockObjects.h"
#include "surface/tour/TourObjectServices.h"

void CMapHotspot::Draw(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    if (GetPicture().IsLoaded()) {
        DrawPictureCentred(dc, GetPicture());
        return;
    }
    CPen pen(PS_SOLID, kFrameWidth, kFrameColor);
    CBrush hollow;
    hollow.CreateStockObject(HOLLOW_BRUSH);
    CPen oldPen = dc.SelectObject(pen);
    CBrush oldBrush = dc.SelectObject(hollow);
    dc.Rectangle(GetX(), GetY(), GetX() + GetWidth(), GetY() + GetHeight());
    // Restored so that pen and hollow are no longer selected when they are destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CMapHotspot::FillProperties()
{
    FillHotspotRows(GetMapPropertyPanel(), false);
}

void CMapHotspot::ApplyProperties()
{
    ApplyHotspotRows(GetMapPropertyPanel(), false);
}
