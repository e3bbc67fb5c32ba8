/*
 * Checks playback of a path: keys with a scene, a view and a time in seconds, between which the
 * viewer interpolates. Playing needs both the path's scenes and its keys; ticks then advance the
 * path time and report it to the cursor in milliseconds from the first key, with -1 once when
 * playback stops. ShowPathTime shows a moment of the same path without starting playback. The last
 * test goes through a holder that creates its own viewer.
 */
#include "ViewerFixture.h"

#include "panorama/PanoViewerHolder.h"

#include <algorithm>

namespace {

class PlaybackTest : public ViewerTest {
protected:
    void SetUp() override
    {
        Open();
        viewer.SetPathCursor(&cursor);
        std::vector<std::unique_ptr<CNamedList>> scenes;
        scenes.push_back(std::make_unique<CNamedList>(SceneData(files.sphere, kDocSphere)));
        // Keys name their scene by image path, so both pictures used by Path must be in this list.
        scenes.push_back(std::make_unique<CNamedList>(SceneData(files.cylinder, kDocCylinder)));
        viewer.SetPathScenes(scenes);
    }

    // A path of the sphere from 1 s to 3 s (pan 0 to 90), then the
    // cylinder from 5 s to 6 s.
    static std::vector<std::unique_ptr<CNavigateCommand>> Path(const CSceneFiles& files)
    {
        std::vector<std::unique_ptr<CNavigateCommand>> keys;
        keys.push_back(Key(files.sphere, 0, 0, 70, 1));
        keys.push_back(Key(files.sphere, 90, 0, 70, 3));
        keys.push_back(Key(files.cylinder, 10, 0, 60, 5));
        keys.push_back(Key(files.cylinder, 20, 0, 60, 6));
        return keys;
    }

    // Ticks until playback stops or `milliseconds` of clock time passed.
    void PlayFor(int milliseconds)
    {
        // The limit is clock time and not a number of ticks, because a transition inside a tick
        // moves the clock too. The last tick can therefore run past the limit.
        const std::uint64_t end = clock.TickCount() + static_cast<std::uint64_t>(milliseconds);
        while (viewer.IsPlaying() && clock.TickCount() < end)
            Tick();
    }

    // The cursor belongs to this derived fixture and is destroyed before the viewer in the base
    // class, so the viewer must let go of it here.
    void TearDown() override { viewer.ClearPathCursor(); }

    CRecordingCursor cursor;
};

TEST_F(PlaybackTest, PlaysThePathAndTellsTheCursorItsGrowingPosition)
{
    viewer.PlayPath(Path(files));
    ASSERT_TRUE(viewer.IsPlaying());
    const std::uint64_t start = clock.TickCount();

    // The path starts at its first key, 1 s, so 1000 ms of playing reach 2 s. The pan moves 45
    // degrees a second, or 0.9 in a tick of 20 ms, which the tolerance of one degree covers.
    PlayFor(1000); // path time 2 s: half way from pan 0 to 90 on the sphere
    EXPECT_EQ(viewer.GetImagePath(), CString(files.sphere.c_str()));
    EXPECT_NEAR(viewer.GetPanDegrees(), 45.0f, 1.0f);

    // Only an upper limit: the path has about 4 s left and PlayFor returns when playback ends.
    PlayFor(10000);
    EXPECT_FALSE(viewer.IsPlaying()) << "playback ends at the last key";
    EXPECT_EQ(viewer.GetImagePath(), CString(files.cylinder.c_str()));
    EXPECT_NEAR(viewer.GetPanDegrees(), 20.0f, 1e-3) << "the last key is shown";
    EXPECT_GE(clock.TickCount() - start, 5000u);

    ASSERT_GE(cursor.positions.size(), 3u);
    EXPECT_EQ(cursor.positions.front(), 20) << "the first tick reports the path time less 1000 ms";
    EXPECT_EQ(cursor.positions.back(), -1);
    // The closing -1 is left out, since it would break the sorted order. Sorted and without equal
    // neighbours together mean strictly growing.
    const std::vector<int> running(cursor.positions.begin(), cursor.positions.end() - 1);
    EXPECT_TRUE(std::is_sorted(running.begin(), running.end()));
    EXPECT_EQ(std::adjacent_find(running.begin(), running.end()), running.end()) << "only growing positions";
    // The last key lies at 6 s and the first at 1 s, so the final position is at least 5000.
    EXPECT_GE(running.back(), 5000);
    // The scene change ran its transition inside a tick and told the cursor
    // while it ran.
    EXPECT_GT(running.size(), 5000u / 20u / 2u);
    EXPECT_EQ(std::count(cursor.positions.begin(), cursor.positions.end(), -1), 1);

    // Playback has already ended by itself, so this call must not report a second -1.
    viewer.SetPlaying(false);
    EXPECT_EQ(cursor.positions.back(), -1);
    EXPECT_EQ(std::count(cursor.positions.begin(), cursor.positions.end(), -1), 1) << "stopped once";
}

TEST_F(PlaybackTest, StoppingReportsMinusOneAndLoopingStartsOver)
{
    viewer.SetPathKeys(Path(files));
    EXPECT_FALSE(viewer.IsPlaying()) << "keys alone do not play";
    viewer.SetPlaying(true);
    ASSERT_TRUE(viewer.IsPlaying());
    PlayFor(500);
    viewer.Stop();
    EXPECT_FALSE(viewer.IsPlaying());
    EXPECT_EQ(cursor.positions.back(), -1);

    // Removes the -1 of the stop above, so that the count below covers the looping run alone.
    cursor.positions.clear();
    viewer.SetLooping(true);
    // Activate asks for the focus and starts playback with the keys set earlier.
    viewer.Activate();
    EXPECT_EQ(windows.record.focusRequests, 1);
    ASSERT_TRUE(viewer.IsPlaying());
    // One round lasts 5000 ms, so this ends roughly 600 ms into the second round, on the sphere
    // again.
    PlayFor(5600);
    EXPECT_TRUE(viewer.IsPlaying()) << "a looping path plays on";
    EXPECT_EQ(std::count(cursor.positions.begin(), cursor.positions.end(), -1), 0);
    // Finds the first position smaller than the one before it, which is the first report of the
    // second round.
    const auto restart = std::is_sorted_until(cursor.positions.begin(), cursor.positions.end());
    ASSERT_NE(restart, cursor.positions.end()) << "the position starts over once the end is reached";
    EXPECT_LT(*restart, 100);
    EXPECT_EQ(viewer.GetImagePath(), CString(files.sphere.c_str()));
}

TEST_F(PlaybackTest, PlaybackNeedsScenesAndKeys)
{
    viewer.SetPlaying(true);
    EXPECT_FALSE(viewer.IsPlaying()) << "no keys";
    // The keys are there this time, but the scenes given by SetUp are replaced with an empty list.
    viewer.SetPathScenes({});
    viewer.SetPathKeys(Path(files));
    viewer.SetPlaying(true);
    EXPECT_FALSE(viewer.IsPlaying()) << "no scenes";
    viewer.SetPlaying(false);
    EXPECT_TRUE(cursor.positions.empty()) << "nothing played, nothing stopped";
}

TEST_F(PlaybackTest, ATimeOfThePathShowsItsViewWithoutPlaying)
{
    viewer.SetPathKeys(Path(files));
    viewer.ShowPathTime(2);
    EXPECT_FALSE(viewer.IsPlaying());
    EXPECT_EQ(viewer.GetImagePath(), CString(files.sphere.c_str()));
    // Half way between the keys at 1 s and 3 s. No ticks are involved, so the tolerance can be far
    // tighter than during playback.
    EXPECT_NEAR(viewer.GetPanDegrees(), 45.0f, 1e-3);
    viewer.ShowPathTime(4); // between the scenes: the next scene's key
    EXPECT_EQ(viewer.GetImagePath(), CString(files.cylinder.c_str()));
    EXPECT_NEAR(viewer.GetPanDegrees(), 10.0f, 1e-3);
}

TEST_F(PlaybackTest, FlatScenesOfThePathPanStraight)
{
    std::vector<std::unique_ptr<CNamedList>> scenes;
    scenes.push_back(std::make_unique<CNamedList>(SceneData(files.flat, kDocFlat)));
    viewer.SetPathScenes(scenes);
    std::vector<std::unique_ptr<CNavigateCommand>> keys;
    // Both keys ask for an increasing pan although it falls from 300 to 100. As an angle it would
    // run from 300 to 460 and stand at 380, that is 20, half way; as pixels it stands at 200.
    keys.push_back(Key(files.flat, 300, 150, 200, 1, true));
    keys.push_back(Key(files.flat, 100, 150, 200, 3, true));
    viewer.SetPathKeys(keys);
    viewer.ShowPathTime(2);
    // An angle would turn through 360 to increase; pixels go straight.
    EXPECT_NEAR(viewer.GetPanDegrees(), 200.0f, 1.0f);
}

TEST(PanoViewerHolder, CreatesItsViewerHiddenAndPlaysOnIt)
{
    CViewerBoxes boxes;
    CManualClock clock;
    CRecordingWindows windows(boxes.Window());
    CPanoViewerHolder holder(windows, clock);
    ASSERT_TRUE(holder.Create(nullptr));
    // A viewer created directly shows its window; the holder's must stay hidden.
    EXPECT_FALSE(windows.record.shown);
    EXPECT_EQ(holder.GetViewer().GetView().Width(), 33);
    const CSceneFiles& files = CSceneFiles::Get();
    std::vector<std::unique_ptr<CNamedList>> scenes;
    scenes.push_back(std::make_unique<CNamedList>(SceneData(files.sphere, kDocSphere)));
    // The scenes go straight to the viewer, while the keys go through the holder, which also
    // starts playback.
    holder.GetViewer().SetPathScenes(scenes);
    std::vector<std::unique_ptr<CNavigateCommand>> keys;
    keys.push_back(Key(files.sphere, 0, 0, 70, 1));
    keys.push_back(Key(files.sphere, 40, 0, 70, 2));
    holder.PlayPath(keys);
    EXPECT_TRUE(holder.GetViewer().IsPlaying());
}

} // namespace
