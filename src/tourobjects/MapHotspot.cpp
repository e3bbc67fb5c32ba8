#include "tourobjects/MapHotspot.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "tourobjects/TourObjectServices.h"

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
