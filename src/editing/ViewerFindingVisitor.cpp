#include "editing/ViewerFindingVisitor.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"

std::optional<CSize> FindSkinViewerSize(const CDrawing& skin)
{
    CViewerFindingVisitor visitor;
    for (int i = 0; i < skin.GetCount(); ++i) {
        CDrawObject* object = skin.GetAt(i);
        if (object->Accept(visitor)) {
            return CSize(object->GetWidth(), object->GetHeight());
        }
    }
    return std::nullopt;
}
