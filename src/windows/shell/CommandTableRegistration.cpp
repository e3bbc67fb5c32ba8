/*
 * Binds the ids of a command table to handlers that ask the table again at each call, so the map
 * keeps no copy of a command's state.
 */
#include "windows/shell/CommandTableRegistration.h"

#include "editing/CommandTable.h"
#include "ui/CommandMap.h"

void RegisterCommandTable(CCommandMap& commands, CCommandTable& table)
{
    // The id is copied but the table is held by reference, so it must outlive these handlers.
    for (int id : table.GetCommandIds())
        commands.On(id, [&table, id] { table.Run(id); });
    for (int id : table.GetUpdateIds()) {
        commands.OnUpdate(id, [&table, id](CCmdUI& ui) {
            // An id without a state leaves the item as it is.
            if (const std::optional<CCommandState> state = table.GetState(id)) {
                ui.Enable(state->enabled);
                ui.SetCheck(state->checked);
            }
        });
    }
}
