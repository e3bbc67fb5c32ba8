/*
 * Takes CImage through its life: loading from disk, raising to 24 bits, encoding, saving as JPEG
 * and drawing into a device context. Each test works in its own temporary folder, made before it
 * and removed after it, while fixtures are read in place or copied there under another name.
 * Results are checked by decoding them again or by looking at single pixels. Several tests reuse
 * one image, so they also show that a load or a failure replaces what it held.
 */
#include "CodecFixtures.h"

#include "codecs/Image.h"
#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace codec_fixtures;
namespace fs = std::filesystem;

namespace {

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name in the path keeps tests that run side by side in separate processes from
        // removing each other's files.
        m_folder = fs::temp_directory_path() /
                   ("qm-image-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CString TempPath(const std::string& name) const { return (m_folder / name).string(); }
    // copy_file throws when the target exists, so a test can use each name once.
    CString CopyFixture(const std::string& fixture, const std::string& name) const
    {
        fs::copy_file(PathOf(fixture), m_folder / name);
        return TempPath(name);
    }

    fs::path m_folder;
};

std::optional<CPictureData> DecodeFile(const CString& path)
{
    const std::vector<std::uint8_t> bytes = [&] {
        const std::string s = ReadWholeFile(path.str());
        return std::vector<std::uint8_t>(s.begin(), s.end());
    }();
    return DecodePicture(bytes);
}

} // namespace

TEST_F(ImageTest, LoadsByContentWhateverTheName)
{
    CImage image;
    // The skin preview is a JPEG named _PREVIEW.SKP; a PNG may be called .bmp.
    EXPECT_TRUE(image.Load(CopyFixture("jpeg_colour.jpg", "_PREVIEW.SKP")));
    EXPECT_EQ(image.Width(), 16);
    EXPECT_TRUE(image.Load(CopyFixture("png_rgba.png", "picture.bmp")));
    // Transparency is not counted in the depth: HasAlpha tells of it, and the depth stays at 24.
    EXPECT_EQ(image.BitsPerPixel(), 24);
    EXPECT_TRUE(image.Load(PathOf("gif_transparent.gif")));
    EXPECT_TRUE(image.Picture().HasAlpha());
}

TEST_F(ImageTest, LoadAsBmpAcceptsOnlyBmp)
{
    CImage image;
    // Naming a format makes Load refuse files of other formats, whatever their extension.
    EXPECT_TRUE(image.Load(PathOf("bmp8.bmp"), PictureFormat::Bmp));
    EXPECT_EQ(image.BitsPerPixel(), 8);
    // A failed load leaves no picture behind.
    EXPECT_FALSE(image.Load(CopyFixture("jpeg_colour.jpg", "scene.bmp"), PictureFormat::Bmp));
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.Width(), 0);

    // A missing file, an empty one and a folder all make Load return false instead of throwing.
    EXPECT_FALSE(image.Load(TempPath("missing.bmp")));
    WriteFileAtomically(TempPath("empty.bmp").str(), "");
    EXPECT_FALSE(image.Load(TempPath("empty.bmp")));
    EXPECT_FALSE(image.Load(m_folder.string().c_str()));
}

TEST_F(ImageTest, GreyScaleTestLooksAtThePalette)
{
    struct Case {
        const char* file;
        bool grey;
    };
    // The depth alone does not decide: bmp8_grey.bmp and bmp8.bmp differ in their answer.
    const Case cases[] = {
        {"bmp8_grey.bmp", true}, {"png_grey.png", true}, {"jpeg_grey.jpg", true},  {"bmp8.bmp", false},
        {"bmp1.bmp", false},     {"bmp24.bmp", false},   {"png_rgb16.png", false},
    };
    for (const Case& c : cases) {
        CImage image;
        ASSERT_TRUE(image.Load(PathOf(c.file))) << c.file;
        EXPECT_EQ(image.IsGrayScale(), c.grey) << c.file;
    }
    EXPECT_FALSE(CImage().IsGrayScale());
}

TEST_F(ImageTest, RaisingTo24BitsKeepsTheColours)
{
    CImage image;
    ASSERT_TRUE(image.Load(PathOf("bmp4.bmp"), PictureFormat::Bmp));
    // Taken before the raise, this copy holds the colours looked up through the palette, which the
    // raised pixels must match byte for byte.
    const CDibBuffer before = image.ToDibBuffer();
    EXPECT_TRUE(image.RaiseTo24Bits());
    EXPECT_EQ(image.BitsPerPixel(), 24);
    EXPECT_TRUE(image.Picture().Palette().empty());
    const CDibBuffer after = image.ToDibBuffer();
    EXPECT_EQ(std::memcmp(before.Bits(), after.Bits(), before.SizeInBytes()), 0);
    EXPECT_EQ(image.Picture().ColorAt(4, 1), kOrange);

    ASSERT_TRUE(image.Load(PathOf("bmp8_grey.bmp")));
    ASSERT_TRUE(image.RaiseTo24Bits());
    // The pixels still look grey, but the palette that the test goes by is gone.
    EXPECT_FALSE(image.IsGrayScale());
    EXPECT_FALSE(CImage().RaiseTo24Bits());
}

// The re-save of a BMP as JPEG: grey pictures stay 8-bit and give grey JPEGs,
// others are raised and give colour JPEGs.
TEST_F(ImageTest, ResavedBmpKeepsGreyPicturesGrey)
{
    for (const char* file : {"bmp8_grey.bmp", "bmp8.bmp"}) {
        SCOPED_TRACE(file);
        CImage image;
        ASSERT_TRUE(image.Load(PathOf(file), PictureFormat::Bmp));
        const bool grey = image.IsGrayScale();
        // Raising a grey picture would drop its palette, and the JPEG would come out in colour.
        if (!grey) {
            ASSERT_TRUE(image.RaiseTo24Bits());
        }
        image.SetJpegQuality(95);
        const CString target = TempPath("out.jpg");
        // Both rounds save to the same name, so the second also shows that an existing file is
        // replaced.
        ASSERT_TRUE(image.SaveJpeg(target));
        const std::optional<CPictureData> saved = DecodeFile(target);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->BitsPerPixel(), grey ? 8 : 24);
        EXPECT_EQ(saved->IsGrayScale(), grey);
        EXPECT_EQ(saved->Width(), 5);
    }
}

TEST_F(ImageTest, EncodesAPictureMadeFromABitmap)
{
    CDibBuffer bitmap(40, 30);
    for (int y = 0; y < 30; ++y) {
        // 120 is 40 pixels of 3 bytes. As a multiple of 4 it needs no padding, so this fills whole
        // rows and the memcmp below compares nothing but pixels.
        for (int x = 0; x < 120; ++x) {
            bitmap.TopRow(y)[x] = static_cast<std::uint8_t>((x * 7) ^ (y * 13));
        }
    }
    CImage image;
    ASSERT_TRUE(image.CreateFromBitmap(bitmap));
    EXPECT_EQ(image.BitsPerPixel(), 24);

    // The quality is applied at each Encode, so one picture can be encoded twice without loading
    // it again.
    image.SetJpegQuality(10);
    const auto low = image.Encode(PictureFormat::Jpeg);
    image.SetJpegQuality(95);
    const auto high = image.Encode(PictureFormat::Jpeg);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->size(), high->size());
    EXPECT_EQ(DetectPictureFormat(*high), PictureFormat::Jpeg);

    const auto bmp = image.Encode(PictureFormat::Bmp);
    ASSERT_TRUE(bmp.has_value());
    const std::optional<CDibBuffer> back = DecodePictureToDib(*bmp);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::memcmp(back->Bits(), bitmap.Bits(), bitmap.SizeInBytes()), 0);
    // Encode has no PNG output and answers with an empty optional, although PNG files can be
    // loaded.
    EXPECT_FALSE(image.Encode(PictureFormat::Png).has_value());

    // An empty bitmap is refused and also drops the earlier picture, so the Encode after it has
    // nothing to work on.
    EXPECT_FALSE(image.CreateFromBitmap(CDibBuffer()));
    EXPECT_FALSE(image.Encode(PictureFormat::Jpeg).has_value());
}

TEST_F(ImageTest, QualityIsClamped)
{
    CImage image;
    EXPECT_EQ(image.GetJpegQuality(), CImage::kDefaultJpegQuality);
    // The range is 1 to 100, and values outside it move to the nearer end instead of being
    // ignored.
    image.SetJpegQuality(0);
    EXPECT_EQ(image.GetJpegQuality(), 1);
    image.SetJpegQuality(101);
    EXPECT_EQ(image.GetJpegQuality(), 100);
}

TEST_F(ImageTest, SaveFailsWithoutPictureOrFolder)
{
    CImage image;
    EXPECT_FALSE(image.SaveJpeg(TempPath("none.jpg")));
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(m_folder / "none.jpg"));
    ASSERT_TRUE(image.Load(PathOf("bmp24.bmp")));
    // Missing parent folders are not created; the save fails instead.
    EXPECT_FALSE(image.SaveJpeg(TempPath("no/such/folder/x.jpg")));
}

// The thumbnail's road: the picture drawn stretched into a 24-bit buffer.
TEST_F(ImageTest, DrawsStretchedIntoAContext)
{
    CImage image;
    ASSERT_TRUE(image.Load(PathOf("jpeg_colour.jpg")));
    CDibBuffer small(8, 8);
    {
        // The block ends the context's life before the buffer is read.
        CDC dc(small);
        image.Draw(dc, CRect(0, 0, 8, 8));
    }
    // Pixels are stored as blue, green, red, so p[2] is compared with the red value. JPEG is
    // lossy, hence the tolerance of 8 per channel: a red of 247 still passes for 255.
    const auto near = [&](int x, int y, COLORREF expected) {
        const std::uint8_t* p = small.TopRow(y) + 3 * x;
        return std::abs(p[2] - GetRValue(expected)) <= 8 && std::abs(p[1] - GetGValue(expected)) <= 8 &&
               std::abs(p[0] - GetBValue(expected)) <= 8;
    };
    // The points lie inside the four quarters of the 8 x 8 result, away from the edges where
    // stretching may mix colours.
    EXPECT_TRUE(near(1, 1, kRed));
    EXPECT_TRUE(near(6, 1, kGreen));
    EXPECT_TRUE(near(1, 6, kBlue));
    EXPECT_TRUE(near(6, 6, kWhite));

    // An indexed picture at its own size into a part of the buffer; the rest
    // stays.
    ASSERT_TRUE(image.Load(PathOf("bmp4.bmp")));
    CDibBuffer large(20, 20);
    {
        CDC dc(large);
        // Right and bottom are exclusive, so this is 5 x 3, the size of the picture, and nothing
        // is stretched. Pixel (4, 1) lands at (5 + 4, 5 + 1) = (9, 6).
        image.Draw(dc, CRect(5, 5, 10, 8));
        // An image without a picture draws nothing; if it filled its rectangle, the orange pixel
        // checked below would be lost.
        CImage().Draw(dc, CRect(0, 0, 20, 20));
    }
    const std::uint8_t* outside = large.TopRow(2) + 3 * 2;
    EXPECT_EQ(RGB(outside[2], outside[1], outside[0]), kBlack);
    const std::uint8_t* orange = large.TopRow(6) + 3 * 9; // picture pixel (4, 1)
    EXPECT_EQ(RGB(orange[2], orange[1], orange[0]), kOrange);
}
