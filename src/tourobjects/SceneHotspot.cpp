/*
 * Draws a scene hotspot and routes its property rows. Filling and applying go through the common
 * hotspot rows of the base class, with the registered hotspot panel as their target, and the type
 * hooks add and read back the Visible row that derived kinds build on.
 */
#include "tourobjects/SceneHotspot.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "tourobjects/TourObjectServices.h"

void CSceneHotspot::Draw(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    if (GetPicture().IsLoaded()) {
        DrawPictureCentred(dc, GetPicture());
        return;
    }
    // The disc is centred by whole-number division: a box at x 100 with width 40 gives left 100 +
    // 25 / 2 = 112, so the ring starts at 110.
    const int left = GetX() + (GetWidth() - kDiscSize) / 2;
    const int top = GetY() + (GetHeight() - kDiscSize) / 2;
    CPen pen(PS_SOLID, 0, GetColor());
    CBrush fill(GetColor());
    CBrush hollow;
    hollow.CreateStockObject(HOLLOW_BRUSH);
    CPen oldPen = dc.SelectObject(pen);
    CBrush oldBrush = dc.SelectObject(fill);
    dc.Ellipse(left, top, left + kDiscSize, top + kDiscSize);
    dc.SelectObject(hollow);
    dc.Ellipse(left - 2, top - 2, left + kDiscSize + 2, top + kDiscSize + 2);
    // The old brush and pen go back before the local ones are destroyed, since a device context
    // must not keep them selected.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CSceneHotspot::FillProperties()
{
    FillHotspotRows(GetHotspotPropertyPanel(), true);
}

void CSceneHotspot::ApplyProperties()
{
    ApplyHotspotRows(GetHotspotPropertyPanel(), true);
}

void CSceneHotspot::FillTypeProperties(CPropertyCategoryItem& behaviour)
{
    AddVisibleRow(behaviour);
}

void CSceneHotspot::ApplyTypeProperties()
{
    ApplyVisibleRow();
}
