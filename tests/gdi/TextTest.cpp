/*
 * Checks text measuring and drawing in the gdi classes, from the rounding of font heights and the
 * lookup of faces up to TextOut, ExtTextOut and DrawText. The drawing tests paint on a
 * CTextCanvas, with yellow cells and black glyphs on grey, and compare the bounds of what was
 * painted with a rectangle worked out from GetTextExtent and the text metrics. Expected numbers
 * such as a line height of 15 rest on the element font, 13 pixels to the em, so changing that font
 * or the 96 dots per inch shifts them in several tests.
 */
#include "Canvas.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DeviceCaps.h"
#include "gdi/DrawTextFlags.h"
#include "gdi/ExtTextOutFlags.h"
#include "gdi/FontConstants.h"
#include "gdi/MulDiv.h"
#include "gdi/TextAlignFlags.h"

#include <gtest/gtest.h>

namespace {

// A creation that fails is recorded by EXPECT_TRUE but does not stop the test, and the font is
// returned as it is. The height follows the Win32 rule: negative gives the em, positive the whole
// cell, zero a default size.
CFont MakeFont(const char* face, int height, int weight = FW_NORMAL,
               unsigned char pitchAndFamily = VARIABLE_PITCH | FF_ROMAN, bool underline = false)
{
    CFont font;
    EXPECT_TRUE(
        font.CreateFont(height, 0, 0, 0, weight, 0, underline, 0, 0, 0, 0, PROOF_QUALITY, pitchAndFamily, face));
    return font;
}

// The default font of the skin elements: 10-point Times New Roman at 96 dots per inch.
CFont ElementFont()
{
    // 10 * 96 / 72 is 13.33, rounded to 13; the minus sign asks for an em of 13 pixels rather than
    // a cell of 13.
    return MakeFont("Times New Roman", -MulDiv(10, 96, 72));
}

// A canvas with the element font selected, yellow cells behind black text.
struct CTextCanvas : CCanvas {
    CTextCanvas(int width, int height) : CCanvas(width, height)
    {
        // The font is a temporary that ends with this statement, while later calls go on measuring
        // and drawing with it, so the tests depend on the selection outliving the object.
        dc.SelectObject(ElementFont());
        dc.SetBkColor(kYellow);
    }
    CRect Everything() const { return CRect(0, 0, bitmap.GetSize().cx, bitmap.GetSize().cy); }
    // Grey is the ground colour, so yellow cell pixels count as ink too: in the opaque mode the
    // result is the whole cell, in the transparent mode just the glyphs.
    CRect Ink() const { return InkBounds(dc, Everything(), kGrey); }
};

} // namespace

TEST(MulDiv, RoundsHalvesAwayFromZeroAndAnswersMinusOneOnFailure)
{
    struct Case {
        int number, numerator, denominator, result;
    };
    // 960 / 72 = 13.33 goes down to 13, 768 / 72 = 10.67 up to 11, and 14 / -4 = -3.5 away from
    // zero to -4. A zero denominator and a result beyond 32 bits give -1. The case {-1, 1, 2}
    // yields -1 as a real quotient, so the value alone does not prove a failure.
    const Case cases[] = {
        {10, 96, 72, 13}, {8, 96, 72, 11},      {1, 1, 2, 1},  {-1, 1, 2, -1},
        {7, 2, -4, -4},   {2540, 96, 2540, 96}, {5, 1, 0, -1}, {0x7FFFFFFF, 2, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << "*" << c.numerator << "/" << c.denominator;
    }
    CDC dc;
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
}

TEST(Font, ResolvesFaceNamesThroughFontconfigToMetricCompatibleFaces)
{
    struct Case {
        const char* face;
        unsigned char family;
        const char* resolvedContains;
    };
    // The first two cases need the Liberation fonts installed. An unknown face falls back by its
    // family bits, FF_ROMAN to a serif face and FF_MODERN to a monospaced one. Just a part of the
    // name is checked, since the exact fallback depends on the machine.
    const Case cases[] = {
        {"Times New Roman", FF_ROMAN, "Liberation Serif"},
        {"Arial", FF_SWISS, "Liberation Sans"},
        {"No Such Face Qm", FF_ROMAN, "Serif"},
        {"No Such Face Qm", FF_MODERN, "Mono"},
        {"", FF_SWISS, "Sans"},
    };
    for (const Case& c : cases) {
        const CString resolved = MakeFont(c.face, -13, FW_NORMAL, VARIABLE_PITCH | c.family).GetResolvedFamily();
        EXPECT_NE(resolved.Find(c.resolvedContains), -1) << c.face << " gave " << resolved.GetString();
    }
    EXPECT_EQ(CFont().GetResolvedFamily(), "");
}

TEST(Font, HeightIsTheEmWhenNegativeTheCellWhenPositiveAndDefaultWhenZero)
{
    CDC dc;
    dc.SelectObject(ElementFont());
    TEXTMETRIC metrics;
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    // Times New Roman (and Liberation Serif, which has its metrics) at 13 pixels to the em.
    EXPECT_EQ(metrics.tmAscent, 12);
    EXPECT_EQ(metrics.tmDescent, 3);
    // The cell is ascent plus descent, 12 + 3 = 15, and the internal leading is what the cell has
    // beyond the em, 15 - 13 = 2.
    EXPECT_EQ(metrics.tmHeight, 15);
    EXPECT_EQ(metrics.tmInternalLeading, 2);
    EXPECT_EQ(dc.GetTextExtent("Any text").cy, 15);

    for (int cell : {12, 15, 20, 33}) {
        // With a positive height the em has to be picked so that ascent plus descent come out at
        // exactly this many pixels.
        dc.SelectObject(MakeFont("Times New Roman", cell));
        EXPECT_EQ(dc.GetTextExtent("x").cy, cell) << cell;
    }
    dc.SelectObject(MakeFont("Times New Roman", 0));
    EXPECT_EQ(dc.GetTextExtent("x").cy, 16);

    CFont point;
    // The size is in tenths of a point: 80 is 8 points, and 8 * 96 / 72 = 10.67 is stored as -11,
    // again an em height.
    ASSERT_TRUE(point.CreatePointFont(80, "Verdana"));
    LOGFONT description;
    ASSERT_TRUE(point.GetLogFont(&description));
    EXPECT_EQ(description.lfHeight, -11);
    EXPECT_EQ(description.lfFaceName, "Verdana");

    // Bold is wider; the weight is kept.
    dc.SelectObject(MakeFont("Times New Roman", -13, FW_BOLD));
    // Kept in a variable because an extent belongs to the font selected at that moment; the
    // regular width is measured after switching back.
    const int bold = dc.GetTextExtent("Heavy words").cx;
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    dc.SelectObject(ElementFont());
    EXPECT_GT(bold, dc.GetTextExtent("Heavy words").cx);
}

TEST(Font, UnderlineIsASolidLineUnderTheWholeText)
{
    CTextCanvas plain(120, 30);
    plain.dc.SetBkMode(TRANSPARENT);
    plain.dc.TextOut(5, 5, "under");
    CTextCanvas underlined(120, 30);
    underlined.dc.SelectObject(MakeFont("Times New Roman", -13, FW_NORMAL, VARIABLE_PITCH | FF_ROMAN, true));
    underlined.dc.SetBkMode(TRANSPARENT);
    underlined.dc.TextOut(5, 5, "under");
    const int width = underlined.dc.GetTextExtent("under").cx;
    int fullRows = 0;
    for (int y = 5; y < 5 + underlined.dc.GetTextExtent("under").cy; ++y) {
        // A row belongs to the underline when it is black across the whole text width here but not
        // in the same text without underline. The second condition rules out a row that glyph
        // strokes fill by themselves.
        if (CountColor(underlined.dc, CRect(5, y, 5 + width, y + 1), kBlack) == width &&
            CountColor(plain.dc, CRect(5, y, 5 + width, y + 1), kBlack) < width) {
            ++fullRows;
        }
    }
    EXPECT_GE(fullRows, 1);
}

TEST(TextOut, PutsTheCellByTheAlignmentOnTheReferencePoint)
{
    struct Case {
        unsigned align;
        const char* name;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, "left"},          {TA_CENTER | TA_TOP, "centre"},  {TA_RIGHT | TA_TOP, "right"},
        {TA_LEFT | TA_BASELINE, "baseline"}, {TA_LEFT | TA_BOTTOM, "bottom"},
    };
    for (const Case& c : cases) {
        CTextCanvas canvas(200, 60);
        canvas.dc.SetTextAlign(c.align);
        EXPECT_TRUE(canvas.dc.TextOut(100, 30, "Reference"));
        const CSize extent = canvas.dc.GetTextExtent("Reference");
        TEXTMETRIC metrics;
        canvas.dc.GetTextMetrics(&metrics);
        int left = 100;
        // As in Win32, TA_CENTER (6) contains the bit of TA_RIGHT (2), so the full mask must be
        // compared first; a plain bit test for TA_RIGHT would also catch centred text.
        if ((c.align & TA_CENTER) == TA_CENTER) {
            left -= extent.cx / 2;
        } else if (c.align & TA_RIGHT) {
            left -= extent.cx;
        }
        int top = 30;
        // TA_BASELINE (24) contains TA_BOTTOM (8) in the same way. From y = 30 the baseline case
        // puts the cell's top at 30 - 12 = 18, the bottom case at 30 - 15 = 15.
        if ((c.align & TA_BASELINE) == TA_BASELINE) {
            top -= metrics.tmAscent;
        } else if (c.align & TA_BOTTOM) {
            top -= extent.cy;
        }
        // In the opaque mode the cell is filled, so what was drawn is exactly the cell.
        EXPECT_EQ(canvas.Ink(), CRect(CPoint(left, top), extent)) << c.name;
        // More than 20 pixels of the cell must have lost the pure yellow, otherwise a cell filled
        // without any text would pass.
        EXPECT_LT(CountColor(canvas.dc, canvas.Everything(), kYellow), extent.cx * extent.cy - 20)
            << "glyphs on the cell";
    }

    CTextCanvas transparent(200, 60);
    transparent.dc.SetBkMode(TRANSPARENT);
    transparent.dc.TextOut(10, 10, "Reference");
    const CRect ink = transparent.Ink();
    EXPECT_EQ(CountColor(transparent.dc, transparent.Everything(), kYellow), 0);
    CRect cell(CPoint(10, 10), transparent.dc.GetTextExtent("Reference"));
    CRect inside;
    // Intersecting the ink with the cell gives the ink back unchanged just when no part of it lies
    // outside.
    inside.IntersectRect(ink, cell);
    EXPECT_EQ(inside, ink) << "the glyphs lie inside their cell";
    EXPECT_LE(ink.left, 11);
}

TEST(ExtTextOut, ClipsToItsRectangleAndTakesAmpersandsAsTheyAre)
{
    const CRect box(20, 12, 60, 20);
    CTextCanvas clipped(120, 40);
    clipped.dc.SetBkMode(TRANSPARENT);
    // The text cell covers rows 8 to 23 and the box rows 12 to 20, so the text is cut above, below
    // and at the right edge.
    clipped.dc.ExtTextOut(22, 8, ETO_CLIPPED, &box, "Long text that is taller than its box");
    const CRect ink = clipped.Ink();
    // An empty ink rectangle would pass the containment check below without proving anything.
    ASSERT_FALSE(ink.IsRectEmpty());
    CRect inside;
    inside.IntersectRect(ink, box);
    EXPECT_EQ(inside, ink);

    CTextCanvas unclipped(120, 40);
    unclipped.dc.SetBkMode(TRANSPARENT);
    // Without ETO_CLIPPED the same rectangle does not limit the text, which runs on past column
    // 60.
    unclipped.dc.ExtTextOut(22, 8, 0, &box, "Long text that is taller than its box");
    EXPECT_GT(unclipped.Ink().right, box.right);

    CTextCanvas opaque(120, 40);
    opaque.dc.SetBkMode(TRANSPARENT);
    // ETO_OPAQUE fills the rectangle with the background colour even in the transparent mode: 40
    // by 8 gives 320 yellow pixels.
    opaque.dc.ExtTextOut(0, 0, ETO_OPAQUE, &box, "");
    EXPECT_EQ(opaque.Ink(), box);
    EXPECT_EQ(CountColor(opaque.dc, box, kYellow), box.Width() * box.Height());

    CTextCanvas ampersand(120, 40);
    ampersand.dc.ExtTextOut(0, 0, 0, nullptr, "&File");
    // The cell is opaque, so its width shows that the ampersand was given room like any other
    // character.
    EXPECT_EQ(ampersand.Ink().Width(), ampersand.dc.GetTextExtent("&File").cx);
}

TEST(DrawText, FormatZeroProcessesPrefixesBreaksLinesAndClips)
{
    // "&F" shows F underlined: the only pixels that differ from plain "File"
    // lie under the F, in the text colour.
    CTextCanvas prefixed(100, 30);
    CRect area(0, 0, 100, 30);
    EXPECT_EQ(prefixed.dc.DrawText("&File", &area, 0), 15);
    CTextCanvas plain(100, 30);
    plain.dc.DrawText("File", &area, DT_NOPREFIX);
    const int fWidth = plain.dc.GetTextExtent("F").cx;
    CRect changed;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (prefixed.dc.GetPixel(x, y) != plain.dc.GetPixel(x, y)) {
                EXPECT_EQ(prefixed.dc.GetPixel(x, y), kBlack);
                // UnionRect ignores an empty rectangle, so the first differing pixel sets the
                // bounds and later ones widen them.
                changed.UnionRect(changed, CRect(x, y, x + 1, y + 1));
            }
        }
    }
    EXPECT_EQ(changed.left, 0);
    EXPECT_EQ(changed.right, fWidth);
    EXPECT_EQ(changed.Height(), 1);

    struct Same {
        const char* text;
        unsigned format;
        const char* shown;
        unsigned shownFormat;
    };
    // A doubled ampersand shows one, a trailing one shows none. DT_SINGLELINE drops the line
    // break, and without it a CR LF pair counts as one break and a lone CR as a break too.
    const Same same[] = {
        {"A&&B", 0, "A&B", DT_NOPREFIX},
        {"trailing&", 0, "trailing", 0},
        {"one\ntwo", DT_SINGLELINE, "onetwo", DT_SINGLELINE},
        {"one\r\ntwo", 0, "one\ntwo", 0},
        {"one\rtwo", 0, "one\ntwo", 0},
    };
    for (const Same& c : same) {
        CTextCanvas drawn(100, 50);
        CTextCanvas expected(100, 50);
        CRect rect(0, 0, 100, 50);
        const int height = drawn.dc.DrawText(c.text, &rect, c.format);
        EXPECT_EQ(height, expected.dc.DrawText(c.shown, &rect, c.shownFormat)) << c.text;
        EXPECT_EQ(Picture(drawn.dc, rect, {{kYellow, 'y'}, {CCanvas::kGrey, '.'}}),
                  Picture(expected.dc, rect, {{kYellow, 'y'}, {CCanvas::kGrey, '.'}}))
            << c.text;
    }

    // Three lines into a box a line and a half high: clipped unless DT_NOCLIP.
    for (unsigned format : {0u, unsigned(DT_NOCLIP)}) {
        CTextCanvas canvas(100, 60);
        CRect box(5, 5, 95, 5 + 15 + 7);
        // The returned height is that of the three lines, 3 * 15 = 45, whether or not the drawing
        // was cut at the box's bottom, 27.
        EXPECT_EQ(canvas.dc.DrawText("one\ntwo\nthree", &box, format), 45);
        if (format == DT_NOCLIP) {
            EXPECT_EQ(canvas.Ink().bottom, 5 + 45);
        } else {
            EXPECT_EQ(canvas.Ink().bottom, box.bottom);
        }
    }

    CTextCanvas empty(40, 20);
    CRect rect(0, 0, 40, 20);
    EXPECT_EQ(empty.dc.DrawText("", &rect, 0), 0);
    EXPECT_TRUE(empty.Ink().IsRectEmpty());
    EXPECT_EQ(empty.dc.DrawText("x", nullptr, 0), 0);
}

TEST(DrawText, PlacesLinesByTheAlignmentFlags)
{
    const CRect box(10, 10, 110, 50);
    struct Case {
        unsigned format;
        const char* name;
        int expectedReturn;
    };
    // The return value runs from the top of the box to the bottom of the text. In the box 40 high,
    // centring starts the line at (40 - 15) / 2 = 12 and returns 27; bottom alignment starts it at
    // 25 and returns 40.
    const Case cases[] = {
        {DT_LEFT, "left", 15},
        {DT_CENTER, "centre", 15},
        {DT_RIGHT, "right", 15},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, "centred both ways", 12 + 15},
        {DT_SINGLELINE | DT_BOTTOM, "bottom", 40},
        {DT_VCENTER, "vertical centring needs a single line", 15},
    };
    for (const Case& c : cases) {
        CTextCanvas canvas(120, 60);
        canvas.dc.SetTextAlign(TA_RIGHT | TA_BASELINE); // DrawText ignores the context's alignment
        // DrawText takes a pointer it may write through, so it gets a copy; without DT_CALCRECT
        // the copy must come back unchanged.
        CRect rect = box;
        EXPECT_EQ(canvas.dc.DrawText("Placed", &rect, c.format), c.expectedReturn) << c.name;
        const CSize extent = canvas.dc.GetTextExtent("Placed");
        int left = box.left;
        if (c.format & DT_CENTER) {
            left += (box.Width() - extent.cx) / 2;
        } else if (c.format & DT_RIGHT) {
            left = box.right - extent.cx;
        }
        int top = box.top;
        if ((c.format & DT_SINGLELINE) && (c.format & DT_VCENTER)) {
            top += (box.Height() - extent.cy) / 2;
        } else if ((c.format & DT_SINGLELINE) && (c.format & DT_BOTTOM)) {
            top = box.bottom - extent.cy;
        }
        EXPECT_EQ(canvas.Ink(), CRect(CPoint(left, top), extent)) << c.name;
        EXPECT_EQ(rect, box);
    }

    CTextCanvas measured(120, 60);
    CRect rect(10, 10, 11, 11);
    // Measuring keeps the left and top edges, moves the right edge to the widest line and the
    // bottom to 10 + 2 * 15 = 40, even from a box of one pixel.
    EXPECT_EQ(measured.dc.DrawText("wide line\nx", &rect, DT_CALCRECT), 30);
    EXPECT_EQ(rect, CRect(10, 10, 10 + measured.dc.GetTextExtent("wide line").cx, 40));
    EXPECT_TRUE(measured.Ink().IsRectEmpty()) << "DT_CALCRECT draws nothing";
}
