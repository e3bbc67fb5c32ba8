/*
 * Exercises loading, copying, scaling and handing over a picture's pixels, and pins down how each
 * failure is reported. Attempt turns a call into an Outcome, so a plain false and a thrown
 * exception can be compared in the same table row. An exception's text names the method where the
 * work stopped, which may lie deeper than the one the test called. A failed load drops the held
 * picture, whereas a failed scaling keeps it.
 */
#include "PictureFixtures.h"

#include "codecs/JpegCodec.h"
#include "gdi/DC.h"
#include "pictures/ApplyResourceException.h"
#include "pictures/DecodeException.h"
#include "pictures/FIOException.h"
#include "pictures/OutOfMemoryException.h"
#include "pictures/Picture.h"

#include <cstring>
#include <typeindex>

using namespace picture_fixtures;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);

// What a call did: its result, or the exception it threw and its text.
struct Outcome {
    bool result = false;
    // Stands for "nothing was thrown", since no exception can have type void. std::type_index has
    // no default constructor, so some value is needed here.
    std::type_index thrown = typeid(void);
    std::string message;
};

// Catches only Exception and classes derived from it; another type passes on to the test
// framework. The call's result must be a bool.
template <typename Call>
Outcome Attempt(Call call)
{
    try {
        return {call(), typeid(void), ""};
    } catch (const Exception& e) {
        // Since e is a reference, typeid(e) yields the class that was thrown, such as
        // DecodeException, and not the base named in the catch.
        return {false, typeid(e), e.GetMessage()};
    }
}

class PictureTest : public TempFolderTest {
protected:
    // 400 x 300, left half red, right half blue.
    CString WideBmp() const
    {
        return WriteBmp("wide.bmp", MakeDib(400, 300, [](int x, int) { return Halves(x, 400); }));
    }
};

} // namespace

TEST_F(PictureTest, LoadsAFileIntoTwentyFourBitPixels)
{
    // Five pixels take 15 bytes, one short of the 4-byte alignment of DIB rows, so the memcmp
    // below covers padding as well as colours. Each pixel tells its place: (4, 2) is RGB(160, 160,
    // 7).
    const CDibBuffer source = MakeDib(5, 3, [](int x, int y) { return RGB(40 * x, 80 * y, 7); });
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WriteBmp("small.bmp", source)));
    EXPECT_EQ(picture.GetPixelSize(), CSize(5, 3));
    const CDibBuffer pixels = picture.GetBmpData();
    ASSERT_EQ(pixels.Width(), 5);
    ASSERT_EQ(pixels.Height(), 3);
    EXPECT_EQ(0, std::memcmp(pixels.Bits(), source.Bits(), source.SizeInBytes()));
    EXPECT_EQ(PixelOf(picture.GetBmpDataIfLoaded(), 4, 2), RGB(160, 160, 7));

    // The buffer forms decode the same bytes.
    const std::vector<std::uint8_t> bytes = EncodeBmp(source);
    CPicture fromBuffer;
    EXPECT_TRUE(fromBuffer.LoadFromBuffer(bytes));
    EXPECT_EQ(PixelOf(fromBuffer.GetBmpData(), 1, 2), RGB(40, 160, 7));
    EXPECT_TRUE(fromBuffer.LoadFromHGlobal(std::vector<std::uint8_t>(bytes)));
    EXPECT_EQ(fromBuffer.GetPixelSize(), CSize(5, 3));
}

// The held buffer is handed over: the same pixels as a copy, and the
// picture holds none afterwards.
TEST_F(PictureTest, TakeHandsTheBufferOverAndHoldsNone)
{
    const CDibBuffer source = MakeDib(5, 3, [](int x, int y) { return RGB(40 * x, 80 * y, 7); });
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WriteBmp("small.bmp", source)));
    // Copied before the take, because afterwards the picture has no pixels left to compare with.
    const CDibBuffer copy = picture.GetBmpData();
    const CDibBuffer taken = picture.TakeBmpData();
    ASSERT_EQ(taken.SizeInBytes(), source.SizeInBytes());
    EXPECT_EQ(0, std::memcmp(taken.Bits(), copy.Bits(), copy.SizeInBytes()));
    // Both buffers are alive here, so different addresses show that GetBmpData returned pixels of
    // its own and not a view of the held ones.
    EXPECT_NE(taken.Bits(), copy.Bits());
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetPixelSize(), CSize(0, 0));
    // Taking again is no error; it yields an empty buffer.
    EXPECT_TRUE(picture.TakeBmpData().IsEmpty());
}

TEST_F(PictureTest, TransparentPixelsComeOutAsOnBlack)
{
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(DataPath("transparent.gif").c_str()));
    const CDibBuffer pixels = picture.GetBmpData();
    ASSERT_EQ(picture.GetPixelSize(), CSize(4, 2));
    // Black stands where the GIF is clear: the 24 bits of a pixel leave no room for a transparency
    // mark.
    const COLORREF expected[2][4] = {{kRed, kRed, kBlack, kBlack}, {kBlue, kBlack, kBlack, kBlue}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(PixelOf(pixels, x, y), expected[y][x]) << x << ", " << y;
        }
    }
}

TEST_F(PictureTest, AMissingDimensionKeepsTheAspectRatio)
{
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WideBmp()));
    // A side of 0 or less counts as missing and follows from the other: width 200 gives 200 * 300
    // / 400 = 150, and height 30 gives width 40. Two given sides are taken as they are, so 100 x
    // 100 distorts the picture. With both missing the buffer is empty.
    struct Case {
        int width, height;
        CSize expected;
    } cases[] = {
        {200, 0, {200, 150}},   {0, 150, {200, 150}}, {-3, 30, {40, 30}},
        {100, 100, {100, 100}}, {0, 0, {0, 0}},       {-1, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        const CDibBuffer scaled = picture.GetScaledBmpData(c.width, c.height);
        EXPECT_EQ(CSize(scaled.Width(), scaled.Height()), c.expected) << c.width << " x " << c.height;
    }
    const CDibBuffer half = picture.GetScaledBmpData(200, 0);
    EXPECT_EQ(PixelOf(half, 50, 75), kRed);
    EXPECT_EQ(PixelOf(half, 150, 75), kBlue);
    // Scaling produces a separate buffer; the held picture keeps its own size.
    EXPECT_EQ(picture.GetPixelSize(), CSize(400, 300));
}

TEST_F(PictureTest, WithoutAPictureThereIsNoData)
{
    CPicture picture;
    // Asking an empty picture for data is no failure: the getters return empty buffers, even for a
    // scaled size, and Render returns false without throwing.
    EXPECT_TRUE(picture.GetBmpData().IsEmpty());
    EXPECT_TRUE(picture.GetBmpDataIfLoaded().IsEmpty());
    EXPECT_TRUE(picture.GetScaledBmpData(10, 10).IsEmpty());
    EXPECT_EQ(picture.GetPixelSize(), CSize(0, 0));
    CDibBuffer target(4, 4);
    CDC dc(target);
    EXPECT_FALSE(picture.Render(dc, 0, 0, 4, 4));

    ASSERT_TRUE(picture.LoadFromFile(WideBmp()));
    picture.Release();
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetPixelSize(), CSize(0, 0));
}

TEST_F(PictureTest, EachLoadFailureGivesTheExceptionOfItsCase)
{
    std::vector<std::uint8_t> jpeg =
        *EncodeJpeg(CPictureData(MakeDib(32, 32, [](int x, int y) { return RGB(x * 8, y * 8, 0); })), 90);
    // Keeps the valid start of a JPEG and drops the rest, so decoding has to fail on missing data,
    // not on an unknown format.
    jpeg.resize(jpeg.size() / 2);
    std::filesystem::create_directory(m_folder / "folder.jpg");
    // Each row names the stage that gives up. A missing file throws in LoadFromFile itself, an
    // empty one in LoadFromBufferNoRelease, and bytes that do not decode in
    // LoadFromHGlobalNoRelease. The folder is the one case that throws nothing: the load just
    // returns false and no error kind is set.
    struct Case {
        const char* name;
        CString path;
        std::type_index thrown;
        const char* message;
        int errorKind; // 0: not set
    } cases[] = {
        {"missing", TempPath("missing.jpg"), typeid(FIOException), "CPicture.LoadFromFile", 0},
        {"folder", TempPath("folder.jpg"), typeid(void), "", 0},
        {"empty", WriteFile("empty.jpg", ""), typeid(DecodeException), "CPicture.LoadFromBufferNoRelease", 4},
        {"garbage", WriteFile("garbage.jpg", "no picture in here"), typeid(DecodeException),
         "CPicture.LoadFromHGlobalNoRelease", 4},
        {"truncated", WriteFile("truncated.jpg", AsString(jpeg)), typeid(DecodeException),
         "CPicture.LoadFromHGlobalNoRelease", 4},
    };
    const CString good = WideBmp();
    for (const Case& c : cases) {
        CPicture picture;
        // Loaded first so that the last check can tell a dropped picture from one that was never
        // there.
        ASSERT_TRUE(picture.LoadFromFile(good));
        const Outcome outcome = Attempt([&] { return picture.LoadFromFile(c.path); });
        EXPECT_FALSE(outcome.result) << c.name;
        EXPECT_EQ(outcome.thrown, c.thrown) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(picture.GetLastErrorKind(), c.errorKind) << c.name;
        // The picture held before is gone.
        EXPECT_FALSE(picture.IsLoaded()) << c.name;
    }
}

TEST_F(PictureTest, NoReleaseLoadsReplaceOnSuccessAndDropOnFailure)
{
    const std::vector<std::uint8_t> small = EncodeBmp(MakeDib(3, 2, [](int, int) { return kRed; }));
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WideBmp()));
    // The old picture does not survive here either: success replaces 400 x 300 by 3 x 2, and the
    // failed load below leaves nothing.
    EXPECT_TRUE(picture.LoadFromBufferNoRelease(small));
    EXPECT_EQ(picture.GetPixelSize(), CSize(3, 2));

    const Outcome empty = Attempt([&] { return picture.LoadFromHGlobalNoRelease({}); });
    EXPECT_EQ(empty.thrown, typeid(DecodeException));
    EXPECT_EQ(empty.message, "CPicture.LoadFromHGlobalNoRelease");
    EXPECT_FALSE(picture.IsLoaded());

    const Outcome emptyBuffer = Attempt([&] { return picture.LoadFromBuffer({}); });
    // The text names the inner method although LoadFromBuffer was called.
    EXPECT_EQ(emptyBuffer.message, "CPicture.LoadFromBufferNoRelease");
}

TEST_F(PictureTest, ASizeNoBufferCanHaveThrowsApplyResourceException)
{
    // 1 x 0.75 truncates to a height of 0; 70000 is beyond any buffer.
    for (const CSize size : {CSize(1, 0), CSize(70000, 10), CSize(0, 60000)}) {
        CPicture copy;
        ASSERT_TRUE(copy.LoadFromFile(WideBmp()));
        // The third size fails through its derived side: height 60000 asks for a width of 60000 *
        // 400 / 300 = 80000. The buffer is reduced to a bool because that is what Attempt stores.
        const Outcome outcome = Attempt([&] { return !copy.GetScaledBmpData(size.cx, size.cy).IsEmpty(); });
        EXPECT_EQ(outcome.thrown, typeid(ApplyResourceException)) << size.cx << " x " << size.cy;
        EXPECT_EQ(outcome.message, "CPicture.GetScaledBmpData");
        EXPECT_EQ(copy.GetLastErrorKind(), CPicture::kErrorPixelBuffer);
        // No load was involved, so the source picture is still usable after the exception.
        EXPECT_TRUE(copy.IsLoaded());
    }
}

TEST(PictureExceptionTest, TheMessageIsThePlaceOrExceptionDot)
{
    EXPECT_STREQ(Exception().GetMessage(), "Exception.");
    EXPECT_STREQ(Exception(nullptr).GetMessage(), "Exception.");
    EXPECT_STREQ(OutOfMemoryException().GetMessage(), "Exception.");
    const char* const place = "CPicture.GetBmpData";
    try {
        throw ApplyResourceException(place);
    } catch (const Exception& e) {
        const Exception copy = e;
        // Compares addresses, not characters. The exception keeps the pointer it was given, so the
        // text must outlive the exception and its copies, as a string literal does.
        EXPECT_EQ(copy.GetMessage(), place); // the copy shares the text
    }
}
