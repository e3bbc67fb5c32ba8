/*
 * Passes placed elements to the visitor and the release to the page's callback.
 */
#include "editing/SkinPlaceTool.h"

#include "surface/DrawObject.h"

void CSkinPlaceTool::OnPlacementDone(int x, int y)
{
    // Calling an empty std::function would throw.
    if (m_placementDone)
        m_placementDone();
}

void CSkinPlaceTool::OnObjectPlaced(CDrawObject* object)
{
    if (object)
        object->Accept(m_visitor);
}
