// Drawing geometry of the kinds, checked on pixels (text is only checked to be
// inside its element).

#include "ElementTestSupport.h"

#include "gdi/SystemColors.h"
#include "pictures/DisplayPicture.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/SkinStringIds.h"
#include "skin/StatusbarElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"

#include <gtest/gtest.h>

namespace {

// A COLORREF holds blue, green and red from high to low byte, so 0x0000FF is red and not blue.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;

class DrawingTest : public CSkinElementTest {
protected:
    CScratchFiles files;
};

// True when no pixel outside the rectangle differs from white.
bool UntouchedOutside(const CTestImage& image, const CRect& rect, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // PtInRect leaves out the right and bottom edges, so with a right edge of 70 the pixel
            // at x = 70 already counts as outside. The check relies on the image being white
            // before drawing.
            if (!rect.PtInRect(CPoint(x, y)) && image.At(x, y) != kWhite) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST_F(DrawingTest, TheBuiltInPicturesOfTheLibraryDecode)
{
    struct Case {
        int id;
        int width;
        int height;
    };
    for (Case c : {Case{IDG_COMBO_BUTTON, 16, 16}, Case{IDG_SAMPLE_THUMBNAIL, 80, 50}, Case{IDG_ARROW_UP, 16, 16},
                   Case{IDG_ARROW_LEFT, 16, 16}, Case{IDG_ARROW_RIGHT, 16, 16}, Case{IDG_ARROW_DOWN, 16, 16}}) {
        CDisplayPicture picture;
        EXPECT_TRUE(picture.LoadFromResource(c.id, CDisplayPicture::kBuiltInKind)) << c.id;
        EXPECT_EQ(picture.GetWidth(), c.width) << c.id;
        EXPECT_EQ(picture.GetHeight(), c.height) << c.id;
    }
    // The pixels decode as drawn: an arrow button's light and dark bevel.
    CDisplayPicture arrow;
    arrow.LoadFromResource(IDG_ARROW_DOWN, CDisplayPicture::kBuiltInKind);
    CTestImage image(16, 16);
    // Drawn at its natural 16 x 16, so each pixel tested is one of the picture's own and not a
    // scaled mix.
    arrow.Draw(image.dc, CRect(0, 0, 16, 16));
    EXPECT_EQ(image.At(0, 0), kWhite);
    EXPECT_EQ(image.At(15, 15), RGB(64, 64, 64));
    EXPECT_EQ(image.At(3, 8), RGB(212, 208, 200));
}

TEST_F(DrawingTest, AViewerIsAFramedBoxOrItsMaskAtNaturalSize)
{
    CViewerElement viewer;
    viewer.SetBounds(10, 10, 60, 40);
    viewer.SetBackColor(kGreen);
    CTestImage plain(100, 80);
    viewer.Draw(plain.dc);
    EXPECT_EQ(plain.At(10, 10), 0x000000u);
    // The last pixel inside the bounds: 10 + 60 - 1 and 10 + 40 - 1.
    EXPECT_EQ(plain.At(69, 49), 0x000000u);
    EXPECT_EQ(plain.At(12, 12), kGreen);
    EXPECT_TRUE(UntouchedOutside(plain, CRect(10, 10, 70, 50), 100, 80));

    viewer.SetMaskImage(files.Picture("mask.png", 20, 10, kRed));
    // Setting the name is followed by a reload, so that the mask is in memory before Draw.
    viewer.ReloadResources();
    CTestImage masked(100, 80);
    viewer.Draw(masked.dc);
    EXPECT_EQ(masked.At(10, 10), kRed);
    EXPECT_EQ(masked.At(29, 19), kRed);
    // The 20 x 10 mask starts at 10, 10 and ends at 29, 19, so this is the first pixel beyond it
    // and shows the back colour. The far corner is green too, as there is no black frame once a
    // mask is drawn.
    EXPECT_EQ(masked.At(30, 19), kGreen);
    EXPECT_EQ(masked.At(69, 49), kGreen);
}

TEST_F(DrawingTest, AMapIsFramedInItsBorderColourAndFilledInItsBackColour)
{
    CMapElement map;
    map.SetBounds(5, 5, 50, 30);
    map.SetBorderColor(kRed);
    map.SetBackColor(kGreen);
    CTestImage image(70, 50);
    map.Draw(image.dc);
    EXPECT_EQ(image.At(5, 5), kRed);
    EXPECT_EQ(image.At(54, 34), kRed);
    EXPECT_EQ(image.At(7, 7), kGreen);
    EXPECT_TRUE(UntouchedOutside(image, CRect(5, 5, 55, 35), 70, 50));
}

TEST_F(DrawingTest, ATextAreaHasAFrameAndNoFill)
{
    CStatusbarElement status;
    status.SetBounds(0, 0, 100, 20);
    status.SetTextColor(kRed);
    CTestImage image(120, 30);
    status.Draw(image.dc);
    EXPECT_EQ(image.At(0, 0), 0x000000u);
    EXPECT_EQ(image.At(99, 19), 0x000000u);
    // Just inside the right frame line; white here means that the area was not filled.
    EXPECT_EQ(image.At(98, 10), kWhite);
    EXPECT_TRUE(UntouchedOutside(image, CRect(0, 0, 100, 20), 120, 30));
}

TEST_F(DrawingTest, TheListBoxScrollBarTakesTheSkinWindowsColourAndStaysInside)
{
    CCanvasRig<CWindowElement> window(400, 300);
    window.element.AssignNumber();
    window.element.SetVScrollBackColor(kGreen);

    CListboxElement wide;
    // The list box has no track colour of its own set here; the green can come only through this
    // link to the window.
    wide.SetSkinWindow(&window.element);
    wide.SetBounds(10, 10, 80, 60);
    CTestImage image(120, 100);
    wide.Draw(image.dc);
    EXPECT_EQ(image.At(76, 50), kGreen); // the track, at x + w - 16 and beyond
    EXPECT_NE(image.At(70, 50), kGreen);
    EXPECT_TRUE(UntouchedOutside(image, CRect(10, 10, 90, 70), 120, 100));

    CListboxElement narrow;
    narrow.SetSkinWindow(&window.element);
    // Narrower than the 16 pixels of the bar: 10 + 10 - 16 would start the track at 4, left of the
    // element, so it has to start at the element's left edge.
    narrow.SetBounds(10, 10, 10, 60);
    CTestImage small(40, 100);
    narrow.Draw(small.dc);
    EXPECT_EQ(small.At(11, 50), kGreen); // from its own left edge
    // The arrows and the thumb stay inside; the track's 2-pixel pen may stand
    // one pixel beyond its left edge.
    EXPECT_TRUE(UntouchedOutside(small, CRect(9, 10, 20, 70), 40, 100));
}

TEST_F(DrawingTest, TheComboBoxDropButtonStandsAtTheRightOrFromTheLeftWhenNarrow)
{
    CComboboxElement wide;
    wide.AssignNumber();
    wide.SetBounds(0, 0, 100, 20);
    wide.SetBackColor(kGreen);
    CTestImage image(110, 30);
    wide.Draw(image.dc);
    EXPECT_EQ(image.At(80, 1), kGreen); // x + w - 21 to x + w - 1, filled before the picture
    EXPECT_EQ(image.At(98, 18), kGreen);
    // The button box starts at 100 - 21 = 79, so 78 is the last column before it.
    EXPECT_NE(image.At(78, 10), kGreen);

    CComboboxElement narrow;
    // At this width the usual start, 15 - 21, would be negative.
    narrow.SetBounds(0, 0, 15, 20);
    narrow.SetBackColor(kGreen);
    CTestImage small(30, 30);
    narrow.Draw(small.dc);
    EXPECT_EQ(small.At(5, 0), 0x000000u); // the frame
    EXPECT_EQ(small.At(1, 5), kGreen);    // the button box from the left edge
    EXPECT_EQ(small.At(13, 18), kGreen);
    EXPECT_TRUE(UntouchedOutside(small, CRect(0, 0, 15, 20), 30, 30));
}

TEST_F(DrawingTest, TheAgentPictureIsFittedIntoItsHalfWithoutEnlarging)
{
    // The width limits the scale: 80 / 400 makes 80 x 60, and the 20 spare rows are split into 10
    // above and 10 below.
    EXPECT_EQ(CAgentInfoElement::FitPicture(400, 300, CRect(0, 0, 80, 80)), CRect(0, 10, 80, 70));
    // Smaller than the box, so it keeps 40 x 20 and is only centred.
    EXPECT_EQ(CAgentInfoElement::FitPicture(40, 20, CRect(0, 0, 80, 80)), CRect(20, 30, 60, 50));
    // Here the height limits: 40 / 200 makes 10 x 40, centred at 10 + (100 - 10) / 2 = 55.
    EXPECT_EQ(CAgentInfoElement::FitPicture(50, 200, CRect(10, 20, 110, 60)), CRect(55, 20, 65, 60));

    CAgentInfoElement agent;
    agent.SetBounds(0, 0, 160, 80);
    agent.SetAgentImage(files.Picture("agent.png", 400, 300, kRed));
    agent.ReloadResources();
    CTestImage image(200, 100);
    agent.Draw(image.dc);
    // The picture's half is 80 x 80, so the fitted picture covers rows 10 to 69; rows 5 and 75
    // stay white.
    EXPECT_EQ(image.At(40, 40), kRed);
    EXPECT_EQ(image.At(40, 5), kWhite);
    EXPECT_EQ(image.At(40, 75), kWhite);

    agent.SetLayout(false);
    CTestImage top(200, 100);
    agent.Draw(top.dc);
    // The picture spans columns 53 to about 106, so 80 hits it and 20 does not.
    EXPECT_EQ(top.At(80, 20), kRed); // 400 x 300 into 160 x 40: 53 x 40 centred
    EXPECT_EQ(top.At(20, 20), kWhite);
}

TEST_F(DrawingTest, AnImageSetDrawsByItsSizeMode)
{
    CString picture = files.Picture("logo.png", 30, 20, kRed);
    CImageSetElement image;
    image.SetImage(picture);
    image.ReloadResources();

    image.SetSizeMode(ESizeMode::Actual);
    // Narrower but taller than the 30 x 20 picture, so one drawing shows both the cut at x = 20
    // and the picture's own end at y = 20.
    image.SetBounds(0, 0, 20, 50);
    CTestImage actual(60, 60);
    image.Draw(actual.dc);
    EXPECT_EQ(actual.At(19, 19), kRed);
    EXPECT_EQ(actual.At(20, 10), kWhite); // cut to the bounds
    EXPECT_EQ(actual.At(10, 20), kWhite);

    image.SetSizeMode(ESizeMode::Stretch);
    image.SetBounds(0, 0, 50, 50);
    CTestImage stretched(60, 60);
    image.Draw(stretched.dc);
    EXPECT_EQ(stretched.At(49, 49), kRed);

    image.SetSizeMode(ESizeMode::FitPicture);
    CTestImage natural(60, 60);
    image.Draw(natural.dc);
    // The bounds are still 50 x 50, but the picture is drawn at 30 x 20 and the rest is left
    // white.
    EXPECT_EQ(natural.At(29, 19), kRed);
    EXPECT_EQ(natural.At(35, 25), kWhite);

    CImageSetElement empty;
    empty.SetBounds(0, 0, 50, 50);
    CTestImage framed(60, 60);
    // Without a picture a black frame marks the element's place.
    empty.Draw(framed.dc);
    EXPECT_EQ(framed.At(0, 0), 0x000000u);
    EXPECT_EQ(framed.At(49, 49), 0x000000u);
}

TEST_F(DrawingTest, ARaisedButtonWithoutPictureShowsThePlainFace)
{
    CButtonSetElement button;
    button.SetKind(1);
    button.AssignNumber();
    button.ReloadResources();
    button.SetBounds(0, 0, 50, 20);
    CTestImage image(60, 30);
    button.Draw(image.dc);
    EXPECT_EQ(image.At(0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.At(49, 19), GetSysColor(COLOR_3DDKSHADOW));
    // Sampled a few pixels in, clear of the raised edge.
    EXPECT_EQ(image.At(3, 3), CButtonSetElement::kPlainFaceColor);

    button.SetButtonEffect(false);
    CTestImage flat(60, 30);
    button.Draw(flat.dc);
    // With the effect off and no picture, neither the edge nor the face is drawn.
    EXPECT_EQ(flat.At(0, 0), kWhite);
    EXPECT_EQ(flat.At(3, 3), kWhite);
}

TEST_F(DrawingTest, TheThumbnailBarDrawsAtLeastOneCellAndStaysInside)
{
    struct Case {
        bool oneLine;
        int width;
        int height;
        int cellWidth;
        int cellHeight;
    };
    // The cases include cells larger than the bar (80 x 50 in a width of 50) and bars of size
    // zero, where a count of the cells that fit would come to none.
    for (Case c : {Case{true, 50, 80, 80, 50}, Case{false, 50, 80, 80, 50}, Case{true, 200, 90, 30, 20},
                   Case{false, 200, 200, 30, 20}, Case{true, 0, 40, 1, 1}, Case{false, 0, 0, 1, 1},
                   Case{false, 10, 300, 1, 1}}) {
        CThumbnailElement thumbnail;
        thumbnail.SetBounds(10, 10, c.width, c.height);
        thumbnail.SetLineMode(c.oneLine);
        thumbnail.SetElementWidth(c.cellWidth);
        thumbnail.SetElementHeight(c.cellHeight);
        thumbnail.SetSelectColor(kRed);
        // Keeps scene name text out of the pixels being checked.
        thumbnail.SetSceneNameVisible(false);
        thumbnail.ReloadResources();
        // The bar starts at 10, so the extra 40 leave 10 pixels before it and 30 after it in which
        // stray drawing shows up.
        CTestImage image(c.width + 40, c.height + 40);
        thumbnail.Draw(image.dc);
        CRect bounds(10, 10, 10 + c.width, 10 + c.height);
        EXPECT_TRUE(UntouchedOutside(image, bounds, c.width + 40, c.height + 40)) << c.width << "x" << c.height;
        // The selection colour is demanded only from bars at least 50 wide; those 0 or 10 wide
        // just have to stay inside their bounds.
        if (c.width >= 50) {
            EXPECT_GT(image.Count(bounds, kRed), 0) << c.width;
        }
    }
}
