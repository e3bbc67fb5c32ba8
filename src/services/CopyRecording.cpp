/*
 * Keeps one process-wide list of source and target pairs that grows only between
 * BeginCopyRecording and EndCopyRecording. Every public function holds the same mutex for its
 * whole body, so a lookup cannot meet a list that another thread is changing.
 */
#include "services/CopyRecording.h"

#include "services/CopyRecord.h"

#include <mutex>
#include <vector>

namespace {

struct CopyLog {
    std::mutex mutex;
    bool recording = false;
    std::vector<CCopyRecord> records; // oldest first
};

CopyLog& Log()
{
    static CopyLog log;
    return log;
}

} // namespace

void BeginCopyRecording()
{
    std::lock_guard lock(Log().mutex);
    Log().recording = true;
}

void EndCopyRecording()
{
    std::lock_guard lock(Log().mutex);
    Log().recording = false;
    Log().records.clear();
}

bool IsCopyRecording()
{
    std::lock_guard lock(Log().mutex);
    return Log().recording;
}

void RecordCopy(const CString& source, const CString& target)
{
    std::lock_guard lock(Log().mutex);
    if (Log().recording)
        Log().records.push_back({source, target});
}

CString MapCopiedPath(const CString& path)
{
    std::lock_guard lock(Log().mutex);
    // Searched from the front: with records (a, t) and (b, t), looking up t gives a.
    for (const auto& record : Log().records) {
        if (record.target == path)
            return record.source;
    }
    return path;
}
