/*
 * Checks the sphere and cylinder renderers by rendering generated pictures into small buffers and
 * comparing source positions and colours with the same projection worked out in double precision.
 * A test builds a scene, hands it to SetScene, attaches an output with Resize, sets pan, tilt or
 * fov and then draws with UpdateIfChanged or Draw; the stored positions and pixels are read after
 * that. Other tests cover the limits of the view, the quicker pan-only update, hotspots, listener
 * reports and the cases where nothing can be drawn.
 */
#include "RenderTestSupport.h"
#include "panorama/CylinderRenderer.h"
#include "panorama/SphereRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPi = CAngularRenderer::kPi;
constexpr float kTwoPi = CAngularRenderer::kTwoPi;

float Radians(float degrees)
{
    return CPanoScene::DegToRad(degrees);
}

// Keeps the latest report and counts the calls, so a test can tell a missing report from a
// repeated one.
class CRecordingListener : public CPositionListener {
public:
    void ReportPosition(int p, int t, int f) override
    {
        pan = p;
        tilt = t;
        fov = f;
        ++calls;
    }
    int pan = 0, tilt = 0, fov = 0, calls = 0;
};

// The view's centre pixel (odd view sizes put a pixel next to the centre)
// samples the picture where pan and tilt point.
TEST(AngularRenderer, CentrePixelSamplesThePanAndTiltDirection)
{
    constexpr int kW = 720;
    constexpr int kH = 360;
    struct Case {
        EProjectionKind kind;
        float panDegrees; // scene pan
        float tiltDegrees;
    };
    // The cylinder tilts stay small because the tilt is limited there: at this size the limit is
    // about 38 degrees less half the vertical fov, about 25, which leaves about 13.
    const Case cases[] = {
        {EProjectionKind::Sphere, 0, 0},   {EProjectionKind::Sphere, 90, 45},   {EProjectionKind::Sphere, -120, -60},
        {EProjectionKind::Cylinder, 0, 0}, {EProjectionKind::Cylinder, 45, 10}, {EProjectionKind::Cylinder, -150, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << FileValue(c.kind) << " pan " << c.panDegrees << " tilt "
                                        << c.tiltDegrees);
        // A sphere picture spans 360 by 180 degrees and so is twice as wide as high. The cylinder
        // picture is 720 by 180.
        const CDibBuffer source = MakeSmoothPicture(kW, c.kind == EProjectionKind::Sphere ? kH : kH / 2);
        std::unique_ptr<CAngularRenderer> renderer;
        if (c.kind == EProjectionKind::Sphere) {
            renderer = std::make_unique<CSphereRenderer>();
        } else {
            renderer = std::make_unique<CCylinderRenderer>();
        }
        // The scene takes over a copy, so the source stays available for the comparison at the
        // end.
        auto scene = MakeScene(c.kind, source.Clone());
        scene->SetInitialFov(60);
        renderer->SetScene(std::move(scene));
        CDibBuffer output(101, 81);
        renderer->Resize(&output);
        // Scene pan 0 is the middle of the picture while the renderer counts from column 0, hence
        // the added half turn: pi * 720 / (2 * pi) = column 360.
        renderer->SetPan(Radians(c.panDegrees) + kPi);
        renderer->SetTilt(Radians(c.tiltDegrees));
        ASSERT_TRUE(renderer->UpdateIfChanged());
        // Makes sure the tilt was not clamped; otherwise the case would test another direction
        // than the one it names.
        ASSERT_NEAR(renderer->GetTilt(), Radians(c.tiltDegrees), 1e-6);

        // The ray of output pixel (49, 40), worked out in double precision.
        const double pan = renderer->GetPan();
        const double tilt = renderer->GetTilt();
        // The distance of the view plane in pixels: half the width, 50.5, over the tangent of half
        // the fov, about 87.5 at 60 degrees.
        const double f = 50.5 / std::tan(renderer->GetFov() / 2.0);
        const double x = 49 - 50.0; // left of the middle column, whose ray looks straight on
        // Rows are measured from the middle at 40.5, so row 40 lies half a pixel off the axis.
        const double v = 40.5 - 40;
        // Turns the ray about the horizontal axis by the tilt. A larger up leads to a larger
        // source row, so a positive tilt reads further down the row count.
        const double z = f * std::cos(tilt) + v * std::sin(tilt);
        const double up = f * std::sin(tilt) - v * std::cos(tilt);
        const double across = std::sqrt(x * x + z * z);
        const int height = source.Height();
        const double expectedColumn = (pan + std::atan2(x, z)) * kW / (2 * M_PI);
        // On the sphere the row grows evenly with the angle. On the cylinder it grows with the
        // tangent, scaled by the radius in pixels, 720 / (2 * pi), about 114.6.
        const double expectedRow = c.kind == EProjectionKind::Sphere
                                       ? (M_PI / 2 + std::atan2(up, across)) * height / M_PI
                                       : height / 2 + kW / (2 * M_PI) * up / across;
        EXPECT_NEAR(renderer->StoredColumn(49, 40), expectedColumn, 0.05);
        EXPECT_NEAR(renderer->StoredRow(49, 40), expectedRow, 0.05);

        const std::uint8_t* seen = PixelAt(output, 49, 40);
        // The expected pixel is picked by cutting off the fractions, without blending neighbours,
        // which is why the colours get a tolerance of 3.
        const std::uint8_t* expected = PixelAt(source, static_cast<int>(expectedColumn), static_cast<int>(expectedRow));
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(seen[k], expected[k], 3) << "channel " << k;
        }
    }
}

TEST(AngularRenderer, PanWrapsAndClampsToTheRange)
{
    CSphereRenderer renderer;
    renderer.SetScene(MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(64, 32)));
    renderer.SetPan(-0.5f);
    EXPECT_FLOAT_EQ(renderer.GetPan(), kTwoPi - 0.5f);
    renderer.SetPan(kTwoPi + 0.25f);
    EXPECT_FLOAT_EQ(renderer.GetPan(), 0.25f);

    // The maximum comes first, then the minimum; a pan outside is moved to the nearer end.
    renderer.SetPanRange(kPi + 0.5f, kPi - 0.5f);
    renderer.SetPan(kPi + 1.0f);
    EXPECT_FLOAT_EQ(renderer.GetPan(), kPi + 0.5f);
    renderer.SetPan(1.0f);
    EXPECT_FLOAT_EQ(renderer.GetPan(), kPi - 0.5f);

    // A range given the wrong way round is swapped; values wrap first.
    renderer.SetPanRange(-1.0f, 1.0f);
    // -1 wraps to 2 pi - 1, about 5.28, which is above 1 and therefore ends up as the maximum.
    EXPECT_FLOAT_EQ(renderer.GetPanMax(), kTwoPi - 1.0f);
    EXPECT_FLOAT_EQ(renderer.GetPanMin(), 1.0f);

    // The requested maximum of 3 is cut to a quarter turn, as a view cannot tilt past the zenith.
    renderer.SetTiltRange(3.0f, -0.5f);
    EXPECT_FLOAT_EQ(renderer.GetTiltMax(), kPi / 2);
    renderer.SetTilt(-1.0f);
    EXPECT_FLOAT_EQ(renderer.GetTilt(), -0.5f);
    // The fov limits are cut to a half turn at the top and one degree, 0.0174533 radians, at the
    // bottom.
    renderer.SetFovRange(4.0f, 0.0f);
    EXPECT_FLOAT_EQ(renderer.GetFovMax(), kPi);
    EXPECT_FLOAT_EQ(renderer.GetFovMin(), 0.0174533f);
}

TEST(AngularRenderer, CylinderKeepsTheViewInsideThePicture)
{
    CCylinderRenderer renderer;
    auto scene = MakeScene(EProjectionKind::Cylinder, MakeSmoothPicture(4000, 1000));
    scene->SetInitialFov(120);
    renderer.SetScene(std::move(scene));
    CDibBuffer output(400, 300);
    renderer.Resize(&output);

    // The picture's half height of 500 over the cylinder's radius, 4000 / (2 * pi), is 0.785, the
    // tangent of about 38.1 degrees.
    const float limit = std::atan(1000 * kPi / 4000);
    EXPECT_NEAR(renderer.GetTiltLimit() * 180 / kPi, 38.146, 0.001);
    // 120 degrees would show more than the picture's height: the fov is
    // reduced until the vertical fov fits.
    const float fitting = 2 * std::atan(std::tan(limit) * 400 / 300);
    EXPECT_NEAR(renderer.GetFov(), fitting, 1e-5);
    EXPECT_NEAR(renderer.GetFovMax(), fitting, 1e-5);
    // At this fov the view already spans the full height of the picture, so no tilt is left.
    renderer.SetTilt(Radians(30));
    EXPECT_NEAR(renderer.GetTilt(), 0.0f, 1e-5);

    renderer.SetFov(Radians(60));
    renderer.SetTilt(Radians(30));
    // At 60 degrees half the vertical fov is about 23.4 degrees, which leaves 38.1 - 23.4, about
    // 14.7, for the tilt either way.
    const float halfVertical = std::atan(std::tan(Radians(30)) * 300 / 400);
    EXPECT_NEAR(renderer.GetTilt(), limit - halfVertical, 1e-5);
    EXPECT_TRUE(renderer.UpdateIfChanged()); // the top edge reads no row past the picture
    renderer.SetTilt(-Radians(30));
    EXPECT_NEAR(renderer.GetTilt(), -(limit - halfVertical), 1e-5);
    EXPECT_TRUE(renderer.UpdateIfChanged());
}

// At the zenith, the nadir and with the azimuth exactly at 2 pi the source
// positions reach the picture's last row and column W; sampling stays
// inside the picture (the sanitizer build reports any read past it).
TEST(AngularRenderer, EdgesOfThePictureAreSampledInside)
{
    CSphereRenderer renderer;
    auto scene = MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(360, 180));
    scene->SetInitialFov(90);
    renderer.SetScene(std::move(scene));
    CDibBuffer output(64, 48);
    renderer.Resize(&output);
    for (float tilt : {kPi / 2, -kPi / 2}) {
        for (float pan : {0.0f, kTwoPi, kPi}) {
            renderer.SetPan(pan);
            renderer.SetTilt(tilt);
            // UpdateIfChanged answers false when nothing has changed, so Draw is called directly
            // to demand a frame for each pair of angles.
            ASSERT_TRUE(renderer.Draw());
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // A position may equal the height or width, one more than the last index of
                    // 179 or 359, so the sampler has to bring it back inside.
                    ASSERT_LE(renderer.StoredRow(x, y), 180.0f);
                    ASSERT_LE(renderer.StoredColumn(x, y), 360.0f);
                }
            }
        }
    }
}

// A picture whose blue channel climbs and falls by 8 per column, so that a
// view one ray off in either half shows in that half's colours.
CDibBuffer MakeSteepPicture(int width, int height)
{
    CDibBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixel = picture.BufferRow(row);
        for (int column = 0; column < width; ++column) {
            const int phase = column % 64;
            // Rises 0, 8, up to 248 over 32 columns, then falls from 255 to 7. Without the - 1 the
            // peak would be 256 and wrap to 0 in a byte. Since 64 divides the width of 512, the
            // colours also meet at the seam, 7 beside 0.
            pixel[0] = static_cast<std::uint8_t>(phase < 32 ? phase * 8 : (64 - phase) * 8 - 1);
            // Climbs from 20 in the first row to 235 in the last; the height must be at least 2,
            // or the division is by zero.
            pixel[1] = static_cast<std::uint8_t>(20 + 215 * row / (height - 1));
            pixel[2] = 100;
            pixel += 3;
        }
    }
    return picture;
}

// Bilinear sampling in double precision at a continuous source position.
double SampleReference(const CDibBuffer& source, double column, double row, int channel)
{
    const int w = source.Width();
    const int h = source.Height();
    // Rows stop at the picture's edges while columns wrap round, as the picture closes on itself
    // sideways but not vertically.
    row = std::clamp(row, 0.0, h - 1.0);
    const double c = std::floor(column);
    const double r = std::floor(row);
    // The remainder of a negative number is negative in C++, so the width is added before the
    // second remainder: column -1 becomes w - 1.
    const int c0 = (static_cast<int>(c) % w + w) % w;
    const int c1 = (c0 + 1) % w;
    const int r0 = static_cast<int>(r);
    const int r1 = std::min(r0 + 1, h - 1);
    // Taken from the column before wrapping. With w = 512, column 511.25 blends three quarters of
    // column 511 with a quarter of column 0.
    const double fx = column - c;
    const double fy = row - r;
    const auto at = [&](int x, int y) { return static_cast<double>(PixelAt(source, x, y)[channel]); };
    const double top = at(c0, r0) + (at(c1, r0) - at(c0, r0)) * fx;
    const double bottom = at(c0, r1) + (at(c1, r1) - at(c0, r1)) * fx;
    return top + (bottom - top) * fy;
}

// Every output pixel against its ray worked out in double precision, with
// rays symmetric about the view's middle: the computed left half and the
// mirrored right half both within 2 of the reference in every channel, for
// even and odd view widths.
TEST(AngularRenderer, BothHalvesMatchADoublePrecisionReference)
{
    struct Case {
        EProjectionKind kind;
        int viewWidth;
        float fovDegrees;
        float tiltDegrees;
    };
    const Case cases[] = {
        {EProjectionKind::Sphere, 160, 90, 0},    {EProjectionKind::Sphere, 161, 90, 30},
        {EProjectionKind::Sphere, 160, 60, -20},  {EProjectionKind::Cylinder, 160, 90, 0},
        {EProjectionKind::Cylinder, 161, 60, 10},
    };
    constexpr int kW = 512;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << FileValue(c.kind) << " width " << c.viewWidth << " fov "
                                        << c.fovDegrees << " tilt " << c.tiltDegrees);
        const int sourceHeight = c.kind == EProjectionKind::Sphere ? kW / 2 : kW / 4;
        const CDibBuffer source = MakeSteepPicture(kW, sourceHeight);
        std::unique_ptr<CAngularRenderer> renderer;
        if (c.kind == EProjectionKind::Sphere) {
            renderer = std::make_unique<CSphereRenderer>();
        } else {
            renderer = std::make_unique<CCylinderRenderer>();
        }
        auto scene = MakeScene(c.kind, source.Clone());
        scene->SetInitialFov(c.fovDegrees);
        // The initial view must be set before SetScene, which takes these values over into the
        // renderer.
        scene->SetInitialTilt(c.tiltDegrees);
        scene->SetInitialPan(35);
        renderer->SetScene(std::move(scene));
        constexpr int kViewHeight = 90;
        CDibBuffer output(c.viewWidth, kViewHeight);
        renderer->Resize(&output);
        ASSERT_TRUE(renderer->Draw());

        // Read back instead of computed from the case, so that rounding to float or a limit on the
        // view enters the reference as well.
        const double pan = renderer->GetPan();
        const double tilt = renderer->GetTilt();
        const double f = c.viewWidth / 2.0 / std::tan(renderer->GetFov() / 2.0);
        int worst[2] = {0, 0}; // left half, right half
        for (int i = 0; i < kViewHeight; ++i) {
            // Runs from 45 in row 0 down to -44 in row 89; row 45 lies on the axis.
            const double v = kViewHeight / 2.0 - i;
            const double z = f * std::cos(tilt) + v * std::sin(tilt);
            const double up = f * std::sin(tilt) - v * std::cos(tilt);
            for (int j = 0; j < c.viewWidth; ++j) {
                // Puts the rays symmetrically about the middle: width 160 gives columns 79 and 80
                // the offsets -0.5 and 0.5, width 161 gives column 80 exactly 0.
                const double x = j - (c.viewWidth - 1) / 2.0;
                const double across = std::sqrt(x * x + z * z);
                const double column = (pan + std::atan2(x, z)) * kW / (2 * M_PI);
                const double row = c.kind == EProjectionKind::Sphere
                                       ? (M_PI / 2 + std::atan2(up, across)) * sourceHeight / M_PI
                                       : sourceHeight / 2 + kW / (2 * M_PI) * up / across;
                for (int k = 0; k < 3; ++k) {
                    const double expected = SampleReference(source, column, row, k);
                    // Rounded to whole levels, so a difference of 2.4 passes as 2 and one of 2.5
                    // fails as 3.
                    const int difference =
                        static_cast<int>(std::lround(std::fabs(PixelAt(output, j, i)[k] - expected)));
                    // With an odd width the middle column counts to the left half: 2 * 80 < 161.
                    int& half = worst[2 * j < c.viewWidth ? 0 : 1];
                    half = std::max(half, difference);
                }
            }
        }
        EXPECT_LE(worst[0], 2) << "left half";
        EXPECT_LE(worst[1], 2) << "right half";
    }
}

TEST(AngularRenderer, FastPathMatchesTheSmoothPathAfterAPanOnlyChange)
{
    for (EProjectionKind kind : {EProjectionKind::Sphere, EProjectionKind::Cylinder}) {
        SCOPED_TRACE(FileValue(kind));
        const CDibBuffer source = MakeSmoothPicture(1024, 512);
        std::unique_ptr<CAngularRenderer> fast;
        std::unique_ptr<CAngularRenderer> smooth;
        if (kind == EProjectionKind::Sphere) {
            fast = std::make_unique<CSphereRenderer>();
            smooth = std::make_unique<CSphereRenderer>();
        } else {
            fast = std::make_unique<CCylinderRenderer>();
            smooth = std::make_unique<CCylinderRenderer>();
        }
        CDibBuffer fastOutput(160, 120);
        CDibBuffer smoothOutput(160, 120);
        // Both renderers get equal scenes, so a difference found later can come only from the way
        // the frame was drawn.
        for (auto* pair : {&fast, &smooth}) {
            auto scene = MakeScene(kind, source.Clone());
            scene->SetInitialTilt(12);
            scene->SetInitialPan(170);
            (*pair)->SetScene(std::move(scene));
        }
        fast->Resize(&fastOutput);
        smooth->Resize(&smoothOutput);
        // Draws the first frame; the later pan-only updates start from it.
        ASSERT_TRUE(fast->UpdateIfChanged());
        // Across the seam and back.
        for (float step : {0.3f, 0.4f, -1.1f}) {
            // The pan starts at 350 degrees, about 6.11, so adding 0.3 passes 2 pi and wraps to
            // about 0.13; the last step, -1.1, goes back across the seam.
            fast->SetPan(fast->GetPan() + step);
            ASSERT_TRUE(fast->UpdateIfChanged()); // the fast path: only the pan changed
            // Takes the pan as the other renderer holds it after wrapping, so that both draw
            // exactly the same direction.
            smooth->SetPan(fast->GetPan());
            ASSERT_TRUE(smooth->Draw());
            int worst = 0;
            float worstColumn = 0;
            for (int y = 0; y < 120; ++y) {
                for (int x = 0; x < 160; ++x) {
                    float d = std::fabs(fast->StoredColumn(x, y) - smooth->StoredColumn(x, y));
                    // Columns are compared the short way round: 1023.9 and 0.1 are 0.2 apart, not
                    // 1023.8.
                    worstColumn = std::max(worstColumn, std::min(d, 1024 - d));
                    for (int k = 0; k < 3; ++k) {
                        worst =
                            std::max(worst, std::abs(PixelAt(fastOutput, x, y)[k] - PixelAt(smoothOutput, x, y)[k]));
                    }
                }
            }
            EXPECT_LE(worstColumn, 0.01f);
            EXPECT_LE(worst, 1);
        }
    }
}

TEST(AngularRenderer, HotspotsAheadAndBehindTheViewer)
{
    CSphereRenderer renderer;
    auto scene = MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(720, 360));
    scene->AddHotspot(CHotspotPoint(360, 180, "ahead")); // the image centre: scene pan 0, tilt 0
    // Column 0 is half a turn away from the middle column, directly behind the viewer.
    scene->AddHotspot(CHotspotPoint(0, 180, "behind"));
    scene->AddHotspot(CHotspotPoint(360, 0, "zenith"));
    renderer.SetScene(std::move(scene));
    CDibBuffer output(200, 100);
    renderer.Resize(&output);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    // Kept as a reference and read again after the second update below, so the renderer has to
    // refill the same vector.
    const std::vector<CPoint>& points = renderer.GetProjectedHotspots();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], CPoint(100, 50));
    // Points that cannot be projected are put 10 pixels beyond the lower right corner, 200 + 10
    // and 100 + 10, where they are out of view. The list keeps its length, so indexes still match
    // the scene's hotspots.
    EXPECT_EQ(points[1], CPoint(210, 110));
    EXPECT_EQ(points[2], CPoint(210, 110));
    // The dot marks the hotspot ahead: a red outline around white.
    EXPECT_EQ(output.TopRow(50)[100 * 3], 255);
    // Pixels are three bytes in the order blue, green, red. Ten pixels left of the centre red is
    // 255 and blue 0, which is the outline.
    EXPECT_EQ(output.TopRow(50)[90 * 3 + 2], 255);
    EXPECT_EQ(output.TopRow(50)[90 * 3], 0);
    // Its name is written below it.
    int dark = 0;
    for (int y = 65; y < 85; ++y) {
        for (int x = 90; x < 140; ++x) {
            // Adds 1 for a pixel whose blue and green are both dark. Red outline pixels would
            // count as well, so the searched rows start at 65, below the dot.
            dark += output.TopRow(y)[x * 3] < 60 && output.TopRow(y)[x * 3 + 1] < 60;
        }
    }
    EXPECT_GT(dark, 10);

    // Looking straight up, the tilt is projected as 1.570786 and the zenith
    // lands in the middle of the view.
    renderer.SetTilt(kPi / 2);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    EXPECT_EQ(points[2], CPoint(100, 50));
}

TEST(AngularRenderer, ListenerGetsRoundedDegrees)
{
    CSphereRenderer renderer;
    CRecordingListener listener;
    renderer.SetListener(&listener);
    auto scene = MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(64, 32));
    scene->SetInitialPan(-30);
    scene->SetInitialTilt(20);
    scene->SetInitialFov(75);
    renderer.SetScene(std::move(scene));
    CDibBuffer output(32, 24);
    renderer.Resize(&output);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    // Setting the listener, the scene and the output sends no report by itself; the drawn frame
    // sends one.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.pan, -30 + 1); // adding 0.5 and truncating rounds -29.99.. up
    EXPECT_EQ(listener.tilt, 20);
    EXPECT_EQ(listener.fov, 75);
    EXPECT_FALSE(renderer.UpdateIfChanged());
    renderer.ClearListener();
    // The pan has to move, or UpdateIfChanged would draw nothing and the unchanged count would
    // prove nothing about ClearListener.
    renderer.SetPan(renderer.GetPan() + 0.1f);
    EXPECT_TRUE(renderer.UpdateIfChanged());
    EXPECT_EQ(listener.calls, 1);
}

TEST(AngularRenderer, SameImageAgainKeepsThePixelsAndTakesTheValues)
{
    CSphereRenderer renderer;
    renderer.SetScene(MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(64, 32), "/a.jpg"));
    // Remembers the address of the pixels, not of the scene, because the scene's values are about
    // to be replaced while its image has to survive.
    const CDibSection* pixels = renderer.GetScene()->GetImage();
    auto again = std::make_unique<CPanoScene>();
    again->SetProjectionKind(EProjectionKind::Sphere);
    // The new scene carries no image; the equal path is what lets the renderer keep the pixels it
    // already has.
    again->SetImagePath("/a.jpg");
    again->SetInitialTilt(33);
    again->AddHotspot(CHotspotPoint(1, 2, "new"));
    renderer.SetScene(std::move(again));
    EXPECT_EQ(renderer.GetScene()->GetImage(), pixels);
    EXPECT_NEAR(renderer.GetTilt(), Radians(33), 1e-6);
    EXPECT_EQ(renderer.GetScene()->GetHotspots().size(), 1u);
    // The projected list already matches the new hotspots although no frame has been drawn since.
    EXPECT_EQ(renderer.GetProjectedHotspots().size(), 1u);
}

TEST(AngularRenderer, WithoutPixelsOrOutputNothingIsDrawn)
{
    // Declared first so that it is in place to record message boxes raised by the calls below.
    CBoxRecorder recorder;
    CCylinderRenderer renderer;
    CDibBuffer output(32, 24);
    renderer.Resize(&output);
    EXPECT_FALSE(renderer.UpdateIfChanged()); // no scene

    auto noPixels = std::make_unique<CPanoScene>();
    renderer.SetScene(std::move(noPixels));
    EXPECT_FALSE(renderer.UpdateIfChanged());
    EXPECT_TRUE(recorder.Boxes().empty()); // an empty path shows nothing

    renderer.SetScene(MakeScene(EProjectionKind::Cylinder, MakeSmoothPicture(64, 16)));
    CDibBuffer empty;
    renderer.Resize(&empty);
    // An output without pixels counts as no output, although the scene now has a picture.
    EXPECT_FALSE(renderer.UpdateIfChanged());
    renderer.Resize(nullptr);
    EXPECT_FALSE(renderer.Draw());
    renderer.Resize(&output);
    // Detaching the output left the scene intact, so attaching a buffer again is enough to draw.
    EXPECT_TRUE(renderer.Draw());
    renderer.Reset();
    EXPECT_EQ(renderer.GetScene(), nullptr);
    // After Reset the output is still attached, but without a scene there is nothing to draw.
    EXPECT_FALSE(renderer.UpdateIfChanged());
}

} // namespace
