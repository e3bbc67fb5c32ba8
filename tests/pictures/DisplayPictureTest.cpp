/*
 * Checks how a display picture turns a name, a file or a colour into pixels on a surface, and how
 * the preview pane places such a picture. The fixture installs a small resource library and a
 * scripted message box presenter, and its teardown demands that no box was shown. Most tests load
 * a picture, draw it on an in-memory surface of one colour and read single pixels back, so an
 * unchanged ground colour shows that nothing was painted there. The fitting rule of the preview is
 * checked apart, on sizes alone.
 */
#include "PictureFixtures.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "gdi/DC.h"
#include "gdi/SystemColors.h"
#include "pictures/DisplayPicture.h"
#include "pictures/PicturePreview.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

using namespace picture_fixtures;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255), kYellow = RGB(255, 255, 0);
constexpr int kCompassId = 385;

// A surface of one colour to draw on.
struct Surface {
    Surface(int width, int height, COLORREF ground) : dib(MakeDib(width, height, [=](int, int) { return ground; })) {}
    // Must stay declared before dc: members are initialised in declaration order, and dc is built
    // on this buffer.
    CDibBuffer dib;
    CDC dc{dib};
};

class DisplayPictureTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // Id 385 resolves to the bytes of transparent.gif, which is why the built-in picture
        // measures 4 x 2 below. String 62699 holds the same text that the tests pass as the
        // default name.
        SetResourceModule(CResourceLibrary::FromFiles({{"resources.xml", "<resources>"
                                                                         "<string id=\"62699\">(Default)</string>"
                                                                         "<string id=\"62808\">Memory caption</string>"
                                                                         "<string id=\"62809\">Memory text</string>"
                                                                         "<gif id=\"385\" file=\"compass.gif\"/>"
                                                                         "</resources>"},
                                                       {"compass.gif", ReadWholeFile(DataPath("transparent.gif"))}},
                                                      "Test"));
    }
    void TearDown() override
    {
        SetResourceModule(nullptr);
        // Every failure here is silent.
        EXPECT_TRUE(m_presenter.Boxes().empty());
        TempFolderTest::TearDown();
    }

    // 2 x 2: red, green over blue, white.
    CString Quad() const
    {
        // Indexed row first, with y counted from the top, so {kBlue, kWhite} is the lower row.
        const COLORREF colours[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        return WriteBmp("quad.bmp", MakeDib(2, 2, [&](int x, int y) { return colours[y][x]; }));
    }

    // Declared before m_scope, which is constructed from it. Destruction runs in reverse, so the
    // scope ends while the presenter still exists.
    CScriptedMessageBoxPresenter m_presenter;
    CScopedMessageBoxPresenter m_scope{m_presenter};
};

} // namespace

TEST_F(DisplayPictureTest, TheDefaultTextGivesAColourFill)
{
    CDisplayPicture picture;
    EXPECT_TRUE(picture.LoadOrFill("(Default)", kYellow));
    EXPECT_TRUE(picture.IsLoaded());
    EXPECT_TRUE(picture.IsColourMode());
    // A colour fill counts as loaded but has no pixels of its own, so its width stays 0.
    EXPECT_EQ(picture.GetWidth(), 0);

    Surface surface(10, 10, kWhite);
    picture.Draw(surface.dc, CRect(2, 2, 6, 6));
    // Right and bottom edges are exclusive: the rectangle (2, 2, 6, 6) fills 2 to 5 both ways, so
    // (5, 5) is yellow and (6, 6) keeps the ground.
    EXPECT_EQ(surface.dc.GetPixel(2, 2), kYellow);
    EXPECT_EQ(surface.dc.GetPixel(5, 5), kYellow);
    EXPECT_EQ(surface.dc.GetPixel(6, 6), kWhite);
    picture.DrawPart(surface.dc, CRect(7, 7, 9, 9), CPoint(1, 1));
    // The last pixel of the rectangle is filled too: in colour mode the source offset (1, 1) cuts
    // nothing off.
    EXPECT_EQ(surface.dc.GetPixel(8, 8), kYellow);

    // A file name afterwards leaves colour mode.
    EXPECT_TRUE(picture.LoadOrFill(Quad(), kYellow));
    EXPECT_FALSE(picture.IsColourMode());
    EXPECT_EQ(picture.GetWidth(), 2);
    picture.Draw(surface.dc, CRect(2, 2, 6, 6));
    EXPECT_EQ(surface.dc.GetPixel(2, 2), kRed);
}

TEST_F(DisplayPictureTest, LoadByNameFallsBackToTheBuiltInPicture)
{
    CDisplayPicture picture;
    // The id counts only with the default text. Here resource 385 gives 4 x 2, while the file name
    // below gives the 2 x 2 file although the same id is passed.
    EXPECT_TRUE(picture.LoadByName("(Default)", kCompassId));
    EXPECT_EQ(picture.GetWidth(), 4);
    EXPECT_EQ(picture.GetHeight(), 2);
    EXPECT_TRUE(picture.LoadByName(Quad(), kCompassId));
    EXPECT_EQ(picture.GetWidth(), 2);
    // The library has no picture 999, so the load fails, and the 2 x 2 picture held until now is
    // dropped with it.
    EXPECT_FALSE(picture.LoadByName("(Default)", 999));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(DisplayPictureTest, FailedLoadsLeaveNothingAndSayNothing)
{
    std::filesystem::create_directory(m_folder / "folder.bmp");
    const CString paths[] = {TempPath("missing.bmp"), TempPath("folder.bmp"), WriteFile("empty.bmp", ""),
                             WriteFile("garbage.gif", "GIF89a and nothing else")};
    for (const CString& path : paths) {
        CDisplayPicture picture;
        // Starting from a loaded fill makes the check below meaningful: IsLoaded must turn false,
        // so a failed load discards the earlier state.
        ASSERT_TRUE(picture.LoadOrFill("(Default)", kRed));
        EXPECT_FALSE(picture.LoadOrFill(path, kRed)) << path;
        EXPECT_FALSE(picture.IsLoaded()) << path;
        EXPECT_EQ(picture.GetWidth(), 0);
    }
    CDisplayPicture picture;
    // The id exists, but as a gif, so asking for it under the type "bitmap" finds nothing.
    EXPECT_FALSE(picture.LoadFromResource(kCompassId, "bitmap"));

    // Drawing nothing leaves the surface alone.
    Surface surface(4, 4, kWhite);
    picture.Draw(surface.dc, CRect(0, 0, 4, 4));
    EXPECT_EQ(surface.dc.GetPixel(1, 1), kWhite);
}

TEST_F(DisplayPictureTest, DrawStretchesAndDrawPartCopiesFromAnOffset)
{
    CDisplayPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(Quad()));
    Surface surface(40, 40, kYellow);
    // Each source pixel becomes a 10 x 10 block, with the seams at 20. The samples at 12 and 27
    // sit near the outer corners, away from seams where neighbours could blend.
    picture.Draw(surface.dc, CRect(10, 10, 30, 30));
    EXPECT_EQ(surface.dc.GetPixel(12, 12), kRed);
    EXPECT_EQ(surface.dc.GetPixel(27, 12), kGreen);
    EXPECT_EQ(surface.dc.GetPixel(12, 27), kBlue);
    EXPECT_EQ(surface.dc.GetPixel(27, 27), kWhite);
    EXPECT_EQ(surface.dc.GetPixel(9, 9), kYellow);
    EXPECT_EQ(surface.dc.GetPixel(30, 30), kYellow);

    // The part from (1, 0): green over white, unscaled; the rest of the
    // destination lies beyond the picture and stays.
    picture.DrawPart(surface.dc, CRect(0, 0, 3, 2), CPoint(1, 0));
    EXPECT_EQ(surface.dc.GetPixel(0, 0), kGreen);
    EXPECT_EQ(surface.dc.GetPixel(0, 1), kWhite);
    // Destination column 1 maps to source column 1 + 1 = 2, one past the last column of a picture
    // 2 wide.
    EXPECT_EQ(surface.dc.GetPixel(1, 0), kYellow);
}

TEST_F(DisplayPictureTest, TransparentPixelsShowWhatLiesBeneath)
{
    CDisplayPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(DataPath("transparent.gif").c_str()));
    // Top row red, red, clear, clear; bottom row blue, clear, clear, blue.
    Surface unscaled(6, 4, kYellow);
    // The rectangle is exactly 4 x 2, so nothing is scaled and source pixel (x, y) lands on (1 +
    // x, 1 + y).
    picture.Draw(unscaled.dc, CRect(1, 1, 5, 3));
    const COLORREF expected[2][4] = {{kRed, kRed, kYellow, kYellow}, {kBlue, kYellow, kYellow, kBlue}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(unscaled.dc.GetPixel(1 + x, 1 + y), expected[y][x]) << x << ", " << y;
        }
    }

    // Stretched eightfold and cut by a clip box: the colour under the
    // transparent index (green) shows nowhere, not even at the edges.
    Surface stretched(40, 20, kYellow);
    // The picture will reach to column 35, so the clip box cuts off its columns 30 to 35.
    stretched.dc.IntersectClipRect(0, 0, 30, 20);
    picture.Draw(stretched.dc, CRect(4, 2, 36, 18));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Red, blue and yellow mix with green no higher than red.
            const COLORREF c = PixelOf(stretched.dib, x, y);
            ASSERT_LE(GetGValue(c), GetRValue(c)) << x << ", " << y;
        }
    }
    // Source column n covers x from 4 + 8n to 11 + 8n, and the lower row starts at y = 10. So x =
    // 28 is in column 3, clear in the top row, and (5, 15) is in the blue lower left pixel.
    EXPECT_EQ(stretched.dc.GetPixel(8, 5), kRed);
    EXPECT_EQ(stretched.dc.GetPixel(28, 5), kYellow);
    EXPECT_EQ(stretched.dc.GetPixel(5, 15), kBlue);
    // Read from the buffer, not through the DC whose clip box excludes x = 34. Unclipped, this
    // spot would be blue, from column 3 of the lower row.
    EXPECT_EQ(PixelOf(stretched.dib, 34, 15), kYellow); // clipped away

    Surface part(4, 4, kWhite);
    // From column 1 on, the rows read red, clear, clear and clear, clear, blue, so the white
    // ground shows at (1, 0).
    picture.DrawPart(part.dc, CRect(0, 0, 3, 2), CPoint(1, 0));
    EXPECT_EQ(part.dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(part.dc.GetPixel(1, 0), kWhite);
    EXPECT_EQ(part.dc.GetPixel(2, 1), kBlue);
}

TEST(PicturePreviewTest, FitsWithoutEnlargingAndCentres)
{
    // A picture is only ever shrunk, by the side that fits worse: 400 x 300 halves to 200 x 150,
    // and the 50 spare rows split into 25 above and below. 100 x 50 keeps its size. Odd remainders
    // round down: 289 x 100 becomes 200 x 69, whose top is (200 - 69) / 2 = 65. A zero side in
    // pane or picture gives an empty rectangle.
    struct Case {
        CSize pane, picture;
        CRect expected;
    } cases[] = {
        {{200, 200}, {400, 300}, {0, 25, 200, 175}},
        {{200, 200}, {100, 50}, {50, 75, 150, 125}},
        {{200, 200}, {300, 600}, {50, 0, 150, 200}},
        {{200, 200}, {200, 200}, {0, 0, 200, 200}},
        {{100, 100}, {300, 299}, {0, 0, 100, 99}},   // 99.67 truncated; the fitting side exact
        {{200, 200}, {289, 100}, {0, 65, 200, 134}}, // 200 / 289 * 289 is 199.99... in floating point
        {{200, 200}, {0, 0}, {}},
        {{0, 200}, {40, 30}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPreviewRect(c.pane, c.picture), c.expected) << c.picture.cx << " x " << c.picture.cy;
    }
}

TEST_F(DisplayPictureTest, ThePreviewShowsTheFittedPictureUnlessHidden)
{
    CDisplayPicture picture;
    ASSERT_TRUE(
        picture.LoadFromFile(WriteBmp("wide.bmp", MakeDib(400, 300, [](int x, int) { return Halves(x, 400); }))));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    Surface shown(200, 200, kWhite);
    // The 400 x 300 picture fits into rows 25 to 174, so y = 10 and y = 180 must show the button
    // face painted over the white ground.
    PaintPicturePreview(shown.dc, CSize(200, 200), picture, false);
    EXPECT_EQ(shown.dc.GetPixel(100, 10), face);
    EXPECT_EQ(shown.dc.GetPixel(50, 30), kRed);
    EXPECT_EQ(shown.dc.GetPixel(150, 170), kBlue);
    EXPECT_EQ(shown.dc.GetPixel(100, 180), face);

    Surface hidden(200, 200, kWhite);
    // Hidden still paints the pane: the face colour appears even at (50, 100) and (150, 100),
    // where the picture would be red and blue.
    PaintPicturePreview(hidden.dc, CSize(200, 200), picture, true);
    for (const CPoint p : {CPoint(0, 0), CPoint(50, 100), CPoint(150, 100), CPoint(199, 199)}) {
        EXPECT_EQ(hidden.dc.GetPixel(p.x, p.y), face);
    }
}
