#pragma once

#include "ui/CmdMsg.h"
#include "ui/CommandMap.h"

// Something that takes commands: a window or the application. OnCmdMsg is
// the route: the base looks only at the target's own command map; windows
// that pass commands on (frame, dialog) override it.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    virtual bool OnCmdMsg(const CCmdMsg& msg) { return m_commands.Dispatch(msg); }

    CCommandMap& Commands() { return m_commands; }
    const CCommandMap& Commands() const { return m_commands; }

    // Runs a command along this target's route; true when a handler took it.
    bool RouteCommand(int id, int code = CN_COMMAND, const CNotifyInfo* notify = nullptr);

    // Asks the route for the state of command `id`. Without an update
    // handler, a command is enabled exactly when some handler on the route
    // takes it. Returns the recorded state.
    CCmdUI RouteUpdate(int id);

private:
    CCommandMap m_commands;
};
