/*
 * Checks what a device context remembers: its defaults, the objects and attributes set on it, its
 * stack of saved states, and the pixels it shares with a bitmap or buffer. ExpectDefaultState is
 * the common yardstick, used on a new context, after CreateCompatibleDC and after the last
 * RestoreDC. Some checks ask for the state, while others draw and read pixels, which shows that
 * the state is also put to use.
 */
#include "Canvas.h"

#include "gdi/BackgroundModes.h"
#include "gdi/FontConstants.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/StretchModes.h"
#include "gdi/TextAlignFlags.h"

#include <gtest/gtest.h>

namespace {

// Does not look at the bitmap, the clip or the current position. A failing ASSERT leaves only this
// function, so the calling test carries on.
void ExpectDefaultState(const CDC& dc)
{
    EXPECT_EQ(dc.GetCurrentPen(), CPen(PS_SOLID, 0, kBlack));
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush(kWhite));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), kWhite);
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetStretchBltMode(), BLACKONWHITE);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    LOGFONT font;
    ASSERT_TRUE(dc.GetCurrentFont().GetLogFont(&font));
    EXPECT_EQ(font.lfFaceName, "System");
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
}

} // namespace

TEST(DeviceContext, StartsInThePlatformsDefaultState)
{
    CCanvas canvas(40, 24);
    // The canvas has already filled itself with a grey brush, so this also shows that FillRect
    // leaves the selected brush alone.
    ExpectDefaultState(canvas.dc);
    EXPECT_EQ(canvas.dc.GetTextExtent("").cy, 16) << "the system font's cell";

    // What the defaults draw: a black outline filled white, and text on an
    // opaque white cell.
    canvas.dc.Rectangle(0, 0, 4, 3);
    EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 5, 4), kLegend), "####.\n"
                                                              "#  #.\n"
                                                              "####.\n"
                                                              ".....");
    canvas.dc.TextOut(10, 2, "x");
    const CSize cell = canvas.dc.GetTextExtent("x");
    EXPECT_EQ(canvas.dc.GetPixel(10, 2), kWhite);
    // The cell starts at column 10, so its last column is 10 + cx - 1 and the next one must still
    // be canvas grey.
    EXPECT_EQ(canvas.dc.GetPixel(10 + cell.cx - 1, 2 + cell.cy - 1), kWhite);
    EXPECT_EQ(canvas.dc.GetPixel(10 + cell.cx, 2), CCanvas::kGrey);
    EXPECT_GT(CountColor(canvas.dc, CRect(10, 2, 10 + cell.cx, 2 + cell.cy), kBlack), 0);

    // CreateCompatibleDC starts afresh, without pixels.
    canvas.dc.SelectObject(CPen(PS_DOT, 3, kRed));
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextAlign(TA_RIGHT);
    canvas.dc.SetViewportOrg(5, 5);
    // Called on a context in use, it drops the attributes set above and the selected bitmap as
    // well.
    EXPECT_TRUE(canvas.dc.CreateCompatibleDC(nullptr));
    ExpectDefaultState(canvas.dc);
    EXPECT_FALSE(canvas.dc.GetCurrentBitmap().IsCreated());
}

TEST(DeviceContext, KeepsSelectedObjectsAndAttributesFromOneDrawToTheNext)
{
    CCanvas canvas(12, 4);
    {
        // The pen and brush are gone by the time they are used: the context
        // keeps its own copies.
        canvas.dc.SelectObject(CPen(PS_SOLID, 0, kBlue));
        canvas.dc.SelectObject(CBrush(kRed));
    }
    canvas.dc.Rectangle(0, 0, 4, 4);
    canvas.dc.Rectangle(5, 0, 9, 4);
    canvas.dc.MoveTo(10, 0);
    canvas.dc.LineTo(10, 4);
    EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 12, 4), kLegend), "bbbb.bbbb.b.\n"
                                                               "brrb.brrb.b.\n"
                                                               "brrb.brrb.b.\n"
                                                               "bbbb.bbbb.b.");

    // Text attributes stay too: two texts in a row, both blue on no background.
    CCanvas text(60, 20);
    text.dc.SetTextColor(kBlue);
    text.dc.SetBkMode(TRANSPARENT);
    text.dc.TextOut(0, 0, "ab");
    text.dc.TextOut(30, 0, "ab");
    const CRect first = InkBounds(text.dc, CRect(0, 0, 30, 20), CCanvas::kGrey);
    const CRect second = InkBounds(text.dc, CRect(30, 0, 60, 20), CCanvas::kGrey);
    // Two texts that drew nothing could not show that the attributes stayed, so the first must
    // have left ink.
    ASSERT_FALSE(first.IsRectEmpty());
    // The texts start 30 columns apart, so their ink must match once the first is moved by 30.
    CRect shifted = first;
    shifted.OffsetRect(30, 0);
    EXPECT_EQ(second, shifted);
    EXPECT_EQ(CountColor(text.dc, CRect(0, 0, 60, 20), kWhite), 0) << "no opaque background";
    EXPECT_GT(CountColor(text.dc, CRect(0, 0, 60, 20), kBlue), 0);
}

TEST(DeviceContext, SelectObjectAnswersWhatItReplaces)
{
    CDC dc;
    const CPen red(PS_SOLID, 2, kRed);
    const CPen previous = dc.SelectObject(red);
    EXPECT_EQ(previous, CPen(PS_SOLID, 0, kBlack));
    // The pen handed back can be selected like any other, which puts the default in place again
    // and returns the red one.
    EXPECT_EQ(dc.SelectObject(previous), red);
    EXPECT_EQ(dc.GetCurrentPen(), previous);

    // An object that holds nothing is not selected.
    EXPECT_FALSE(dc.SelectObject(CPen()).IsCreated());
    EXPECT_FALSE(dc.SelectObject(CBrush()).IsCreated());
    EXPECT_FALSE(dc.SelectObject(CFont()).IsCreated());
    // The refused objects above must not have disturbed the selection.
    EXPECT_EQ(dc.GetCurrentPen(), previous);
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush(kWhite));

    // The system font comes back as a font that can be selected again.
    CFont serif;
    // The size is in tenths of a point, so 100 asks for 10 points.
    ASSERT_TRUE(serif.CreatePointFont(100, "Times New Roman"));
    const CFont system = dc.SelectObject(serif);
    ASSERT_TRUE(system.IsCreated());
    EXPECT_EQ(dc.GetCurrentFont(), serif);
    EXPECT_EQ(dc.SelectObject(system), serif);
    LOGFONT font;
    ASSERT_TRUE(dc.GetCurrentFont().GetLogFont(&font));
    EXPECT_EQ(font.lfFaceName, "System");
}

TEST(DeviceContext, SaveDCAndRestoreDCBringBackTheWholeState)
{
    CBitmap first;
    CBitmap second;
    ASSERT_TRUE(first.CreateBitmap(4, 4));
    ASSERT_TRUE(second.CreateBitmap(4, 4));
    CFont serif;
    ASSERT_TRUE(serif.CreatePointFont(100, "Times New Roman"));
    CDC dc(first);

    // SaveDC answers the depth of the stack, 1 here and 2 below. State 1 holds the defaults with
    // the first bitmap; state 2 holds everything set in between.
    EXPECT_EQ(dc.SaveDC(), 1);
    dc.SelectObject(CPen(PS_DOT, 0, kRed));
    dc.SelectObject(CBrush(kBlue));
    dc.SelectObject(serif);
    dc.SelectObject(second);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER);
    dc.SetStretchBltMode(HALFTONE);
    dc.SetViewportOrg(3, 2);
    // With the origin at (3, 2) this clip is the one pixel (3, 2) of the 4 by 4 bitmap. It reads
    // back as {0, 0, 1, 1} only if the origin is restored along with it.
    dc.IntersectClipRect(0, 0, 1, 1);
    dc.MoveTo(7, 8);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SelectObject(CPen(PS_SOLID, 5, kWhite));
    dc.SetBkMode(OPAQUE);
    dc.SetViewportOrg(0, 0);

    // A negative number counts back from the newest state, so -1 takes state 2 and undoes the pen,
    // mode and origin set after it was saved. State 1 stays on the stack.
    ASSERT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetCurrentPen(), CPen(PS_DOT, 0, kRed));
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush(kBlue));
    EXPECT_EQ(dc.GetCurrentFont(), serif);
    EXPECT_EQ(dc.GetCurrentBitmap(), second);
    EXPECT_EQ(dc.GetTextColor(), kRed);
    EXPECT_EQ(dc.GetBkColor(), kBlue);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER);
    EXPECT_EQ(dc.GetStretchBltMode(), HALFTONE);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(3, 2));
    EXPECT_EQ(dc.GetClipBox(), CRect(0, 0, 1, 1));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(7, 8));

    // A positive number names the level itself. Taking level 1 empties the stack, so the calls
    // with 1 and -1 below have nothing left to restore.
    ASSERT_TRUE(dc.RestoreDC(1));
    ExpectDefaultState(dc);
    EXPECT_EQ(dc.GetCurrentBitmap(), first);
    EXPECT_EQ(dc.GetClipBox(), CRect(0, 0, 4, 4));
    EXPECT_FALSE(dc.RestoreDC(1)) << "a restored state is dropped";
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(Bitmap, CopiesShareThePixelsThatOutliveEveryHolder)
{
    CDC dc;
    EXPECT_FALSE(dc.SelectObject(CBitmap()).IsCreated());
    EXPECT_TRUE(dc.Rectangle(0, 0, 4, 4)) << "nothing to draw on, nothing drawn";
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(dc.GetPixelSize(), CSize(0, 0));
    EXPECT_EQ(dc.GetSurface(), nullptr);
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 5, 3));
        EXPECT_EQ(bitmap.GetSize(), CSize(5, 3));
        EXPECT_FALSE(dc.SelectObject(bitmap).IsCreated()) << "no bitmap before";
        EXPECT_EQ(dc.GetPixel(4, 2), kBlack) << "a new bitmap is black";
    }
    // The CBitmap selected above is gone by now, and the context still holds the pixels. Reading
    // this one through a second context shows that the copy shares memory instead of duplicating
    // it.
    dc.SetPixel(1, 1, kRed);
    const CBitmap shared = dc.GetCurrentBitmap();
    CDC other(shared);
    EXPECT_EQ(other.GetPixel(1, 1), kRed);
    EXPECT_EQ(dc.GetSurface(), other.GetSurface());
    // Two null surfaces would compare equal too, so the check above needs this one.
    EXPECT_NE(dc.GetSurface(), nullptr);

    struct Case {
        int width;
        int height;
        bool created;
        CSize size;
    };
    // A side of zero becomes 1, so 0 by 7 gives 1 by 7. A negative side, or one of 40000, fails
    // and leaves the size at 0 by 0.
    const Case sizes[] = {
        {0, 0, true, {1, 1}},
        {0, 7, true, {1, 7}},
        {-1, 5, false, {0, 0}},
        {40000, 10, false, {0, 0}},
    };
    for (const Case& c : sizes) {
        CBitmap bitmap;
        EXPECT_EQ(bitmap.CreateCompatibleBitmap(&dc, c.width, c.height), c.created) << c.width << "x" << c.height;
        EXPECT_EQ(bitmap.GetSize(), c.size);
    }
}

TEST(DibContext, DrawsStraightIntoTheBufferWithRowsBottomUp)
{
    CDibBuffer dib(3, 2);
    CDC dc(dib);
    // The surface is null here just as it is without a bitmap; GetPixelSize tells the two
    // situations apart.
    EXPECT_EQ(dc.GetSurface(), nullptr);
    EXPECT_EQ(dc.GetPixelSize(), CSize(3, 2));
    // Three different values make the byte order visible: they are stored as 3, 2, 1.
    dc.SetPixel(0, 0, RGB(1, 2, 3));
    dc.FillRect(CRect(0, 1, 3, 2), CBrush(RGB(10, 20, 30)));
    // The top row as seen is the last row of the buffer; each pixel blue, green, red.
    const std::uint8_t* top = dib.BufferRow(1);
    EXPECT_EQ(top[0], 3);
    EXPECT_EQ(top[1], 2);
    EXPECT_EQ(top[2], 1);
    const std::uint8_t* bottom = dib.BufferRow(0);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(bottom[3 * x], 30);
        EXPECT_EQ(bottom[3 * x + 2], 10);
    }
    // Three pixels take 9 bytes and rows are padded to a multiple of four, here 12, so byte 9 is
    // the first after the pixels.
    EXPECT_EQ(dib.BufferRow(0)[9], 0) << "the row padding is not touched";

    CDibBuffer page(80, 20);
    CDC text(page);
    text.SetTextColor(kWhite);
    // In the default opaque mode the text cell would be filled with white, and the count below
    // would pass without any glyph being drawn.
    text.SetBkMode(TRANSPARENT);
    text.TextOut(2, 2, "dots");
    EXPECT_GT(CountColor(text, CRect(0, 0, 80, 20), kWhite), 0);
}
