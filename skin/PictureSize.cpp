/*
 * Gives an element the dimensions of a picture, then brings the property display into line: the
 * placement rows receive the same two numbers, and the grid is invalidated if a property panel is
 * current.
 */
#include "skin/PictureSize.h"

#include "imaging/pictures/DisplayPicture.h"
#include "skin/props/CurrentPropertyPanel.h"
#include "skin/props/PlacementRows.h"
#include "skin/props/PropertyPanelInterface.h"
#include "surface/DrawObject.h"

void TakePictureSize(CDrawObject& element, const CDisplayPicture& picture, const CPlacementRows& rows)
{
    element.SetWidth(picture.GetWidth());
    element.SetHeight(picture.GetHeight());
    rows.ShowSize(picture.GetWidth(), picture.GetHeight());
    if (CPropertyPanelInterface* panel = GetCurrentPropertyPanel()) {
        panel->InvalidateGrid();
    }
}
