/*
 * Turns a few facts about the click and the selection into a list of item ids with their enabled
 * flags, without touching a menu itself.
 */
#include "editing/TimelineMenus.h"

#include "surface/CanvasCommandIds.h"

std::vector<CMenuItemState> KeyframeMenuStates(bool hasSelection, bool onFirstRow)
{
    return {
        {ID_CANVAS_COMMAND_32857, !onFirstRow},
        {ID_CANVAS_COMMAND_32858, hasSelection && !onFirstRow},
        {ID_CANVAS_COMMAND_32859, hasSelection && !onFirstRow},
        {ID_CANVAS_COPY, hasSelection},
        {ID_CANVAS_PASTE, !hasSelection && !onFirstRow},
    };
}

std::vector<CMenuItemState> PathMenuStates(bool overPath, bool overFirstRow, bool firstRowSelected)
{
    // A path under the pointer still cannot be deleted while the first row is the selected one.
    const bool deletable = overPath && !overFirstRow && !firstRowSelected;
    return {
        {ID_CANVAS_COMMAND_32857, !overPath},
        {ID_CANVAS_COMMAND_32858, deletable},
        {ID_CANVAS_COPY, overPath},
        {ID_CANVAS_PASTE, !overPath},
    };
}
