#include "PictureFixtures.h"

#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"
#include "pictures/DisplayPicture.h"
#include "pictures/PictureShare.h"

#include <vector>

using namespace picture_fixtures;

namespace {

class PictureShareTest : public TempFolderTest {
protected:
    // Counts every decode it passes to the codecs.
    CPictureShare::Decoder CountingDecoder()
    {
        return [this](std::span<const std::uint8_t> bytes) {
            ++decodes;
            return DecodePicture(bytes);
        };
    }

    int decodes = 0;
};

} // namespace

// Forty pictures of one file and two of another, read through one share:
// each file is decoded once and its pictures show the same pixels, which
// draw as a picture of its own would.
TEST_F(PictureShareTest, APictureUsedManyTimesIsDecodedOnce)
{
    const CString red = WriteBmp("red.bmp", MakeDib(3, 2, [](int, int) { return RGB(255, 0, 0); }));
    const CString clear = DataPath("transparent.gif").c_str();
    CPictureShare share(CountingDecoder());
    std::vector<CDisplayPicture> reds(40);
    for (CDisplayPicture& picture : reds) {
        ASSERT_TRUE(picture.LoadFromFile(red, share));
    }
    EXPECT_EQ(decodes, 1);
    std::vector<CDisplayPicture> clears(2);
    for (CDisplayPicture& picture : clears) {
        ASSERT_TRUE(picture.LoadFromFile(clear, share));
    }
    EXPECT_EQ(decodes, 2);
    for (const CDisplayPicture& picture : reds) {
        EXPECT_TRUE(picture.SharesPixelsWith(reds.front()));
        EXPECT_EQ(picture.GetWidth(), 3);
        EXPECT_EQ(picture.GetHeight(), 2);
    }
    EXPECT_TRUE(clears[1].SharesPixelsWith(clears[0]));
    EXPECT_FALSE(clears[0].SharesPixelsWith(reds[0]));

    // Shared pixels, transparent ones too, draw as the picture's own.
    CDisplayPicture own;
    ASSERT_TRUE(own.LoadFromFile(clear));
    CDibBuffer sharedDib = MakeDib(8, 6, [](int, int) { return RGB(255, 255, 0); });
    CDibBuffer ownDib = MakeDib(8, 6, [](int, int) { return RGB(255, 255, 0); });
    CDC sharedDc(sharedDib);
    CDC ownDc(ownDib);
    clears[1].Draw(sharedDc, CRect(0, 0, 8, 6));
    own.Draw(ownDc, CRect(0, 0, 8, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(PixelOf(sharedDib, x, y), PixelOf(ownDib, x, y)) << x << ", " << y;
        }
    }
}

// The share keeps a picture only while a user holds it: the pixels stay
// while any picture shows them and are decoded anew after the last is gone.
// A file that fails is tried once.
TEST_F(PictureShareTest, PixelsGoWithTheirLastUser)
{
    const CString red = WriteBmp("red.bmp", MakeDib(3, 2, [](int, int) { return RGB(255, 0, 0); }));
    CPictureShare share(CountingDecoder());
    {
        CDisplayPicture first;
        ASSERT_TRUE(first.LoadFromFile(red, share));
        {
            CDisplayPicture second;
            ASSERT_TRUE(second.LoadFromFile(red, share));
            first.Release();
            CDisplayPicture third;
            ASSERT_TRUE(third.LoadFromFile(red, share)); // `second` still holds them
            EXPECT_TRUE(third.SharesPixelsWith(second));
        }
        EXPECT_EQ(decodes, 1);
    }
    CDisplayPicture again;
    ASSERT_TRUE(again.LoadFromFile(red, share));
    EXPECT_EQ(decodes, 2);

    const CString damaged = WriteFile("damaged.bmp", "BM not a picture");
    CDisplayPicture none;
    EXPECT_FALSE(none.LoadFromFile(damaged, share));
    EXPECT_FALSE(none.LoadFromFile(damaged, share));
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(decodes, 3);
    EXPECT_FALSE(none.LoadFromFile(CString("/no/such/picture.png"), share));
    EXPECT_EQ(decodes, 3);
}
