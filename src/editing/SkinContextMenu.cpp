/*
 * Derives the menu's state from the selection, asking elements their kind through a visitor, and
 * from the window when nothing is selected.
 */
#include "editing/SkinContextMenu.h"

#include "surface/DrawObject.h"
#include "surface/SingleInstanceVisitor.h"

CSkinContextMenu SkinContextMenuFor(const std::vector<CDrawObject*>& selection, const CDrawObject& window)
{
    CSkinContextMenu menu;
    if (selection.empty()) {
        menu.lockChecked = window.IsLocked();
        return menu;
    }
    menu.forSelection = true;
    for (CDrawObject* element : selection) {
        CSingleInstanceVisitor singleInstance;
        // True marks a once-only kind; one is enough to disable Copy, so the search ends.
        if (element->Accept(singleInstance)) {
            menu.copyEnabled = false;
            break;
        }
    }
    menu.lockChecked = selection.size() == 1 && selection.front()->IsLocked();
    return menu;
}
