/*
 * Collects copies of names only: the result holds no pointer to the window or the elements, so a
 * later rename or deletion shows only once it is built again.
 */
#include "editing/SkinObjectSelector.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"

CSkinObjectSelector SkinObjectSelectorFor(const CDrawObject& window, const CDrawing& drawing,
                                          const CDrawObject* firstSelected)
{
    CSkinObjectSelector selector;
    selector.names.push_back(window.GetName());
    for (CDrawingIterator it = drawing.CreateIterator(); !it.IsDone(); it.Next())
        selector.names.push_back(it.CurrentItem()->GetName());
    selector.chosen = firstSelected ? firstSelected->GetName() : window.GetName();
    return selector;
}
