/*
 * Checks the copying of pixels between DIB buffers, drawing contexts, cairo surfaces and PNG
 * files. The sample pictures give a pixel a colour computed from its position, and the canvases
 * start in one grey, so a wrong offset, a flipped picture or a write outside the target shows as a
 * wrong colour. Rows of plain greys serve for the filters, whose averages can be worked out by
 * hand. The tests share only the small helpers at the top and build their own canvases and
 * buffers.
 */
#include "Canvas.h"

#include "gdi/RasterOps.h"
#include "gdi/StretchModes.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// A picture whose every pixel differs: red grows to the right, green downwards.
COLORREF Sample(int x, int y)
{
    // Sample(2, 1) is RGB(21, 22, 3). From x = 26 on red no longer fits a byte, and only its low
    // byte can reach a pixel: 261 becomes 5.
    return RGB(10 * x + 1, 20 * y + 2, 3);
}

// Fills the buffer through TopRow, which counts rows from the top of the picture whatever their
// order in memory. A pixel is three bytes: blue, green, red.
CDibBuffer SampleDib(int width, int height)
{
    CDibBuffer dib(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = Sample(x, y);
            std::uint8_t* pixel = dib.TopRow(y) + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(GetBValue(c));
            pixel[1] = static_cast<std::uint8_t>(GetGValue(c));
            pixel[2] = static_cast<std::uint8_t>(GetRValue(c));
        }
    }
    return dib;
}

// One pixel for each value, in a single row, so that a filter's result can be checked as one
// number.
CDibBuffer RowDib(std::initializer_list<int> greys)
{
    CDibBuffer dib(static_cast<int>(greys.size()), 1);
    int x = 0;
    for (int grey : greys) {
        std::uint8_t* pixel = dib.TopRow(0) + 3 * x++;
        pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(grey);
    }
    return dib;
}

// Reads red alone, which stands for the whole colour only where the drawn picture was grey.
int Grey(const CDC& dc, int x, int y)
{
    return GetRValue(dc.GetPixel(x, y));
}

// Reads the buffer's memory directly, without a context, so it also checks what a context wrote
// into a DIB.
COLORREF DibPixel(const CDibBuffer& dib, int x, int y)
{
    const std::uint8_t* pixel = dib.TopRow(y) + 3 * x;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

// The process id keeps test processes that run at the same time from sharing a file. A caller that
// creates the file also removes it.
std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("qm-gdi-") + std::to_string(::getpid()) + "-" + name))
        .string();
}

} // namespace

TEST(DibDrawing, WholeBufferAppearsUprightAtItsPlace)
{
    const CDibBuffer dib = SampleDib(3, 2);
    CCanvas canvas(8, 5);
    canvas.dc.DrawDib(dib, 2, 1);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The 3 by 2 picture placed at (2, 1) covers columns 2 to 4 and rows 1 and 2. All the
            // other pixels must still be grey.
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(canvas.dc.GetPixel(x, y), inside ? Sample(x - 2, y - 1) : CCanvas::kGrey) << x << "," << y;
        }
    }
    CCanvas corner(2, 2);
    // The first row and column fall outside the canvas, so (0, 0) shows source pixel (1, 1). The
    // source has no third row, which leaves canvas row 1 grey.
    corner.dc.DrawDib(dib, -1, -1);
    EXPECT_EQ(corner.dc.GetPixel(0, 0), Sample(1, 1));
    EXPECT_EQ(corner.dc.GetPixel(1, 0), Sample(2, 1));
    EXPECT_EQ(corner.dc.GetPixel(0, 1), CCanvas::kGrey);
    CCanvas empty(2, 2);
    // An empty buffer is accepted and draws nothing: all four pixels keep their grey.
    empty.dc.DrawDib(CDibBuffer(), 0, 0);
    EXPECT_EQ(CountColor(empty.dc, CRect(0, 0, 2, 2), CCanvas::kGrey), 4);
}

// Rows of every length around the four-pixel steps of the vector copy, at
// even and odd places: each pixel lands once and exactly, the fourth byte
// of the bitmap's pixels stays as it was, and nothing past the row changes.
TEST(DibDrawing, RowsOfEveryLengthCopyExactly)
{
    for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 37}) {
        for (int left : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " at " << left);
            const CDibBuffer dib = SampleDib(width, 3);
            // With left at 3, two spare columns remain to the right of the row, and row 0 lies
            // above the picture, so a write past either edge lands on a pixel that is checked.
            CCanvas canvas(width + 5, 4);
            cairo_surface_t* surface = canvas.bitmap.GetSurface();
            // Cairo asks for a flush before its pixel memory is touched directly, and for
            // cairo_surface_mark_dirty after it was changed, or it may work with outdated
            // contents.
            cairo_surface_flush(surface);
            unsigned char* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < width + 5; ++x) {
                    // Neighbouring pixels get different values, so a fourth byte copied from the
                    // next pixel is noticed as well as one that is overwritten.
                    data[y * stride + x * 4 + 3] = static_cast<unsigned char>(x * 7 + y);
                }
            }
            cairo_surface_mark_dirty(surface);
            canvas.dc.DrawDib(dib, left, 1);
            cairo_surface_flush(surface);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < width + 5; ++x) {
                    const bool inside = x >= left && x < left + width && y >= 1;
                    ASSERT_EQ(canvas.dc.GetPixel(x, y), inside ? Sample(x - left, y - 1) : CCanvas::kGrey)
                        << x << "," << y;
                    ASSERT_EQ(data[y * stride + x * 4 + 3], static_cast<unsigned char>(x * 7 + y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(DibDrawing, PartStartsAtTheSourceOffsetAndStaysInItsRectangle)
{
    const CDibBuffer dib = SampleDib(4, 3);
    CCanvas canvas(6, 5);
    // The point names the source pixel shown at the rectangle's top left corner. From (2, 1) a 4
    // by 3 source has just the two columns and two rows that the rectangle takes.
    canvas.dc.DrawDibPart(dib, CRect(1, 1, 3, 3), CPoint(2, 1));
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), Sample(2, 1));
    EXPECT_EQ(canvas.dc.GetPixel(2, 1), Sample(3, 1));
    EXPECT_EQ(canvas.dc.GetPixel(1, 2), Sample(2, 2));
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), Sample(3, 2));
    EXPECT_EQ(InkBounds(canvas.dc, CRect(0, 0, 6, 5), CCanvas::kGrey), CRect(1, 1, 3, 3));

    // A destination larger than what is left of the source shows only that.
    CCanvas larger(6, 5);
    // Only the last source pixel, (3, 2), is left from this offset, so one canvas pixel changes.
    larger.dc.DrawDibPart(dib, CRect(0, 0, 6, 5), CPoint(3, 2));
    EXPECT_EQ(larger.dc.GetPixel(0, 0), Sample(3, 2));
    EXPECT_EQ(InkBounds(larger.dc, CRect(0, 0, 6, 5), CCanvas::kGrey), CRect(0, 0, 1, 1));
}

TEST(DibDrawing, StretchesByTheChosenFilter)
{
    const CDibBuffer quad = SampleDib(2, 2);
    CCanvas nearest(4, 4);
    nearest.dc.StretchDib(quad, CRect(0, 0, 4, 4), DibFilter::Nearest);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(nearest.dc.GetPixel(x, y), Sample(x / 2, y / 2));
        }
    }

    // Bilinear: from black to white without steps back; the ends keep the
    // source's colours.
    const CDibBuffer ramp = RowDib({0, 255});
    CCanvas bilinear(8, 1);
    bilinear.dc.StretchDib(ramp, CRect(0, 0, 8, 1), DibFilter::Bilinear);
    EXPECT_EQ(Grey(bilinear.dc, 0, 0), 0);
    EXPECT_EQ(Grey(bilinear.dc, 7, 0), 255);
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(Grey(bilinear.dc, x, 0), Grey(bilinear.dc, x - 1, 0));
    }
    // The two middle pixels prove that colours are blended: the nearest filter would pass the
    // checks above with 0 at x = 3 and 255 at x = 4.
    EXPECT_GT(Grey(bilinear.dc, 3, 0), 0);
    EXPECT_LT(Grey(bilinear.dc, 4, 0), 255);

    // Good: shrinking averages what each pixel covers; enlarging blends as bilinear does.
    CCanvas shrunk(2, 1);
    shrunk.dc.StretchDib(RowDib({0, 100, 200, 255}), CRect(0, 0, 2, 1), DibFilter::Good);
    // Each target pixel covers two source pixels: (0 + 100) / 2 is 50, and (200 + 255) / 2 is
    // 227.5, rounded up to 228.
    EXPECT_EQ(Grey(shrunk.dc, 0, 0), 50);
    EXPECT_EQ(Grey(shrunk.dc, 1, 0), 228);
    CCanvas thirds(1, 1);
    thirds.dc.StretchDib(RowDib({0, 90, 255}), CRect(0, 0, 1, 1), DibFilter::Good);
    // All three source pixels count equally: (0 + 90 + 255) / 3 is 115.
    EXPECT_EQ(Grey(thirds.dc, 0, 0), 115);
    CCanvas enlarged(8, 1);
    enlarged.dc.StretchDib(ramp, CRect(0, 0, 8, 1), DibFilter::Good);
    for (int x = 0; x < 8; ++x) {
        EXPECT_NEAR(Grey(enlarged.dc, x, 0), Grey(bilinear.dc, x, 0), 1) << x;
    }

    // A source rectangle is sampled alone: its neighbours do not bleed in.
    for (DibFilter filter : {DibFilter::Nearest, DibFilter::Bilinear, DibFilter::Good}) {
        CCanvas part(5, 3);
        part.dc.StretchDib(quad, CRect(0, 0, 5, 3), CRect(1, 0, 2, 1), filter);
        // One source pixel fills the whole 5 by 3 canvas, so all 15 pixels must have exactly its
        // colour. A filter that read past the rectangle would mix in another one.
        EXPECT_EQ(CountColor(part.dc, CRect(0, 0, 5, 3), Sample(1, 0)), 15) << static_cast<int>(filter);
    }
    CCanvas outside(2, 2);
    // The source rectangle lies wholly outside the 2 by 2 picture, so nothing is drawn.
    outside.dc.StretchDib(quad, CRect(0, 0, 2, 2), CRect(5, 5, 7, 7), DibFilter::Good);
    EXPECT_EQ(CountColor(outside.dc, CRect(0, 0, 2, 2), CCanvas::kGrey), 4);

    // Into a DIB: the strips of a transition squeezed into the output buffer.
    CDibBuffer output(4, 2);
    CDC into(output);
    // The left column of the source fills columns 1 and 2 of the buffer. Columns 0 and 3 keep the
    // black that a new buffer starts with.
    into.StretchDib(quad, CRect(1, 0, 3, 2), CRect(0, 0, 1, 2), DibFilter::Bilinear);
    EXPECT_EQ(DibPixel(output, 1, 0), Sample(0, 0));
    EXPECT_EQ(DibPixel(output, 2, 1), Sample(0, 1));
    EXPECT_EQ(DibPixel(output, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(DibPixel(output, 3, 1), RGB(0, 0, 0));
}

TEST(BitBlt, CopiesFromAnotherContextAtTheSourceOffset)
{
    CCanvas source(4, 4);
    source.dc.DrawDib(SampleDib(4, 4), 0, 0);
    CCanvas target(5, 5);
    EXPECT_TRUE(target.dc.BitBlt(1, 2, 2, 2, &source.dc, 1, 1, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(1, 2), Sample(1, 1));
    EXPECT_EQ(target.dc.GetPixel(2, 3), Sample(2, 2));
    EXPECT_EQ(InkBounds(target.dc, CRect(0, 0, 5, 5), CCanvas::kGrey), CRect(1, 2, 3, 4));

    // Source coordinates are the source's logical ones.
    source.dc.SetViewportOrg(-2, -2);
    CCanvas shifted(1, 1);
    EXPECT_TRUE(shifted.dc.BitBlt(0, 0, 1, 1, &source.dc, 3, 3, SRCCOPY));
    EXPECT_EQ(shifted.dc.GetPixel(0, 0), Sample(1, 1));
    source.dc.SetViewportOrg(0, 0);

    // From a DIB context, and within one context over itself (a scroll).
    CDibBuffer dib = SampleDib(4, 1);
    CDC dibContext(dib);
    CCanvas row(4, 1);
    EXPECT_TRUE(row.dc.BitBlt(0, 0, 4, 1, &dibContext, 0, 0, SRCCOPY));
    // Source and target overlap. Copying pixel by pixel from the left would smear the first pixel
    // over the row; the right result is the old pixels 0, 0, 1, 2.
    EXPECT_TRUE(row.dc.BitBlt(1, 0, 3, 1, &row.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(row.dc.GetPixel(0, 0), Sample(0, 0));
    EXPECT_EQ(row.dc.GetPixel(1, 0), Sample(0, 0));
    EXPECT_EQ(row.dc.GetPixel(2, 0), Sample(1, 0));
    EXPECT_EQ(row.dc.GetPixel(3, 0), Sample(2, 0));
    // The same scroll to the left, where a copy that starts from the right would do the smearing.
    EXPECT_TRUE(dibContext.BitBlt(0, 0, 3, 1, &dibContext, 1, 0, SRCCOPY));
    EXPECT_EQ(DibPixel(dib, 0, 0), Sample(1, 0));
    EXPECT_EQ(DibPixel(dib, 2, 0), Sample(3, 0));

    // A context without pixels, a null source and a raster operation other than SRCCOPY are each
    // answered with false.
    CDC nothing;
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 1, 1, &nothing, 0, 0, SRCCOPY));
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, 0x00EE0086));
}

TEST(StretchBlt, TakesTheNearestPixelUnlessHalftone)
{
    CCanvas source(2, 1);
    source.dc.DrawDib(RowDib({0, 255}), 0, 0);
    CCanvas wide(4, 1);
    EXPECT_TRUE(wide.dc.StretchBlt(0, 0, 4, 1, &source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(Grey(wide.dc, 0, 0), 0);
    EXPECT_EQ(Grey(wide.dc, 1, 0), 0);
    EXPECT_EQ(Grey(wide.dc, 2, 0), 255);
    EXPECT_EQ(Grey(wide.dc, 3, 0), 255);

    CCanvas narrow(1, 1);
    EXPECT_TRUE(narrow.dc.StretchBlt(0, 0, 1, 1, &wide.dc, 0, 0, 4, 1, SRCCOPY));
    // Which of the four pixels is taken is left open, but it must be one of them and not a
    // mixture.
    EXPECT_TRUE(Grey(narrow.dc, 0, 0) == 0 || Grey(narrow.dc, 0, 0) == 255);
    narrow.dc.SetStretchBltMode(HALFTONE);
    EXPECT_TRUE(narrow.dc.StretchBlt(0, 0, 1, 1, &wide.dc, 0, 0, 4, 1, SRCCOPY));
    // Halftone averages the four pixels: (0 + 0 + 255 + 255) / 4 is 127.5, rounded up to 128.
    EXPECT_EQ(Grey(narrow.dc, 0, 0), 128);
    EXPECT_FALSE(narrow.dc.StretchBlt(0, 0, -1, 1, &wide.dc, 0, 0, 4, 1, SRCCOPY));
}

TEST(CopyToDib, ReadsWhatWasDrawnIntoABottomUpBuffer)
{
    CCanvas canvas(5, 4);
    canvas.dc.DrawDib(SampleDib(5, 4), 0, 0);
    // Right and bottom are exclusive, so columns 1 to 3 and rows 1 and 2 are copied.
    const CDibBuffer part = canvas.dc.CopyToDib(CRect(1, 1, 4, 3));
    ASSERT_EQ(part.Width(), 3);
    ASSERT_EQ(part.Height(), 2);
    EXPECT_EQ(DibPixel(part, 0, 0), Sample(1, 1));
    EXPECT_EQ(DibPixel(part, 2, 1), Sample(3, 2));
    EXPECT_EQ(part.BufferRow(0)[0], GetBValue(Sample(1, 2))) << "the bottom row comes first";

    // Column -1 does not exist on the canvas but keeps its place in the result, so canvas pixel
    // (0, 0) comes second.
    const CDibBuffer edge = canvas.dc.CopyToDib(CRect(-1, 0, 1, 1));
    EXPECT_EQ(DibPixel(edge, 0, 0), RGB(0, 0, 0)) << "outside the pixels is black";
    EXPECT_EQ(DibPixel(edge, 1, 0), Sample(0, 0));

    canvas.dc.SetViewportOrg(1, 1);
    EXPECT_EQ(DibPixel(canvas.dc.CopyToDib(CRect(0, 0, 1, 1)), 0, 0), Sample(1, 1));
    // Without a rectangle the whole surface is copied and the moved origin has no effect: the
    // first pixel is still Sample(0, 0).
    const CDibBuffer whole = canvas.dc.CopyToDib();
    EXPECT_EQ(whole.Width(), 5);
    EXPECT_EQ(whole.Height(), 4);
    EXPECT_EQ(DibPixel(whole, 0, 0), Sample(0, 0));
    // A rectangle without width gives an empty buffer.
    EXPECT_TRUE(canvas.dc.CopyToDib(CRect(2, 2, 2, 3)).IsEmpty());

    // Captured and drawn again, a picture comes back the same.
    CCanvas copy(5, 4);
    copy.dc.DrawDib(whole, 0, 0);
    // GetPixel takes logical coordinates, so the origin must be back at (0, 0) before the two
    // canvases are compared point by point.
    canvas.dc.SetViewportOrg(0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(copy.dc.GetPixel(x, y), canvas.dc.GetPixel(x, y));
        }
    }
}

TEST(Surface, ShowsWhatWasDrawnToCairoAndToPng)
{
    CCanvas canvas(6, 4);
    // This is the context's own surface, not a copy: cairo's drawing shows up in GetPixel. The
    // test destroys only the cairo context that it creates.
    cairo_surface_t* surface = canvas.dc.GetSurface();
    ASSERT_NE(surface, nullptr);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 2, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(255, 0, 0)) << "cairo's drawing is seen";
    canvas.dc.SetPixel(5, 3, RGB(0, 0, 255));

    const std::string path = TempPath("surface.png");
    ASSERT_TRUE(canvas.dc.SavePng(path.c_str()));
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), 6);
    // Row 3, column 5, at four bytes a pixel. Cairo stores a pixel as one 32-bit word, so on a
    // little-endian machine blue is the first byte and red the third. The pointer is valid only
    // until the surface is destroyed.
    const std::uint8_t* last = cairo_image_surface_get_data(read) + 3 * cairo_image_surface_get_stride(read) + 5 * 4;
    EXPECT_EQ(last[0], 255) << "blue";
    EXPECT_EQ(last[2], 0) << "red";
    cairo_surface_destroy(read);
    std::filesystem::remove(path);

    CDibBuffer dib = SampleDib(3, 2);
    const std::string dibPath = TempPath("dib.png");
    ASSERT_TRUE(CDC(dib).SavePng(dibPath.c_str()));
    read = cairo_image_surface_create_from_png(dibPath.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    const std::uint8_t* first = cairo_image_surface_get_data(read);
    // The first pixel of the image is the top left one. Saved upside down, it would be Sample(0,
    // 1), with green 22 instead of 2.
    EXPECT_EQ(RGB(first[2], first[1], first[0]), Sample(0, 0)) << "upright";
    cairo_surface_destroy(read);
    std::filesystem::remove(dibPath);

    // Saving reports false both for a context without pixels and for a folder that does not exist.
    EXPECT_FALSE(CDC().SavePng(TempPath("none.png").c_str()));
    EXPECT_FALSE(canvas.dc.SavePng("/nonexistent-folder-qm/x.png"));
}
