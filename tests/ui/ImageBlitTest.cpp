/*
 * Follows pixels from DIB buffers and cairo surfaces to wx images, device contexts and a window on
 * screen. Single pixels are read back to prove row order, channel order, position and clipping.
 * The last test only counts paints, to show that an invalidated window draws again.
 */
#include "tests/support/GuiTestHelpers.h"

#include "gdi/DibBuffer.h"
#include "ui/FrameWnd.h"
#include "ui/ImageBlit.h"
#include "ui/WindowPaint.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace {

void SetDibPixel(CDibBuffer& dib, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    // A pixel takes 3 bytes in the order blue, green, red, and TopRow counts rows from the top of
    // the picture.
    std::uint8_t* p = dib.TopRow(y) + 3 * x;
    p[0] = b;
    p[1] = g;
    p[2] = r;
}

CairoSurfacePtr SolidSurface(int width, int height, double r, double g, double b)
{
    // The pointer type owns the surface. The context is only needed for the painting and is
    // released before the return.
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
}

// A window that shows the picture it drew, as a canvas does.
class CPictureWnd : public CWnd {
public:
    // Borrowed: the window reads it in OnPaint and does not free it.
    cairo_surface_t* surface = nullptr;
    int paints = 0;

protected:
    void OnPaint(CWindowPaint& paint) override
    {
        ++paints;
        paint.Blit(surface);
    }
};

} // namespace

TEST(ImageBlit, DibRowsBecomeSurfaceRowsTopFirst)
{
    CDibBuffer dib(3, 2);
    // One colour per pixel, spread over both rows and away from the centre, would reveal flipped
    // rows, mirrored columns or swapped channels.
    SetDibPixel(dib, 0, 0, 255, 0, 0);
    SetDibPixel(dib, 2, 0, 0, 255, 0);
    SetDibPixel(dib, 1, 1, 0, 0, 255);
    CairoSurfacePtr surface = SurfaceFromDib(dib);
    ASSERT_NE(surface, nullptr);
    const wxImage image = ImageFromSurface(surface.get());
    ASSERT_EQ(image.GetSize(), wxSize(3, 2));
    EXPECT_EQ(image.GetRed(0, 0), 255);
    EXPECT_EQ(image.GetGreen(2, 0), 255);
    EXPECT_EQ(image.GetBlue(1, 1), 255);
    EXPECT_EQ(image.GetRed(1, 1), 0);
    // An empty buffer gives null, not an empty surface.
    EXPECT_EQ(SurfaceFromDib(CDibBuffer()), nullptr);
}

TEST(ImageBlit, SurfacesAndDibsAreCopiedIntoADeviceContext)
{
    CairoSurfacePtr red = SolidSurface(40, 30, 1, 0, 0);
    CDibBuffer blue(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            SetDibPixel(blue, x, y, 0, 0, 255);
    }
    wxBitmap bitmap(200, 100, 24);
    {
        // The inner block ends the device context before the bitmap is converted, because a bitmap
        // should not be read while it is selected into one.
        wxMemoryDC dc(bitmap);
        CWindowPaint paint(dc);
        paint.FillSolidRect(CRect(0, 0, 200, 100), RGB(255, 255, 255));
        paint.Blit(red.get(), CPoint(10, 10));
        paint.Blit(blue, CPoint(60, 10));
        paint.Blit(red.get(), CRect(0, 0, 5, 5), CPoint(110, 10));
        // The source part shrinks to x 30 to 39 and y 20 to 29, so it fills 150 to 159 across: 155
        // is blue and 162 stays white.
        paint.Blit(blue, CRect(30, 20, 60, 50), CPoint(150, 60)); // clipped to the buffer: 10 x 10
    }
    const wxImage shot = bitmap.ConvertToImage();
    auto pixel = [&](int x, int y) { return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)); };
    EXPECT_EQ(pixel(30, 25), wxColour(255, 0, 0));
    // 40 x 30 pixels from 10, 10 end at 49, 39, so this is the last red one and 50, 40 is outside.
    EXPECT_EQ(pixel(49, 39), wxColour(255, 0, 0));
    EXPECT_EQ(pixel(50, 40), wxColour(255, 255, 255));
    EXPECT_EQ(pixel(80, 25), wxColour(0, 0, 255));
    EXPECT_EQ(pixel(112, 12), wxColour(255, 0, 0));
    EXPECT_EQ(pixel(117, 12), wxColour(255, 255, 255)) << "only the source part is copied";
    EXPECT_EQ(pixel(155, 65), wxColour(0, 0, 255));
    EXPECT_EQ(pixel(162, 65), wxColour(255, 255, 255));
    EXPECT_EQ(pixel(5, 5), wxColour(255, 255, 255));
}

TEST(ImageBlit, AWindowPaintsByBlittingWhatItDrew)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Blit", nullptr, CRect(700, 500, 900, 600)));
    CPictureWnd picture;
    ASSERT_TRUE(picture.CreateChild(&frame, CRect(0, 0, 200, 100), AFX_IDW_PANE_FIRST));
    picture.SetPaintsWholeBackground();
    CairoSurfacePtr red = SolidSurface(200, 100, 1, 0, 0);
    picture.surface = red.get();
    frame.ShowWindow(SW_SHOW);
    guitest::Pump(100);
    // How often a window paints when first shown is not fixed, so the later count is compared with
    // this one.
    const int first = picture.paints;
    EXPECT_GE(first, 1);
    picture.Invalidate();
    picture.UpdateWindow();
    guitest::Pump(100);
    EXPECT_GT(picture.paints, first);
}
