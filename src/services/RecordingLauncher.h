#pragma once

#include "base/Launcher.h"

#include <mutex>
#include <vector>

struct CLaunchRecord {
    ELaunchKind kind;
    CString target;
    bool operator==(const CLaunchRecord&) const = default;
};

// A launcher for tests: records every request, from any thread, and answers
// with a result the test sets (true at first).
class CRecordingLauncher : public CLauncher {
public:
    bool OpenFolder(const CString& folder) override { return Record(ELaunchKind::Folder, folder); }
    bool OpenDocument(const CString& path) override { return Record(ELaunchKind::Document, path); }
    bool OpenUrl(const CString& url) override { return Record(ELaunchKind::Url, url); }

    void SetResult(bool result);
    std::vector<CLaunchRecord> Launches() const;

private:
    bool Record(ELaunchKind kind, const CString& target);

    mutable std::mutex m_mutex;
    std::vector<CLaunchRecord> m_launches;
    bool m_result = true;
};
