/*
 * Runs in two passes, first matching nodes to scenes and then removing the leftovers, so the
 * drawing is not changed while its iterator walks it.
 */
#include "editing/StaleLinkNodes.h"

#include "surface/DesignSurface.h"
#include "surface/Drawing.h"
#include "tourobjects/LinkMapNode.h"
#include "tourproject/TourProject.h"

#include <vector>

void DropStaleLinkNodes(CDrawing& nodes, const CTourProject& project, CDesignSurface* surface)
{
    // One flag per scene index, so two scenes that share an image path can keep a node each.
    std::vector<bool> claimed(static_cast<size_t>(project.GetSceneCount()), false);
    std::vector<const CDrawObject*> stale;
    for (CDrawingIterator it = nodes.CreateIterator(); !it.IsDone(); it.Next()) {
        const auto* node = dynamic_cast<const CLinkMapNode*>(it.CurrentItem());
        bool claims = false;
        for (int i = 0; node && i < project.GetSceneCount(); ++i) {
            if (!claimed[static_cast<size_t>(i)] && project.GetSceneAt(i)->imagePath == node->GetFileName()) {
                claimed[static_cast<size_t>(i)] = true;
                claims = true;
                break;
            }
        }
        // An object that is no CLinkMapNode claims nothing and goes too.
        if (!claims) {
            stale.push_back(it.CurrentItem());
        }
    }
    for (const CDrawObject* node : stale) {
        if (surface) {
            surface->Deselect(node);
        }
        nodes.Remove(node);
    }
}
