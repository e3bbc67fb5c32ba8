/*
 * Rebuilds an inspector's name list from a design surface and then picks the entry that matches
 * the surface's selection. The names are added before one is chosen, since the choice is made by
 * name.
 */
#include "editing/ObjectNameList.h"

#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/Drawing.h"

void FillObjectNameList(CObjectNameList& list, CDesignSurface& surface)
{
    list.ClearObjectList();
    CCanvasObject* canvasObject = surface.GetCanvasObject();
    if (canvasObject) {
        list.AddObjectName(canvasObject->GetName());
    }
    if (const CDrawing* drawing = surface.GetDrawing()) {
        for (CDrawingIterator it = drawing->CreateIterator(); !it.IsDone(); it.Next()) {
            list.AddObjectName(it.CurrentItem()->GetName());
        }
    }
    // With several objects selected the first one gives the name. With neither a selection nor a
    // canvas object, the list keeps its names and none is chosen.
    if (CDrawObject* first = surface.GetFirstSelected()) {
        list.SelectObjectName(first->GetName());
        surface.ShowSelectedProperties();
    } else if (canvasObject) {
        list.SelectObjectName(canvasObject->GetName());
        canvasObject->FillProperties();
    }
}
