/*
 * Tests the flat renderer's view arithmetic and the halftone scaler it is tested beside. The
 * renderer tests build a scene whose pan, tilt and fov are in picture pixels, attach an output
 * buffer with Resize, and then read the source and destination rectangles, or the pixels left by
 * UpdateIfChanged. The ramp picture encodes its own coordinates in its colours, so one output
 * pixel tells which source point was drawn there.
 */
#include "panorama/FlatRenderer.h"
#include "RenderTestSupport.h"
#include "panorama/HalftoneScaler.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A picture whose blue and green tell the column and the row (from the top).
CDibBuffer MakeRamp(int width, int height)
{
    CDibBuffer picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = picture.TopRow(y) + x * 3;
            // The last column reaches exactly 255. Both sides must be at least 2, since the
            // divisor is the side less one.
            pixel[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            pixel[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            pixel[2] = 90;
        }
    }
    return picture;
}

// The limits span the whole picture, and the fov may reach twice its width so that a test can ask
// for a view wider than the picture.
std::unique_ptr<CPanoScene> FlatScene(int width, int height, float pan, float tilt, float fov)
{
    auto scene = MakeScene(EProjectionKind::Flat, MakeRamp(width, height));
    scene->SetPanMax(static_cast<float>(width));
    scene->SetPanMin(0);
    scene->SetTiltMax(static_cast<float>(height));
    scene->SetTiltMin(0);
    scene->SetFovMax(static_cast<float>(width * 2));
    scene->SetFovMin(0);
    scene->SetInitialPan(pan);
    scene->SetInitialTilt(tilt);
    scene->SetInitialFov(fov);
    return scene;
}

TEST(FlatRenderer, CentrePixelShowsThePanAndTiltPoint)
{
    CFlatRenderer renderer;
    renderer.SetScene(FlatScene(1000, 500, 700, 150, 200));
    CDibBuffer output(100, 50);
    renderer.Resize(&output);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    // A fov of 200 shows 200 source columns; the 100 by 50 output makes that 100 rows. Centred on
    // (700, 150), this gives 600 to 800 and 100 to 200.
    EXPECT_EQ(renderer.GetSourceRect(), CRect(600, 100, 800, 200));
    EXPECT_EQ(renderer.GetDestinationRect(), CRect(0, 0, 100, 50));
    const std::uint8_t* centre = output.TopRow(25) + 50 * 3;
    EXPECT_NEAR(centre[0], 700 * 255 / 999, 1);
    EXPECT_NEAR(centre[1], 150 * 255 / 499, 1);
    EXPECT_EQ(centre[2], 90);
    // Nothing has changed since the last drawing, so there is nothing to update.
    EXPECT_FALSE(renderer.UpdateIfChanged());
    renderer.SetPan(700.5f); // less than a pixel
    EXPECT_FALSE(renderer.UpdateIfChanged());
    renderer.SetPan(702);
    EXPECT_TRUE(renderer.UpdateIfChanged());
}

TEST(FlatRenderer, ViewClampsToThePictureAndCentresAWholePicture)
{
    CFlatRenderer renderer;
    renderer.SetScene(FlatScene(1000, 500, 990, 5, 200));
    CDibBuffer output(100, 50);
    renderer.Resize(&output);
    // The view is 200 by 100 source pixels, so its centre must stay 100 from the sides and 50 from
    // the top and bottom: pan 990 falls to 900 and tilt 5 rises to 50.
    EXPECT_EQ(renderer.GetPan(), 900.0f); // half of the visible width from the edge
    EXPECT_EQ(renderer.GetTilt(), 50.0f);
    EXPECT_EQ(renderer.GetZoomStep(), 11);
    EXPECT_EQ(renderer.GetFitWidth(), 1000);

    // Wider than the picture: all of it, centred, at the fov's scale.
    renderer.SetFov(2000);
    EXPECT_EQ(renderer.GetSourceRect(), CRect(0, 0, 1000, 500));
    // 2000 source pixels over 100 output pixels is a scale of 1/20, so the picture takes 50 by 25.
    // The spare 50 columns split into 25 on each side, and the spare 25 rows leave 12 above and 13
    // below.
    EXPECT_EQ(renderer.GetDestinationRect(), CRect(25, 12, 75, 37));
    EXPECT_EQ(renderer.GetPan(), 500.0f);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    EXPECT_EQ(output.TopRow(0)[0], GetBValue(CFlatRenderer::kBackground));
}

TEST(FlatRenderer, DegenerateSizesDrawNoPicture)
{
    CFlatRenderer renderer;
    renderer.SetScene(FlatScene(400, 300, 200, 150, 0));
    CDibBuffer output(40, 30);
    renderer.Resize(&output);
    EXPECT_TRUE(renderer.GetSourceRect().IsRectEmpty());
    renderer.UpdateIfChanged(); // no division by a zero fov
    EXPECT_EQ(output.TopRow(15)[20 * 3 + 1], GetGValue(CFlatRenderer::kBackground));
    CDibBuffer empty;
    renderer.Resize(&empty);
    renderer.SetFov(100);
    // The changed fov would normally call for a drawing, but an empty output has nothing to draw
    // into.
    EXPECT_FALSE(renderer.UpdateIfChanged());
}

TEST(FlatRenderer, HotspotsFollowTheVisiblePart)
{
    CFlatRenderer renderer;
    auto scene = FlatScene(1000, 500, 500, 250, 200);
    scene->AddHotspot(CHotspotPoint(500, 250, "middle"));
    scene->AddHotspot(CHotspotPoint(450, 200, "up left"));
    renderer.SetScene(std::move(scene));
    CDibBuffer output(100, 50);
    renderer.Resize(&output);
    ASSERT_TRUE(renderer.UpdateIfChanged());
    // The visible part starts at (400, 200) and is drawn at half size, so (500, 250) lands at (100
    // / 2, 50 / 2). The second hotspot falls on the top edge, at row 0.
    EXPECT_EQ(renderer.GetProjectedHotspots()[0], CPoint(50, 25));
    EXPECT_EQ(renderer.GetProjectedHotspots()[1], CPoint(25, 0));
}

TEST(HalftoneScaler, CopiesAtOneToOneAndAveragesWhenShrinking)
{
    const CDibBuffer ramp = MakeRamp(64, 32);
    CDibBuffer copy(64, 32);
    StretchHalftone(ramp, CRect(0, 0, 64, 32), copy, CRect(0, 0, 64, 32));
    // Rows of 64 pixels take 192 bytes, a multiple of four, so the comparison of whole buffers
    // meets no row padding.
    EXPECT_EQ(std::memcmp(copy.Bits(), ramp.Bits(), ramp.SizeInBytes()), 0);

    // A one-pixel checkerboard halves to an even grey, with no aliasing.
    CDibBuffer board(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::memset(board.TopRow(y) + x * 3, (x + y) % 2 ? 255 : 0, 3);
        }
    }
    CDibBuffer half(21, 21);
    StretchHalftone(board, CRect(0, 0, 64, 64), half, CRect(0, 0, 21, 21));
    // Each target pixel covers about 3.05 source pixels a side, so black and white nearly balance.
    // The outermost ring is left out of the check.
    for (int y = 1; y < 20; ++y) {
        for (int x = 1; x < 20; ++x) {
            EXPECT_NEAR(half.TopRow(y)[x * 3], 127, 12) << x << "," << y;
        }
    }
}

TEST(HalftoneScaler, ClipsToBothPictures)
{
    const CDibBuffer ramp = MakeRamp(64, 32);
    CDibBuffer out(20, 20);
    // Partly outside the destination and the source: no write or read outside.
    StretchHalftone(ramp, CRect(-10, -10, 74, 42), out, CRect(-30, 5, 60, 60));
    StretchHalftone(ramp, CRect(100, 100, 200, 200), out, CRect(0, 0, 20, 20));
    // The destination runs from 5 to 5, so its width is zero and no scale can be formed from it.
    StretchHalftone(ramp, CRect(0, 0, 64, 32), out, CRect(5, 5, 5, 50));
    SUCCEED();
}

} // namespace
