#pragma once

#include "base/Clock.h"
#include "player/PathKeyframe.h"

#include <cstdint>
#include <memory>
#include <vector>

struct CPathStep;

// Plays a tour path: for any moment it gives the keyframe to show, the view
// interpolated between two keyframes of one scene, and a jump between
// keyframes of different scenes.
class CPathPlayer {
public:
    enum EState {
        STATE_ON_PATH = 1,      // on a key, or between two keys of one scene
        STATE_SCENE_CHANGE = 2, // between keys of different scenes
        STATE_NOTHING = 3,      // no keys, or a time before the origin
        STATE_END = 4,          // at or after the last key, or a single key
    };

    explicit CPathPlayer(CClock& clock = CSteadyClock::Instance()) : m_clock(&clock) {}
    virtual ~CPathPlayer() = default;

    void Load(const std::vector<CPathStep>& steps);
    void Clear();

    int GetKeyCount() const { return static_cast<int>(m_keys.size()); }
    int GetDuration() const { return m_keys.empty() ? 0 : m_keys.back()->time; }
    int GetFirstTime() const { return m_firstTime; }

    void SetTimeOffset(int milliseconds) { m_timeOrigin = milliseconds; }
    void SubtractTimeOffset(int milliseconds) { m_timeOrigin -= milliseconds; }
    int GetTimeOffset() const { return m_timeOrigin; }

    void Start();
    // Only while running: adds the ticks since Start to the time origin and
    // returns them; 0 otherwise.
    int Stop();
    bool IsRunning() const { return m_running; }

    // Key n (clamped to the keys) as the current keyframe; null without keys.
    const CPathKeyframe* SeekKey(int n);

    // The keyframe to show at `time` milliseconds; null when there is none.
    const CPathKeyframe* GetFrameAt(int time);

    int GetState() const { return m_state; }
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetLastTime() const { return m_lastTime; }

    static float AngleLerp(float a, float b, float t, int mode);

private:
    const CPathKeyframe* Result(const CPathKeyframe& key, int state, int index);

    CClock* m_clock;
    std::vector<std::unique_ptr<CPathKeyframe>> m_keys;
    int m_timeOrigin = 0;
    std::uint64_t m_startTick = 0;
    bool m_running = false;
    CPathKeyframe m_current;
    CPathKeyframe m_interpolated;
    int m_currentIndex = -1;
    int m_lastTime = -1;
    int m_state = STATE_NOTHING;
    int m_firstTime = 0;
};
