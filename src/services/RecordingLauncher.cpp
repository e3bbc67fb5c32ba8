/*
 * Keeps the requests and the preset answer behind one mutex; Launches returns a copy, which later
 * requests do not change.
 */
#include "services/RecordingLauncher.h"

void CRecordingLauncher::SetResult(bool result)
{
    std::lock_guard lock(m_mutex);
    m_result = result;
}

std::vector<CLaunchRecord> CRecordingLauncher::Launches() const
{
    std::lock_guard lock(m_mutex);
    return m_launches;
}

bool CRecordingLauncher::Record(ELaunchKind kind, const CString& target)
{
    std::lock_guard lock(m_mutex);
    m_launches.push_back({kind, target});
    return m_result;
}
