/*
 * Checks how a tour path plays. Path steps become keyframes, angles are blended between two keys,
 * and the player turns a time into a frame, a state and a key index. The table tests pass
 * millisecond times directly to a fresh player, while the last test drives a player from a manual
 * clock to cover stopping, the time offset and seeking. The small step builder supplies the input
 * for the tests that need steps.
 */
#include "player/PathPlayer.h"
#include "player/PathStep.h"

#include <gtest/gtest.h>

namespace {

// Tilt stays 0, so no test here exercises it. The defaults give a key whose pan increases, and
// callers name the flags only to get another pan mode.
CPathStep Step(const char* scene, float pan, float fov, int seconds, bool increasing = true, bool zoomOnly = false)
{
    CPathStep s;
    s.scene = scene;
    s.pan = pan;
    s.tilt = 0;
    s.fov = fov;
    s.seconds = seconds;
    s.increasingPan = increasing;
    s.zoomOnly = zoomOnly;
    return s;
}

} // namespace

TEST(PathPlayer, AngleLerpTable)
{
    struct Case {
        float a, b, t;
        int mode;
        float expected;
    };
    // Results aren't wrapped to 0..360. Mode 2 from 10 to 350 starts at 370 and falls by a quarter
    // of 20, giving 365. Mode 1 between equal angles makes a full turn, so 20 ends at 380. Mode 3
    // ignores the wrap, so halfway from 10 to 350 is 180.
    const Case cases[] = {
        {350, 10, 0.25f, 1, 355}, {10, 350, 0.25f, 2, 365}, {10, 350, 0.5f, 3, 180}, {20, 20, 0.0f, 1, 20},
        {20, 20, 1.0f, 1, 380},   {0, 90, 0.5f, 1, 45},     {90, 0, 0.5f, 2, 45},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CPathPlayer::AngleLerp(c.a, c.b, c.t, c.mode), c.expected)
            << c.a << "->" << c.b << " mode " << c.mode;
    }
}

TEST(PathPlayer, KeyframeModesFromStepFlags)
{
    CPathKeyframe k;
    k.Assign(nullptr);
    EXPECT_TRUE(k.scene.IsEmpty());
    CPathStep s = Step("a.jpg", 10, 60, 3, false, false);
    k.Assign(&s);
    EXPECT_EQ(k.time, 3000);
    EXPECT_EQ(k.panMode, PAN_DECREASING);
    s.increasingPan = true;
    k.Assign(&s);
    EXPECT_EQ(k.panMode, PAN_INCREASING);
    // Zoom-only wins over the pan direction: increasingPan is still true here, yet the mode
    // becomes direct.
    s.zoomOnly = true;
    k.Assign(&s);
    EXPECT_EQ(k.panMode, PAN_DIRECT);
}

TEST(PathPlayer, PlayTimesAgainstKeyframes)
{
    struct Case {
        std::vector<CPathStep> steps;
        int time;
        int state;
        int index;
        const char* scene; // nullptr: nothing returned
        float pan;
        float fov;
    };
    // States seen here: 1 on or between keys, 2 a jump ahead to another scene's key, 3 nothing to
    // show, 4 at or past the end. Time 0 is the first key, whatever its own seconds: the lone key
    // at 5 seconds is already the end at time 0.
    const Case cases[] = {
        // Same scene: interpolated pan, mode from the first key.
        {{Step("a", 0, 60, 0), Step("a", 90, 60, 2)}, 1000, 1, 0, "a", 45, 60},
        // Equal pans, different fovs: the pan stays, the fov moves.
        {{Step("a", 90, 60, 0), Step("a", 90, 30, 2)}, 1000, 1, 0, "a", 90, 45},
        // Decreasing pan across 0 degrees.
        {{Step("a", 10, 60, 0, false), Step("a", 350, 60, 2, false)}, 500, 1, 0, "a", 365, 60},
        // Different scenes jump to the next key.
        {{Step("a", 0, 60, 0), Step("b", 90, 70, 2)}, 1000, 2, 1, "b", 90, 70},
        {{Step("a", 0, 60, 0), Step("b", 90, 70, 2)}, 0, 1, 0, "a", 0, 60},
        // Exactly on a middle key.
        {{Step("a", 0, 60, 0), Step("a", 30, 60, 1), Step("a", 60, 60, 2)}, 1000, 1, 1, "a", 30, 60},
        {{Step("a", 0, 60, 0), Step("a", 30, 60, 1), Step("b", 60, 60, 2), Step("b", 90, 60, 3)},
         2500,
         1,
         2,
         "b",
         75,
         60},
        // At and after the end; a single key.
        {{Step("a", 0, 60, 0), Step("a", 90, 60, 2)}, 2000, 4, 1, "a", 90, 60},
        {{Step("a", 0, 60, 0), Step("a", 90, 60, 2)}, 9000, 4, 1, "a", 90, 60},
        {{Step("a", 40, 60, 5)}, 0, 4, 0, "a", 40, 60},
        // Before the origin, or no keys.
        {{Step("a", 0, 60, 0)}, -1, 3, -1, nullptr, 0, 0},
        {{}, 100, 3, -1, nullptr, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Each case gets its own player, because GetFrameAt changes the state, index and last time
        // checked below.
        CPathPlayer player;
        player.Load(c.steps);
        const CPathKeyframe* frame = player.GetFrameAt(c.time);
        EXPECT_EQ(player.GetState(), c.state) << "case " << i;
        EXPECT_EQ(player.GetCurrentIndex(), c.index) << "case " << i;
        if (!c.scene) {
            EXPECT_EQ(frame, nullptr) << "case " << i;
            EXPECT_EQ(player.GetLastTime(), -1);
            continue;
        }
        ASSERT_NE(frame, nullptr) << "case " << i;
        EXPECT_EQ(frame->scene, c.scene) << "case " << i;
        EXPECT_FLOAT_EQ(frame->pan, c.pan) << "case " << i;
        EXPECT_FLOAT_EQ(frame->fov, c.fov) << "case " << i;
    }
}

TEST(PathPlayer, ClockOriginSeekAndDuration)
{
    CManualClock clock(1000);
    CPathPlayer player(clock);
    player.Load({Step("a", 0, 60, 1), Step("a", 90, 60, 3)});
    EXPECT_EQ(player.GetKeyCount(), 2);
    // The duration is the last key's time, 3000, and not the 2000 between the two keys.
    EXPECT_EQ(player.GetDuration(), 3000);
    EXPECT_EQ(player.GetFirstTime(), 1000);

    // Stopping a player that was never started yields 0. After a start, Stop returns the elapsed
    // 700 and keeps it as the offset, so time 600 falls before the origin and has no frame until
    // the offset is subtracted.
    EXPECT_EQ(player.Stop(), 0);
    player.Start();
    clock.Advance(700);
    EXPECT_EQ(player.Stop(), 700);
    EXPECT_EQ(player.GetTimeOffset(), 700);
    EXPECT_EQ(player.GetFrameAt(600), nullptr);
    EXPECT_EQ(player.GetState(), CPathPlayer::STATE_NOTHING);
    player.SubtractTimeOffset(700);
    EXPECT_EQ(player.GetTimeOffset(), 0);

    // Key numbers out of range are clamped: 99 lands on the last key and -5 on the first. Only a
    // player without keys returns null.
    const CPathKeyframe* key = player.SeekKey(99);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(player.GetCurrentIndex(), 1);
    EXPECT_EQ(player.GetLastTime(), 3000);
    key = player.SeekKey(-5);
    EXPECT_EQ(player.GetCurrentIndex(), 0);
    player.Clear();
    EXPECT_EQ(player.SeekKey(0), nullptr);
    EXPECT_EQ(player.GetCurrentIndex(), -1);
    EXPECT_EQ(player.GetDuration(), 0);
}
