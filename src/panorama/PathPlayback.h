#pragma once

#include "base/Clock.h"
#include "player/PathPlayer.h"
#include "services/NavigateCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPathCursorListener;
class CViewerSceneStore;

// The viewer's playback of a tour path: the path's keyframes in a path
// player, the path time running with the clock from the first key, the end
// (starting over when looping) and the position told to the path cursor.
class CPathPlayback {
public:
    // The cursor is told the path time less this: the path's first second
    // is the timeline's origin.
    static constexpr int kCursorOffset = 1000;

    explicit CPathPlayback(CClock& clock) : m_clock(clock), m_player(clock) {}

    // Keeps copies of the keyframes (text: image path, flag: pan increases,
    // value: time in seconds) and loads them into the player. The pan of a
    // key whose scene the store holds as flat moves straight (zoom-only).
    void SetKeys(const std::vector<std::unique_ptr<CNavigateCommand>>& keys, const CViewerSceneStore& store);
    // Loads the kept keys again after the store changed.
    void Reload(const CViewerSceneStore& store);
    int GetKeyCount() const { return m_player.GetKeyCount(); }

    void SetCursor(CPathCursorListener* cursor) { m_cursor = cursor; }
    void SetLooping(bool looping) { m_looping = looping; }
    bool IsLooping() const { return m_looping; }
    bool IsPlaying() const { return m_playing; }

    // Starts at the path's first key; false when there are no keys or it
    // plays already.
    bool Start();
    // Stops and tells the cursor -1; nothing when it does not play.
    void Stop();

    // The path time now, in milliseconds.
    int GetTime() const;
    // The keyframe to show now (null when none) and whether it is the end
    // of the path.
    const CPathKeyframe* Advance();
    bool IsAtEnd() const { return m_player.GetState() == CPathPlayer::STATE_END; }
    // After the end was shown: starts over when looping, else stops.
    void Finish();

    // The keyframe at `milliseconds` of path time, without playing.
    const CPathKeyframe* FrameAt(int milliseconds) { return m_player.GetFrameAt(milliseconds); }

    // Tells the cursor the path time less kCursorOffset when that grew
    // since playback (or its last round) began; never a negative position.
    void ReportPosition();

private:
    void Restart();

    CClock& m_clock;
    CPathPlayer m_player;
    std::vector<CNavigateCommand> m_keys;
    CPathCursorListener* m_cursor = nullptr;
    bool m_looping = false;
    bool m_playing = false;
    std::uint64_t m_startTick = 0;
    int m_startTime = 0;
    int m_lastReported = -1;
};
