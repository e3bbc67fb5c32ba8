#pragma once

#include <vector>

// The context menus of the tour-path timeline: which of their items are
// enabled where the right button was pressed.

struct CMenuItemState {
    int id = 0;
    bool enabled = true;
    bool operator==(const CMenuItemState&) const = default;
};

// Menu 192 of the keyframe canvas: new keyframe, delete, cut, copy and
// paste. Paste only without a selection, the others that need one only with
// it; on the first row (the automatic path) neither new keyframe, delete,
// cut nor paste.
std::vector<CMenuItemState> KeyframeMenuStates(bool hasSelection, bool onFirstRow);

// Menu 294 of the path-name column: new path, delete path, copy and paste.
// Over a path: delete and copy (delete not for the automatic path, nor
// while it is the selected one); elsewhere: new path and paste.
std::vector<CMenuItemState> PathMenuStates(bool overPath, bool overFirstRow, bool firstRowSelected);
