/*
 * Holds a tour path as keyframes and finds the view for a moment by binary search and linear
 * interpolation between the neighbouring keys. Load keeps the order of the steps, and the search
 * relies on their times ascending. GetFrameAt and SeekKey return pointers to members of the
 * player, so the next call of the same method overwrites the earlier answer.
 */
#include "player/PathPlayer.h"

#include "player/PathStep.h"

#include <algorithm>

void CPathPlayer::Load(const std::vector<CPathStep>& steps)
{
    Clear();
    for (const auto& step : steps) {
        auto key = std::make_unique<CPathKeyframe>();
        key->Assign(&step);
        m_keys.push_back(std::move(key));
    }
    if (!m_keys.empty())
        m_firstTime = m_keys.front()->time;
}

void CPathPlayer::Clear()
{
    m_keys.clear();
}

void CPathPlayer::Start()
{
    m_running = true;
    m_startTick = m_clock->TickCount();
}

int CPathPlayer::Stop()
{
    if (!m_running)
        return 0;
    m_running = false;
    int elapsed = static_cast<int>(m_clock->TickCount() - m_startTick);
    m_timeOrigin += elapsed;
    return elapsed;
}

const CPathKeyframe* CPathPlayer::SeekKey(int n)
{
    if (m_keys.empty()) {
        m_currentIndex = -1;
        m_lastTime = -1;
        return nullptr;
    }
    // The clamp needs at least one key, which the check above ensures; with 4 keys, n = 9 selects
    // key 3.
    n = std::clamp(n, 0, GetKeyCount() - 1);
    m_current = *m_keys[static_cast<size_t>(n)];
    m_currentIndex = n;
    m_lastTime = m_current.time;
    return &m_current;
}

float CPathPlayer::AngleLerp(float a, float b, float t, int mode)
{
    // Increasing from 350 to 10 runs to 370, so halfway is 360: results can reach 360 or more.
    // Equal angles make a full turn in either direction mode.
    if (mode == PAN_INCREASING && b <= a)
        b += 360;
    if (mode == PAN_DECREASING && b >= a)
        a += 360;
    return (1 - t) * a + t * b;
}

const CPathKeyframe* CPathPlayer::Result(const CPathKeyframe& key, int state, int index)
{
    m_interpolated = key;
    m_state = state;
    m_currentIndex = index;
    m_lastTime = m_interpolated.time;
    return &m_interpolated;
}

const CPathKeyframe* CPathPlayer::GetFrameAt(int time)
{
    int s = time - m_timeOrigin;
    if (m_keys.empty() || s < 0) {
        m_state = STATE_NOTHING;
        m_currentIndex = -1;
        m_lastTime = -1;
        return nullptr;
    }
    int last = GetKeyCount() - 1;
    if (last == 0 || s >= m_keys.back()->time) {
        return Result(*m_keys.back(), STATE_END, last);
    }

    int lo = 0;
    int hi = last;
    int mid = (lo + hi) / 2;
    // Ends on two adjacent keys, or on lo == hi when an inner key is hit exactly. With keys at 0,
    // 1000, 2000 and 3000, s = 1500 moves lo to 1, then hi to 2.
    while (hi - lo >= 2) {
        int keyTime = m_keys[static_cast<size_t>(mid)]->time;
        if (s > keyTime) {
            lo = mid;
        } else if (s < keyTime) {
            hi = mid;
        } else {
            lo = hi = mid;
        }
        mid = (lo + hi) / 2;
    }
    const CPathKeyframe& a = *m_keys[static_cast<size_t>(lo)];
    const CPathKeyframe& b = *m_keys[static_cast<size_t>(hi)];
    if (lo == hi) {
        return Result(a, STATE_ON_PATH, lo);
    }
    if (a.scene == b.scene) {
        // Keys at one time would divide by zero; the later key is then reached.
        float t = b.time > a.time ? static_cast<float>(s - a.time) / static_cast<float>(b.time - a.time) : 1.0f;
        int mode = a.panMode;
        // A pure zoom must not turn: with equal pans a direction mode would add 360 degrees.
        if (a.pan == b.pan && a.fov != b.fov)
            mode = PAN_DIRECT;
        CPathKeyframe frame = a;
        frame.pan = AngleLerp(a.pan, b.pan, t, mode);
        frame.tilt = (1 - t) * a.tilt + t * b.tilt;
        frame.fov = (1 - t) * a.fov + t * b.fov;
        return Result(frame, STATE_ON_PATH, lo);
    }
    if (s == a.time) {
        return Result(a, STATE_ON_PATH, lo);
    }
    return Result(b, s == b.time ? STATE_ON_PATH : STATE_SCENE_CHANGE, hi);
}
