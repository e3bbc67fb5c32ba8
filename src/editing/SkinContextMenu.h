#pragma once

#include <vector>

class CDrawObject;

// The state of the skin canvas's context menu for a selection: with one,
// the selection menu, whose Copy is greyed when any selected element is of
// a kind that a skin holds once (the window among them) and whose Lock is
// checked only for a single locked element; without one, the window menu,
// whose Lock is checked when the window is locked.
struct CSkinContextMenu {
    bool forSelection = false;
    bool copyEnabled = true;
    bool lockChecked = false;
};

CSkinContextMenu SkinContextMenuFor(const std::vector<CDrawObject*>& selection, const CDrawObject& window);
