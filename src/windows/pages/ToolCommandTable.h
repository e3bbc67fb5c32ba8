#pragma once

#include "services/CommandChecks.h"
#include "ui/CommandMap.h"

#include <functional>
#include <initializer_list>

// How a page's tool commands act on their check flags: a tool first
// becomes the only checked tool of its set, then runs. Update handlers
// check by the flag and enable by `enabled`.
template <class Page>
struct CToolCommand {
    int id;
    void (Page::*run)();
};

template <class Page>
void RegisterToolCommands(CCommandMap& commands, const std::function<Page*()>& page,
                          std::initializer_list<CToolCommand<Page>> table, const std::function<bool(Page&)>& enabled)
{
    for (const CToolCommand<Page>& command : table) {
        commands.On(command.id, [page, command] {
            Page* target = page();
            if (!target) {
                return;
            }
            target->GetContext().GetCommandChecks().Choose(command.id);
            (target->*command.run)();
        });
        commands.OnUpdate(command.id, [page, command, enabled](CCmdUI& ui) {
            if (Page* target = page()) {
                ui.SetCheck(target->GetContext().GetCommandChecks().IsChecked(command.id));
                ui.Enable(enabled(*target));
            }
        });
    }
}
