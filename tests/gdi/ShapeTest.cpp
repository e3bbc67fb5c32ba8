/*
 * Draws shapes on small canvases and compares the pixels with pictures written as text, so a shift
 * by one pixel shows up as a changed character. The usual path is to select a pen and brush, draw,
 * and read back with Picture; where a full picture would be large, InkBounds and single pixels
 * stand in for it. Cases listed in a table get a new canvas each, so none sees the pixels or
 * selected objects of the one before.
 */
#include "Canvas.h"

#include "gdi/BackgroundModes.h"
#include "gdi/EdgeFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A fresh context fills shapes with white, so a test that wants the inside left alone has to
// select this brush.
CBrush Hollow()
{
    CBrush brush;
    brush.CreateStockObject(NULL_BRUSH);
    return brush;
}

CPen NullPen()
{
    CPen pen;
    pen.CreateStockObject(NULL_PEN);
    return pen;
}

// Reverses each row but keeps the order of the rows, so a picture equal to its mirror is symmetric
// from left to right.
std::string Mirrored(const std::string& picture)
{
    std::string result;
    size_t start = 0;
    // The <= keeps an empty last row: in "ab\n" the second pass starts at 3, the size, and adds
    // the line break again. After the last row start is size + 1, which ends the loop.
    while (start <= picture.size()) {
        size_t end = picture.find('\n', start);
        if (end == std::string::npos) {
            end = picture.size();
        }
        std::string row = picture.substr(start, end - start);
        std::reverse(row.begin(), row.end());
        result += (start ? "\n" : "") + row;
        start = end + 1;
    }
    return result;
}

} // namespace

// The box {1, 1, 6, 5} covers columns 1 to 5 and rows 1 to 4, outline included. The null pen stops
// at column 4 and row 3, and the 2-pixel pen on {2, 2, 7, 7} covers 1 to 6 both ways. A box
// without width draws nothing, though it is three pixels high.
TEST(Rectangle, LeavesOutRightAndBottomEdgeAndFillsWithTheBrush)
{
    struct Case {
        const char* name;
        CPen pen;
        CBrush brush;
        CRect box;
        const char* picture;
    };
    const Case cases[] = {
        {"default pen and brush",
         CPen(PS_SOLID, 0, kBlack),
         CBrush(kWhite),
         {1, 1, 6, 5},
         "........\n"
         ".#####..\n"
         ".#   #..\n"
         ".#   #..\n"
         ".#####..\n"
         "........\n"
         "........"},
        {"corners given the other way round",
         CPen(PS_SOLID, 0, kBlack),
         CBrush(kWhite),
         {6, 5, 1, 1},
         "........\n"
         ".#####..\n"
         ".#   #..\n"
         ".#   #..\n"
         ".#####..\n"
         "........\n"
         "........"},
        // Without an outline the platform fills one pixel less on the right and bottom.
        {"null pen",
         NullPen(),
         CBrush(kWhite),
         {1, 1, 6, 5},
         "........\n"
         ".    ...\n"
         ".    ...\n"
         ".    ...\n"
         "........\n"
         "........\n"
         "........"},
        // A 2-pixel pen is centred on the 1-pixel outline, its extra pixel up and left.
        {"2-pixel pen, hollow brush",
         CPen(PS_SOLID, 2, kBlue),
         Hollow(),
         {2, 2, 7, 7},
         "........\n"
         ".bbbbbb.\n"
         ".bbbbbb.\n"
         ".bb..bb.\n"
         ".bb..bb.\n"
         ".bbbbbb.\n"
         ".bbbbbb."},
        {"empty box",
         CPen(PS_SOLID, 0, kBlack),
         CBrush(kWhite),
         {3, 3, 3, 6},
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........"},
    };
    for (const Case& c : cases) {
        CCanvas canvas(8, 7);
        canvas.dc.SelectObject(c.pen);
        canvas.dc.SelectObject(c.brush);
        canvas.dc.Rectangle(c.box);
        EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 8, 7), kLegend), c.picture) << c.name;
    }
}

TEST(Ellipse, StaysInsideTheBoxTouchingEverySideSymmetrically)
{
    CCanvas small(9, 7);
    small.dc.Ellipse(1, 1, 8, 6);
    EXPECT_EQ(Picture(small.dc, CRect(0, 0, 9, 7), kLegend), ".........\n"
                                                             "..#####..\n"
                                                             ".#     #.\n"
                                                             ".#     #.\n"
                                                             ".#     #.\n"
                                                             "..#####..\n"
                                                             ".........");

    // The scene hotspot's disc and ring: a 15-pixel disc in the pen's colour
    // and a hollow ring two pixels further out.
    CCanvas hotspot(30, 30);
    hotspot.dc.SelectObject(CPen(PS_SOLID, 0, kRed));
    hotspot.dc.SelectObject(CBrush(kRed));
    hotspot.dc.Ellipse(7, 7, 22, 22);
    // The ring is drawn over the disc; with the red brush still selected it would fill the gap
    // between them.
    hotspot.dc.SelectObject(Hollow());
    // Both shapes are centred on pixel 14, the disc spanning 7 to 21 and the ring 5 to 23. In
    // column 14 that leaves row 6 grey between the ring at 5 and the disc at 7.
    hotspot.dc.Ellipse(5, 5, 24, 24);
    const std::string picture = Picture(hotspot.dc, CRect(5, 5, 24, 24), kLegend);
    EXPECT_EQ(picture, Mirrored(picture));
    EXPECT_EQ(InkBounds(hotspot.dc, CRect(0, 0, 30, 30), CCanvas::kGrey), CRect(5, 5, 24, 24));
    EXPECT_EQ(hotspot.dc.GetPixel(14, 14), kRed);
    EXPECT_EQ(hotspot.dc.GetPixel(14, 6), CCanvas::kGrey) << "the ring is hollow";
    EXPECT_EQ(hotspot.dc.GetPixel(14, 5), kRed);
    EXPECT_EQ(hotspot.dc.GetPixel(14, 23), kRed);

    struct Case {
        CPen pen;
        CRect ink;
    };
    // The null pen loses the last column and row, as it does for Rectangle; the 2-pixel pen gains
    // one column on the left and one row at the top. The default white brush gives the null pen
    // its ink.
    const Case bounds[] = {
        {CPen(PS_SOLID, 0, kBlack), {4, 4, 24, 24}},
        {NullPen(), {4, 4, 23, 23}},
        {CPen(PS_SOLID, 2, kBlack), {3, 3, 24, 24}},
    };
    for (const Case& c : bounds) {
        CCanvas canvas(30, 30);
        canvas.dc.SelectObject(c.pen);
        canvas.dc.Ellipse(4, 4, 24, 24);
        EXPECT_EQ(InkBounds(canvas.dc, CRect(0, 0, 30, 30), CCanvas::kGrey), c.ink) << c.pen.GetWidth();
    }
}

// The start is drawn and the end is not, so direction matters: from 1 to 5 gives columns 1 to 4,
// but from 4 to 1 gives columns 4, 3 and 2. Equal points draw nothing. The 2-pixel pen from 1 to 4
// covers columns 0 to 4, end included.
TEST(LineTo, LeavesOutTheEndPixelOfCosmeticLines)
{
    struct Case {
        CPen pen;
        CPoint from;
        CPoint to;
        const char* picture;
    };
    const Case cases[] = {
        {CPen(PS_SOLID, 0, kBlack),
         {1, 1},
         {5, 1},
         "......\n"
         ".####.\n"
         "......\n"
         "......\n"
         "......"},
        {CPen(PS_SOLID, 0, kBlack),
         {4, 1},
         {1, 1},
         "......\n"
         "..###.\n"
         "......\n"
         "......\n"
         "......"},
        {CPen(PS_SOLID, 1, kBlack),
         {1, 0},
         {1, 4},
         ".#....\n"
         ".#....\n"
         ".#....\n"
         ".#....\n"
         "......"},
        {CPen(PS_SOLID, 0, kBlack),
         {1, 1},
         {4, 4},
         "......\n"
         ".#....\n"
         "..#...\n"
         "...#..\n"
         "......"},
        {CPen(PS_SOLID, 0, kBlack),
         {2, 2},
         {2, 2},
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......"},
        // A wide pen draws the whole line.
        {CPen(PS_SOLID, 2, kBlue),
         {1, 2},
         {4, 2},
         "......\n"
         "bbbbb.\n"
         "bbbbb.\n"
         "......\n"
         "......"},
        {NullPen(),
         {0, 0},
         {5, 4},
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......"},
    };
    for (const Case& c : cases) {
        CCanvas canvas(6, 5);
        canvas.dc.SelectObject(c.pen);
        canvas.dc.MoveTo(c.from);
        canvas.dc.LineTo(c.to);
        EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 6, 5), kLegend), c.picture) << c.from.x << "," << c.from.y;
        // The position moves to the end point even when its pixel is left out or the null pen
        // draws nothing, so the next LineTo carries on from there.
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), c.to);
    }

    // Far outside the pixels a line costs nothing and still lands where it should.
    CCanvas far(6, 3);
    // The span is 4000000000, more than a 32-bit int holds, so subtracting the two ends as int
    // would overflow.
    far.dc.MoveTo(-2000000000, 1);
    far.dc.LineTo(2000000000, 1);
    far.dc.MoveTo(3, -2000000000);
    far.dc.LineTo(3, 2000000000);
    EXPECT_EQ(Picture(far.dc, CRect(0, 0, 6, 3), kLegend), "...#..\n"
                                                           "######\n"
                                                           "...#..");

    // A polyline of LineTo calls meets without gaps: the timeline's arrow.
    CCanvas arrow(12, 9);
    arrow.dc.MoveTo(1, 4);
    // The shaft draws columns 1 to 9, so its last pixel is the tip at (9, 4). Both barbs end at
    // the tip and leave it out, stopping at (8, 3) and (8, 5); the shaft supplies the pixel where
    // they meet.
    arrow.dc.LineTo(10, 4);
    arrow.dc.MoveTo(6, 1);
    arrow.dc.LineTo(9, 4);
    arrow.dc.MoveTo(6, 7);
    arrow.dc.LineTo(9, 4);
    EXPECT_EQ(Picture(arrow.dc, CRect(0, 0, 12, 9), kLegend), "............\n"
                                                              "......#.....\n"
                                                              ".......#....\n"
                                                              "........#...\n"
                                                              ".#########..\n"
                                                              "........#...\n"
                                                              ".......#....\n"
                                                              "......#.....\n"
                                                              "............");
}

TEST(DottedPen, DrawsThreeOnThreeOffWithGapsInTheBackgroundWhenOpaque)
{
    const CPen dotted(PS_DOT, 0, kBlue);
    CCanvas opaque(14, 1);
    opaque.dc.SelectObject(dotted);
    // The background mode is still the default, OPAQUE, so the gaps take this colour: columns 0 to
    // 2 are blue, 3 to 5 red, and the last dash is cut short at column 13.
    opaque.dc.SetBkColor(kRed);
    opaque.dc.MoveTo(0, 0);
    opaque.dc.LineTo(14, 0);
    EXPECT_EQ(Picture(opaque.dc, CRect(0, 0, 14, 1), kLegend), "bbbrrrbbbrrrbb");

    CCanvas transparent(14, 1);
    transparent.dc.SelectObject(dotted);
    transparent.dc.SetBkMode(TRANSPARENT);
    transparent.dc.MoveTo(0, 0);
    transparent.dc.LineTo(14, 0);
    EXPECT_EQ(Picture(transparent.dc, CRect(0, 0, 14, 1), kLegend), "bbb...bbb...bb");

    // The pattern starts at the line's start, also outside the pixels.
    transparent.dc.FillRect(CRect(0, 0, 14, 1), CBrush(CCanvas::kGrey));
    // Column 0 is four steps into the six-step pattern, so two gap pixels remain and the next dash
    // covers columns 2 to 4. Without the repainting above, the earlier dashes would show through
    // the transparent gaps.
    transparent.dc.MoveTo(-4, 0);
    transparent.dc.LineTo(14, 0);
    EXPECT_EQ(Picture(transparent.dc, CRect(0, 0, 14, 1), kLegend), "..bbb...bbb...");

    // Around a rectangle the pattern runs on from side to side, clockwise
    // from the top left.
    struct Case {
        int mode;
        const char* picture;
    };
    // The outline has 16 pixels: steps 0 to 5 run along the top, 6 to 8 down the right, 9 to 13
    // back along the bottom, 14 and 15 up the left. Step 6 starts a dash at (5, 1); step 15, at
    // (0, 1), falls in a gap. Opaque gaps show as spaces because the default background colour is
    // white.
    const Case frames[] = {
        {OPAQUE, "bbb   \n"
                 " ....b\n"
                 "b....b\n"
                 "bb   b"},
        {TRANSPARENT, "bbb...\n"
                      ".....b\n"
                      "b....b\n"
                      "bb...b"},
    };
    for (const Case& c : frames) {
        CCanvas canvas(6, 4);
        canvas.dc.SelectObject(dotted);
        canvas.dc.SelectObject(Hollow());
        canvas.dc.SetBkMode(c.mode);
        canvas.dc.Rectangle(0, 0, 6, 4);
        EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 6, 4), kLegend), c.picture) << c.mode;
    }

    // Wider than one pixel the pen is solid.
    CCanvas wide(6, 2);
    wide.dc.SelectObject(CPen(PS_DOT, 2, kBlue));
    wide.dc.MoveTo(1, 1);
    wide.dc.LineTo(5, 1);
    EXPECT_EQ(Picture(wide.dc, CRect(0, 0, 6, 2), kLegend), "bbbbbb\nbbbbbb");
}

TEST(FillRect, FillsWithTheGivenBrushOnly)
{
    CCanvas canvas(6, 4);
    // Selected only to show that FillRect does not use it.
    canvas.dc.SelectObject(CBrush(kBlue));
    canvas.dc.FillRect(CRect(1, 1, 4, 3), CBrush(kRed));
    canvas.dc.FillRect(CRect(0, 0, 6, 4), Hollow());
    // The corners are the wrong way round. Rectangle accepts that, but FillRect treats the box as
    // empty; with the corners swapped, pixel (4, 2) would turn blue.
    canvas.dc.FillRect(CRect(5, 3, 4, 2), CBrush(kBlue));
    EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 6, 4), kLegend), "......\n"
                                                              ".rrr..\n"
                                                              ".rrr..\n"
                                                              "......");

    CBrush face;
    ASSERT_TRUE(face.CreateSysColorBrush(COLOR_BTNFACE));
    canvas.dc.FillRect(CRect(0, 0, 1, 1), face);
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), RGB(212, 208, 200));
}

TEST(DrawEdge, RaisedEdgeIsATwoPixelBevelInTheEdgeColours)
{
    // Black, because the usual canvas grey is also the shadow colour and the two could not be told
    // apart.
    CCanvas canvas(6, 5, kBlack);
    canvas.dc.DrawEdge(CRect(0, 0, 6, 5), EDGE_RAISED, BF_RECT);
    const std::map<COLORREF, char> legend = {
        {kBlack, '.'},
        {GetSysColor(COLOR_3DLIGHT), 'L'},
        {GetSysColor(COLOR_BTNHIGHLIGHT), 'H'},
        {GetSysColor(COLOR_BTNSHADOW), 'S'},
        {GetSysColor(COLOR_3DDKSHADOW), 'D'},
    };
    // The darker lines take the corners they share with the lighter ones: (5, 0) and (0, 4) are D,
    // (4, 1) and (1, 3) are S. BF_RECT asks for the four sides only, so the middle stays as it
    // was.
    EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 6, 5), legend), "LLLLLD\n"
                                                             "LHHHSD\n"
                                                             "LH..SD\n"
                                                             "LSSSSD\n"
                                                             "DDDDDD");
    // The legend looks its colours up, so the picture would still match if they changed; these
    // lines fix the values.
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(212, 208, 200));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(64, 64, 64));
}

TEST(Clipping, ClipRectangleAndViewportOriginApplyToEveryDrawing)
{
    CCanvas canvas(8, 4);
    canvas.dc.SetViewportOrg(2, 1);
    // The clip is relative to the origin in force when it is set, so it covers columns 2 to 4 and
    // rows 1 to 2 of the bitmap. GetClipBox answers in current coordinates, hence two different
    // boxes for the same pixels.
    canvas.dc.IntersectClipRect(0, 0, 3, 2);
    EXPECT_EQ(canvas.dc.GetClipBox(), CRect(0, 0, 3, 2));
    canvas.dc.FillRect(CRect(-5, -5, 10, 10), CBrush(kRed));
    canvas.dc.SetViewportOrg(0, 0);
    EXPECT_EQ(canvas.dc.GetClipBox(), CRect(2, 1, 5, 3)) << "the clip stays where it was set";
    canvas.dc.MoveTo(0, 2);
    canvas.dc.LineTo(8, 2);
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), CLR_INVALID) << "outside the clip";

    // The clip has to go before the picture is read: outside it GetPixel answers CLR_INVALID,
    // which Picture would show as '?'.
    canvas.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(Picture(canvas.dc, CRect(0, 0, 8, 4), kLegend), "........\n"
                                                              "..rrr...\n"
                                                              "..###...\n"
                                                              "........");
    EXPECT_EQ(canvas.dc.GetPixel(8, 0), CLR_INVALID) << "outside the pixels";
}
