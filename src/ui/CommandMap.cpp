#include "ui/CommandMap.h"

void CCommandMap::On(int id, int code, Handler handler)
{
    m_entries.push_back({id, id, code, [h = std::move(handler)](const CNotifyInfo&) { h(); }, {}, {}});
}

void CCommandMap::OnNotify(int id, int code, NotifyHandler handler)
{
    m_entries.push_back({id, id, code, std::move(handler), {}, {}});
}

void CCommandMap::OnRange(int firstId, int lastId, RangeHandler handler)
{
    m_entries.push_back({firstId, lastId, CN_COMMAND, {}, std::move(handler), {}});
}

void CCommandMap::OnUpdate(int id, UpdateHandler handler)
{
    OnUpdateRange(id, id, std::move(handler));
}

void CCommandMap::OnUpdateRange(int firstId, int lastId, UpdateHandler handler)
{
    m_entries.push_back({firstId, lastId, CN_UPDATE_COMMAND_UI, {}, {}, std::move(handler)});
}

const CCommandMap::Entry* CCommandMap::Find(int id, int code) const
{
    for (const auto& e : m_entries) {
        if (e.code == code && id >= e.firstId && id <= e.lastId)
            return &e;
    }
    return nullptr;
}

bool CCommandMap::Dispatch(const CCmdMsg& msg) const
{
    const Entry* entry = Find(msg.id, msg.code);
    if (!entry)
        return false;
    if (msg.probe)
        return true;
    if (msg.code == CN_UPDATE_COMMAND_UI) {
        if (msg.update)
            entry->update(*msg.update);
    } else if (entry->range) {
        entry->range(msg.id);
    } else {
        static const CNotifyInfo none;
        entry->notify(msg.notify ? *msg.notify : none);
    }
    return true;
}
