#pragma once

#include "ui/CmdMsg.h"
#include "ui/CmdUI.h"

#include <functional>
#include <vector>

// The command handlers of one command target: commands and control
// notifications by id (or id range) and code, and update handlers by id.
// A later registration for the same id and code replaces nothing: the first
// one registered answers.
class CCommandMap {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using NotifyHandler = std::function<void(const CNotifyInfo& info)>;
    using UpdateHandler = std::function<void(CCmdUI& ui)>;

    void On(int id, Handler handler) { On(id, CN_COMMAND, std::move(handler)); }
    void On(int id, int code, Handler handler);
    void OnNotify(int id, int code, NotifyHandler handler);
    void OnRange(int firstId, int lastId, RangeHandler handler);
    void OnUpdate(int id, UpdateHandler handler);
    void OnUpdateRange(int firstId, int lastId, UpdateHandler handler);

    void Clear() { m_entries.clear(); }

    // Runs the handler for the message (or, for a probe, only looks for
    // one); true when there is one.
    bool Dispatch(const CCmdMsg& msg) const;

private:
    struct Entry {
        int firstId;
        int lastId;
        int code;
        NotifyHandler notify; // commands and notifications
        RangeHandler range;   // command ranges
        UpdateHandler update; // update handlers
    };
    const Entry* Find(int id, int code) const;

    std::vector<Entry> m_entries;
};
