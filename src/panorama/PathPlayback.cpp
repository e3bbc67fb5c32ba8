/*
 * Keeps the time of a playing path and turns it into frames and cursor positions. Reload builds
 * the player's steps from the copied keys and the scene store, so it must run again when either
 * changes. Start and Restart fix the tick that later times are measured from.
 */
#include "panorama/PathPlayback.h"

#include "panorama/ViewerSceneStore.h"
#include "player/PathStep.h"
#include "services/PathCursorListener.h"

#include <algorithm>
#include <limits>

void CPathPlayback::SetKeys(const std::vector<std::unique_ptr<CNavigateCommand>>& keys, const CViewerSceneStore& store)
{
    m_keys.clear();
    for (const auto& key : keys) {
        if (key) {
            m_keys.push_back(*key);
        }
    }
    Reload(store);
}

void CPathPlayback::Reload(const CViewerSceneStore& store)
{
    std::vector<CPathStep> steps;
    steps.reserve(m_keys.size());
    for (const CNavigateCommand& key : m_keys) {
        const CNamedList* scene = store.Find(key.text);
        CPathStep step;
        step.scene = key.text;
        step.pan = key.pan;
        step.tilt = key.tilt;
        step.fov = key.fov;
        step.increasingPan = key.flag;
        // A scene missing from the store counts as not flat.
        step.zoomOnly = scene && scene->kind == EProjectionKind::Flat;
        step.seconds = key.value;
        steps.push_back(step);
    }
    m_player.Load(steps);
}

bool CPathPlayback::Start()
{
    if (m_playing || m_player.GetKeyCount() == 0) {
        return false;
    }
    m_playing = true;
    m_player.SetTimeOffset(0);
    Restart();
    return true;
}

void CPathPlayback::Restart()
{
    m_startTick = m_clock.TickCount();
    m_startTime = m_player.GetFirstTime();
    m_lastReported = -1;
}

void CPathPlayback::Stop()
{
    if (!m_playing) {
        return;
    }
    // Cleared first, so a listener that calls Stop again is not told twice.
    m_playing = false;
    if (m_cursor) {
        m_cursor->OnPlayPosition(-1);
    }
}

int CPathPlayback::GetTime() const
{
    if (!m_playing) {
        return m_startTime;
    }
    const std::uint64_t elapsed = m_clock.TickCount() - m_startTick;
    // Caps the elapsed time so that the sum fits an int: from a start time of 1000, at most
    // 2147482647 is added.
    const std::uint64_t room = static_cast<std::uint64_t>(std::numeric_limits<int>::max() - std::max(m_startTime, 0));
    return m_startTime + static_cast<int>(std::min(elapsed, room));
}

const CPathKeyframe* CPathPlayback::Advance()
{
    return m_player.GetFrameAt(GetTime());
}

void CPathPlayback::Finish()
{
    if (m_looping) {
        Restart();
    } else {
        Stop();
    }
}

void CPathPlayback::ReportPosition()
{
    if (!m_playing) {
        return;
    }
    const int position = GetTime() - kCursorOffset;
    // Within a round the cursor only moves forward. As m_lastReported starts at -1, negative
    // positions are not sent, which leaves -1 to mean stopped.
    if (position <= m_lastReported) {
        return;
    }
    m_lastReported = position;
    if (m_cursor) {
        m_cursor->OnPlayPosition(position);
    }
}
