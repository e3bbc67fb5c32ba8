/*
 * Checks what the viewer presents when a scene is shown, replaced, refused or captured. LoadScene
 * takes view data directly, while the helper Show decodes the scene first and passes a duration,
 * which decides whether a transition runs. Transitions run to their end inside the ShowScene call
 * and move the manual clock themselves, so their length and frame count can be checked exactly.
 * Where frames are compared with the view, the button strip is hidden first, because it is drawn
 * over the frame.
 */
#include "ViewerFixture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The scene of view data, decoded, shown by the viewer at its initial view.
void Show(CPanoViewer& viewer, const CNamedList& data, int duration)
{
    std::unique_ptr<CPanoScene> scene = CPanoScene::FromViewData(data);
    // The initial view is read into locals before the call, because the order in which arguments
    // are evaluated is unspecified and the scene may have been moved from by then.
    const float pan = scene->GetInitialPan();
    const float tilt = scene->GetInitialTilt();
    const float fov = scene->GetInitialFov();
    viewer.ShowScene(std::move(scene), pan, tilt, fov, duration);
}

TEST_F(ViewerTest, LoadSceneShowsTheSceneAtItsInitialView)
{
    Open();
    viewer.ShowButtonStrip(false);
    CNamedList data = SceneData(files.sphere, kDocSphere);
    data.initialPan = 30;
    data.initialTilt = -10;
    data.initialFov = 80;
    data.hotspots = {CHotspotPoint(64, 32, "door")};
    viewer.LoadScene(data);
    EXPECT_EQ(viewer.GetImagePath(), CString(files.sphere.c_str()));
    EXPECT_NEAR(viewer.GetPanDegrees(), 30.0f, 1e-3);
    EXPECT_NEAR(viewer.GetTiltDegrees(), -10.0f, 1e-3);
    EXPECT_NEAR(viewer.GetFovDegrees(), 80.0f, 1e-3);
    ASSERT_EQ(Frames(), 3u) << "the cleared view, the view without the strip, the scene";
    EXPECT_TRUE(SamePixels(windows.record.frames.back(), viewer.GetView()));

    // The same scene again with other values: the view moves, nothing else.
    data.initialPan = -45;
    viewer.LoadScene(data);
    EXPECT_NEAR(viewer.GetPanDegrees(), -45.0f, 1e-3);
    EXPECT_EQ(Frames(), 4u);
    EXPECT_TRUE(boxes.presenter.Boxes().empty());

    // A flat picture keeps pixels.
    viewer.LoadScene(SceneData(files.flat, kDocFlat));
    // Exact comparison works here because a flat picture's numbers are not converted between
    // degrees and radians.
    EXPECT_EQ(viewer.GetPanDegrees(), 200.0f);
    EXPECT_EQ(viewer.GetTiltDegrees(), 150.0f);
    EXPECT_EQ(viewer.GetFovDegrees(), 200.0f);
}

TEST_F(ViewerTest, AMissingSceneFileIsReportedAndNothingChanges)
{
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    const std::string missing = files.folder + "/gone.jpg";
    // The path differs from the sphere's, so the viewer has to open the file and cannot treat this
    // as the scene already shown.
    viewer.LoadScene(SceneData(missing, kDocSphere));
    ASSERT_EQ(boxes.presenter.Boxes().size(), 1u);
    const CMessageBoxRecord box = boxes.presenter.Boxes()[0];
    EXPECT_EQ(box.text, LoadResString(62818) + missing.c_str() + LoadResString(62844));
    EXPECT_EQ(box.caption, LoadResString(62819));
    EXPECT_EQ(box.owner, boxes.Window());
    EXPECT_EQ(viewer.GetImagePath(), CString(files.sphere.c_str()));
}

TEST_F(ViewerTest, TransitionsRunToTheirEndPacedByTheClock)
{
    struct Case {
        int transition; // the scene's loading mode as the file numbers it
        std::size_t frames;
        bool startsOnTheOldView; // the strips open one pixel wide at step 0
    };
    // 200 ms: a step at 0, then one at least every 10 ms, 5 percent apart;
    // the strips end on the new view with one frame more.
    const Case cases[] = {{0, 21, true}, {2, 22, false}};
    Open();
    viewer.ShowButtonStrip(false);
    for (const Case& c : cases) {
        // Duration 0 puts the first sphere up without a transition, so each case starts from the
        // same old view, also after the other case has replaced it.
        Show(viewer, SceneData(files.sphere, kDocSphere), 0);
        // A deep copy is needed, since the viewer redraws its own buffer during the transition.
        const CDibBuffer before = viewer.GetView().Clone();
        const std::size_t shown = Frames();
        const std::uint64_t start = clock.TickCount();
        Show(viewer, SceneData(files.sphere2, kDocSphere, c.transition), 200);
        // The test does not advance the clock itself, so the whole difference comes from the
        // viewer's pacing.
        EXPECT_EQ(clock.TickCount() - start, 200u) << c.transition;
        // Steps 0, 5, 10 up to 100 percent make 21 frames; the strips add their closing one for
        // 22.
        ASSERT_EQ(Frames() - shown, c.frames) << c.transition;
        const std::vector<CDibBuffer>& frames = windows.record.frames;
        EXPECT_EQ(SamePixels(frames[shown], before), c.startsOnTheOldView) << c.transition;
        // The capture redraws the new view outside any transition, which gives an independent
        // picture to compare the last frame with.
        const std::unique_ptr<CDibSection> after = viewer.CaptureImage();
        ASSERT_TRUE(after);
        EXPECT_TRUE(SamePixels(frames.back(), after->GetBuffer())) << "step 100 is the new view, " << c.transition;
        // Ten frames after the first is about 50 percent, where parts of both views must be
        // visible.
        EXPECT_FALSE(SamePixels(frames[shown + 10], before)) << c.transition;
        EXPECT_FALSE(SamePixels(frames[shown + 10], after->GetBuffer())) << c.transition;
    }
}

TEST_F(ViewerTest, OtherTransitionKindsZoomTheOldViewFirst)
{
    Open();
    CNamedList first = SceneData(files.sphere, kDocSphere);
    first.initialFov = 100;
    Show(viewer, first, 0);
    // Read again after the next scene is up, so this test relies on the viewer keeping the earlier
    // renderer alive.
    CPanoRenderer* old = viewer.GetRenderer();
    const std::uint64_t start = clock.TickCount();
    CNamedList next = SceneData(files.cylinder, kDocCylinder, 1);
    next.initialFov = 60;
    Show(viewer, next, 300);
    // The duration covers the zoom of the old view and the transition together; the zoom adds no
    // time of its own.
    EXPECT_EQ(clock.TickCount() - start, 300u);
    EXPECT_NEAR(old->GetFov(), 0.7854f, 1e-5) << "the old view ends a quarter turn wide";
    EXPECT_NE(viewer.GetRenderer(), old);
    EXPECT_NEAR(viewer.GetFovDegrees(), 60.0f, 1e-3);
    EXPECT_EQ(viewer.GetImagePath(), CString(files.cylinder.c_str()));

    // Without a duration there is neither a zoom nor a transition.
    const std::size_t shown = Frames();
    // One frame and a clock still at 300 ms show that the duration decides here, not the scene's
    // transition kind.
    Show(viewer, SceneData(files.sphere2, kDocSphere, 0), 0);
    EXPECT_EQ(Frames(), shown + 1);
    EXPECT_EQ(clock.TickCount() - start, 300u);
}

TEST_F(ViewerTest, CaptureIsACopyOfTheRedrawnView)
{
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    std::unique_ptr<CDibSection> first = viewer.CaptureImage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetWidth(), kWidth);
    EXPECT_EQ(first->GetHeight(), kHeight);
    EXPECT_TRUE(SamePixels(first->GetBuffer(), viewer.GetView()));
    viewer.PanRight();
    Tick(400);
    std::unique_ptr<CDibSection> second = viewer.CaptureImage();
    ASSERT_TRUE(second);
    // The first capture still holds the old pixels after the view has panned; had it shared the
    // viewer's buffer, both would be equal.
    EXPECT_FALSE(SamePixels(first->GetBuffer(), second->GetBuffer()));
}

TEST_F(ViewerTest, ButtonSpeedsFollowTheKindOfTheSceneShown)
{
    Open();
    viewer.LoadScene(SceneData(files.flat, kDocFlat));
    viewer.PanRight();
    // Flat speeds are in pixels per millisecond: 2 pixels in 20 ms is 0.1.
    EXPECT_NEAR(viewer.GetPanSpeed(), 2.0f / 20.0f, 1e-7) << "two pixels a tick";
    viewer.TiltUp();
    // Rows of a picture count downwards, so up is negative here, while the same button gives a
    // sphere a positive tilt speed.
    EXPECT_NEAR(viewer.GetTiltSpeed(), -0.1f, 1e-7) << "up is towards the picture's top";
    viewer.ZoomOut();
    // 200 pixels a second is 0.2 per millisecond. The cylinder below zooms by an angle instead, pi
    // / 4 radians a second, which does not depend on the view's width.
    EXPECT_NEAR(viewer.GetFovSpeed(), kWidth / 1000.0f, 1e-7) << "the view's width a second";
    viewer.LoadScene(SceneData(files.cylinder, kDocCylinder));
    viewer.ZoomOut();
    EXPECT_NEAR(viewer.GetFovSpeed(), kPi / 4 / 1000.0f, 1e-7);
}

} // namespace
