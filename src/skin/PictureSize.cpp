/*
 * Copies the picture's size to the element and its size rows, then repaints the grid if there is a
 * current panel; without one the sizes are still taken.
 */
#include "skin/PictureSize.h"

#include "pictures/DisplayPicture.h"
#include "props/CurrentPropertyPanel.h"
#include "props/PlacementRows.h"
#include "props/PropertyPanelInterface.h"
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
