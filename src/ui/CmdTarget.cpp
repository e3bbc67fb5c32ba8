/*
 * Packs a command or a state query into a message and sends it through the virtual OnCmdMsg, so
 * both follow the route of the derived class.
 */
#include "ui/CmdTarget.h"

bool CCmdTarget::RouteCommand(int id, int code, const CNotifyInfo* notify)
{
    CCmdMsg msg;
    msg.id = id;
    msg.code = code;
    msg.notify = notify;
    return OnCmdMsg(msg);
}

CCmdUI CCmdTarget::RouteUpdate(int id)
{
    CCmdUI ui(id);
    CCmdMsg update;
    update.id = id;
    update.code = CN_UPDATE_COMMAND_UI;
    update.update = &ui;
    if (!OnCmdMsg(update)) {
        // This second message keeps the default CN_COMMAND code and only probes, so asking for the
        // state runs no command.
        CCmdMsg probe;
        probe.id = id;
        probe.probe = true;
        ui.Enable(OnCmdMsg(probe));
    }
    return ui;
}
