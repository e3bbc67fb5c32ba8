/*
 * Checks how mouse input, strip buttons and focus changes become speeds, and how ticks turn speeds
 * into a moved view. Input sets the pan, tilt and field-of-view speeds; OnTimer applies them over
 * the elapsed time and presents a frame when the view moved. Results are read from the viewer's
 * getters and from the window record, which outlives the window. SetSpeeds takes speeds per
 * second, while the getters return them per millisecond, hence the divisions by 1000.
 */
#include "ViewerFixture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST_F(ViewerTest, CreateOwnsBoxesStartsTheTimerAndPresentsTheClearedView)
{
    Open();
    EXPECT_EQ(GetMessageBoxOwner(), boxes.Window());
    EXPECT_EQ(viewer.GetWindow(), boxes.Window());
    EXPECT_TRUE(windows.record.timerRunning);
    EXPECT_EQ(windows.record.timerId, 1);
    EXPECT_EQ(windows.record.timerMilliseconds, 20);
    EXPECT_TRUE(windows.record.shown);
    ASSERT_EQ(Frames(), 1u);
    EXPECT_EQ(windows.record.frames[0].Width(), kWidth);
    EXPECT_EQ(windows.record.frames[0].Height(), kHeight);
    EXPECT_TRUE(boxes.presenter.Boxes().empty());

    // Destroying the window makes the recording window call back into the viewer's
    // ReleaseWindowResources. The record belongs to the factory, so it can still be read
    // afterwards.
    viewer.Destroy();
    EXPECT_TRUE(windows.record.destroyed);
    EXPECT_FALSE(windows.record.timerRunning);
    EXPECT_EQ(viewer.GetWindow(), nullptr);
    EXPECT_EQ(GetMessageBoxOwner(), nullptr) << "a destroyed viewer owns no boxes";
}

TEST_F(ViewerTest, WithoutItsPixelsTheViewerStaysInertAndSaysSoOnce)
{
    // Wider than any screen surface can be.
    EXPECT_FALSE(viewer.Create(nullptr, CRect(0, 0, 40000, 30)));
    ASSERT_EQ(boxes.presenter.Boxes().size(), 1u);
    EXPECT_EQ(boxes.presenter.Boxes()[0].text, LoadResString(62847));
    EXPECT_EQ(boxes.presenter.Boxes()[0].caption, LoadResString(62848));
    EXPECT_NE(boxes.presenter.Boxes()[0].type & mb::ICONERROR, 0u);
    EXPECT_FALSE(windows.record.timerRunning);
    EXPECT_TRUE(windows.record.shown) << "the window shows its background";

    // Every call from here on meets a viewer whose Create failed: each must return without a
    // frame, a drag or a second message box.
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    Tick();
    viewer.OnLButtonDown(CPoint(10, 10));
    viewer.OnMouseMove(CPoint(60, 10));
    Tick();
    EXPECT_EQ(viewer.CaptureImage(), nullptr);
    viewer.ShowButtonStrip(false);
    EXPECT_EQ(Frames(), 0u);
    EXPECT_FALSE(viewer.IsDragging());
    EXPECT_EQ(boxes.presenter.Boxes().size(), 1u);
}

TEST_F(ViewerTest, DragSpeedGrowsWithTheOffsetOutsideTheDeadZone)
{
    struct Case {
        int kind;
        int dx;
        int dy;
        float pan; // per second
        float tilt;
    };
    // Dragging by the full view width means one whole turn a second, so a pixel is worth 2 pi /
    // 200, about 0.0314 radians a second.
    const float perPixelPan = 2 * kPi / kWidth;
    const float perPixelTilt = kPi / kHeight;
    const float flatPan = 400.0f / kWidth; // pan range of the flat scene / view width
    const float flatTilt = 300.0f / kHeight;
    // The dead zone reaches to 4 pixels and holds for each axis by itself: (3, -20) tilts without
    // panning. Beyond it the whole offset counts, not just the part outside: 5 pixels give 5 times
    // the pixel speed, not 1. Moving the mouse down lowers a sphere's tilt but raises a flat
    // picture's.
    const Case cases[] = {
        {kDocSphere, 4, -4, 0, 0},
        {kDocSphere, -4, 4, 0, 0},
        {kDocSphere, 5, 0, 5 * perPixelPan, 0},
        {kDocSphere, -30, 12, -30 * perPixelPan, -12 * perPixelTilt},
        {kDocSphere, 3, -20, 0, 20 * perPixelTilt},
        {kDocFlat, 10, 10, 10 * flatPan, 10 * flatTilt}, // a picture's tilt counts down
    };
    Open();
    for (const Case& c : cases) {
        viewer.LoadScene(SceneData(c.kind == kDocFlat ? files.flat : files.sphere, c.kind));
        const CPoint pressed(60, 40);
        viewer.OnLButtonDown(pressed);
        EXPECT_TRUE(viewer.IsDragging());
        EXPECT_TRUE(windows.record.captured);
        viewer.OnMouseMove(CPoint(pressed.x + c.dx, pressed.y + c.dy));
        EXPECT_NEAR(viewer.GetPanSpeed(), c.pan / 1000, 1e-7) << c.kind << " " << c.dx << "," << c.dy;
        EXPECT_NEAR(viewer.GetTiltSpeed(), c.tilt / 1000, 1e-7) << c.kind << " " << c.dx << "," << c.dy;
        viewer.OnLButtonUp(CPoint(pressed.x + c.dx, pressed.y + c.dy));
        EXPECT_FALSE(viewer.IsDragging());
        EXPECT_FALSE(windows.record.captured);
        EXPECT_EQ(viewer.GetPanSpeed(), 0.0f);
    }

    // An owner that disables the mouse gets no drags.
    viewer.SetMouseDisabled(true);
    viewer.OnLButtonDown(CPoint(60, 40));
    EXPECT_FALSE(viewer.IsDragging());
}

TEST_F(ViewerTest, TicksMoveTheViewByTheElapsedTimeTheFirstCountingTen)
{
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    const std::size_t shown = Frames();
    const float pan = viewer.GetRenderer()->GetPan();
    viewer.SetSpeeds(1.0f, 0.0f, 0.0f); // a radian per second
    // The clock has not moved since the load, yet this first tick counts as 10 ms: 1 radian a
    // second gives 0.010. The next one adds its real 35 ms, which makes 0.045.
    viewer.OnTimer(CPanoViewer::kTimerId);
    EXPECT_NEAR(viewer.GetRenderer()->GetPan(), pan + 0.010f, 1e-5);
    Tick(35);
    EXPECT_NEAR(viewer.GetRenderer()->GetPan(), pan + 0.045f, 1e-5);
    EXPECT_EQ(Frames(), shown + 2) << "each tick that moved presents a frame";
    viewer.SetSpeeds(0.0f, 0.0f, 0.0f);
    Tick();
    EXPECT_EQ(Frames(), shown + 2) << "a still view is not presented again";
    viewer.OnTimer(7);
    EXPECT_EQ(Frames(), shown + 2) << "another timer is not the viewer's";
}

TEST_F(ViewerTest, StripButtonsSetSpeedsFromTheRendererStep)
{
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    // The renderer's step is meant for one tick of 20 ms, so a twentieth of it is the speed per
    // millisecond. Zooming runs at 0.7854 radians a second whatever the step.
    const float step = viewer.GetRenderer()->GetStep() / 20.0f; // one step per 20 ms, per millisecond
    const float zoom = 0.7854f / 1000.0f;
    struct Case {
        int button;
        float pan;
        float tilt;
        float fov;
    };
    const Case cases[] = {
        {CNavigationStrip::PAN_LEFT, -step, 0, 0}, {CNavigationStrip::PAN_RIGHT, step, 0, 0},
        {CNavigationStrip::TILT_UP, 0, step, 0},   {CNavigationStrip::TILT_DOWN, 0, -step, 0},
        {CNavigationStrip::ZOOM_IN, 0, 0, -zoom},  {CNavigationStrip::ZOOM_OUT, 0, 0, zoom},
        {CNavigationStrip::STOP, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A pan already running shows that a button replaces all three speeds: after TILT_UP the
        // pan speed must be 0 again, and STOP has something to stop.
        viewer.PanRight(); // something to replace
        Click(StripButton(c.button));
        EXPECT_FALSE(viewer.IsDragging()) << c.button;
        EXPECT_NEAR(viewer.GetPanSpeed(), c.pan, 1e-9) << c.button;
        EXPECT_NEAR(viewer.GetTiltSpeed(), c.tilt, 1e-9) << c.button;
        EXPECT_NEAR(viewer.GetFovSpeed(), c.fov, 1e-9) << c.button;
    }

    // Reset view: back to the initial view, motion stopped.
    Click(StripButton(CNavigationStrip::PAN_RIGHT));
    // The first tick counts as 10 ms only; the second brings the 500 ms that carry the pan past
    // one degree.
    Tick();
    Tick(500);
    EXPECT_GT(viewer.GetPanDegrees(), 1.0f);
    Click(StripButton(CNavigationStrip::RESET_VIEW));
    EXPECT_NEAR(viewer.GetPanDegrees(), 0.0f, 1e-3);
    EXPECT_EQ(viewer.GetPanSpeed(), 0.0f);

    // A press on one button and a release on another does nothing.
    viewer.OnLButtonDown(StripButton(CNavigationStrip::PAN_LEFT));
    viewer.OnLButtonUp(StripButton(CNavigationStrip::PAN_RIGHT));
    EXPECT_EQ(viewer.GetPanSpeed(), 0.0f);

    // A hidden strip answers no clicks: a press there starts a drag.
    viewer.ShowButtonStrip(false);
    viewer.OnLButtonDown(StripButton(CNavigationStrip::PAN_LEFT));
    EXPECT_TRUE(viewer.IsDragging());
}

TEST_F(ViewerTest, TheStripIsDrawnOverTheViewWhenShown)
{
    ASSERT_TRUE(viewer.LoadButtonBitmap());
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    const CDibBuffer& view = viewer.GetView();
    const CDibBuffer withStrip = windows.record.frames.back().Clone();
    const CRect strip = CNavigationStrip::RectIn(kWidth, kHeight);
    // Compares one pixel row inside the strip, from its left edge to the right edge of the view,
    // at 3 bytes a pixel. A difference means that the strip was drawn on the presented frame and
    // not into the view itself.
    EXPECT_FALSE(std::equal(withStrip.TopRow(strip.top + 1) + strip.left * 3,
                            withStrip.TopRow(strip.top + 1) + kWidth * 3, view.TopRow(strip.top + 1) + strip.left * 3));
    // Hiding the strip presents a new frame at once, without a tick, so the last frame is already
    // the one to compare.
    viewer.ShowButtonStrip(false);
    EXPECT_TRUE(SamePixels(windows.record.frames.back(), view)) << "the frame is the view alone";
}

TEST_F(ViewerTest, ZoomStopsAtTheFovLimits)
{
    Open();
    for (int kind : {kDocSphere, kDocCylinder, kDocFlat}) {
        const std::string& path = kind == kDocSphere     ? files.sphere
                                  : kind == kDocCylinder ? files.cylinder
                                                         : files.flat;
        viewer.LoadScene(SceneData(path, kind));
        float max = 0;
        float min = 0;
        // The maximum comes first in the argument list.
        viewer.GetFovRange(max, min);
        ASSERT_LT(min, max) << kind;
        viewer.ZoomIn();
        // 300 ticks of 50 ms are about 15 seconds, far more than any range here needs: 15 s at
        // 0.7854 radians a second is over 11 radians, while the sphere spans 110 degrees, about
        // 1.9. The speed is still set when the limit is reached, so the view must be held there.
        for (int n = 0; n < 300; ++n)
            Tick(50);
        EXPECT_NEAR(viewer.GetRenderer()->GetFov(), min, 1e-4) << kind;
        viewer.ZoomOut();
        for (int n = 0; n < 300; ++n)
            Tick(50);
        EXPECT_NEAR(viewer.GetRenderer()->GetFov(), max, 1e-4) << kind;
    }
    // The sphere's range is the scene's: 10 to 120 degrees.
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    viewer.ZoomIn();
    for (int n = 0; n < 300; ++n)
        Tick(50);
    EXPECT_NEAR(viewer.GetFovDegrees(), 10.0f, 1e-3);
}

TEST_F(ViewerTest, LosingTheFocusOrMotionOffStopsAllMotion)
{
    Open();
    viewer.LoadScene(SceneData(files.sphere, kDocSphere));
    viewer.OnLButtonDown(CPoint(50, 50));
    // 40 pixels right and 30 up, both outside the dead zone, so that pan and tilt are moving when
    // the focus goes.
    viewer.OnMouseMove(CPoint(90, 20));
    ASSERT_NE(viewer.GetPanSpeed(), 0.0f);
    viewer.OnKillFocus();
    EXPECT_FALSE(viewer.IsDragging());
    EXPECT_FALSE(windows.record.captured);
    EXPECT_EQ(viewer.GetPanSpeed(), 0.0f);
    EXPECT_EQ(viewer.GetTiltSpeed(), 0.0f);

    // A zoom runs without a drag, which shows that SetDragging(false) clears the button speeds as
    // well.
    viewer.ZoomIn();
    viewer.SetDragging(false);
    EXPECT_EQ(viewer.GetFovSpeed(), 0.0f);
    // Motion on again: moves steer from the last pressed point.
    viewer.SetDragging(true);
    // No button was pressed again, so the offset is taken from the press at (50, 50): 40 pixels to
    // the right, a positive pan.
    viewer.OnMouseMove(CPoint(90, 50));
    EXPECT_GT(viewer.GetPanSpeed(), 0.0f);
}

} // namespace
