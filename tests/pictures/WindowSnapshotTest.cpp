/*
 * Covers saving a window's picture as a JPEG file, and on their own the packing of a bitmap into a
 * header with bits and the writing of such a block. The fixture paints one 80 x 60 view whose top
 * left 64 x 48 pixels play the window. It also counts the files in the private temporary folder
 * before and after, so each test here checks as well that no temporary file stays behind, even
 * when the save fails.
 */
#include "PictureFixtures.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"
#include "pictures/WindowSnapshot.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "services/TempFileName.h"

#include <cstdlib>

using namespace picture_fixtures;
namespace fs = std::filesystem;

namespace {

// Reads little-endian, so the bytes 0x28, 0, 0, 0 give 40. The top byte is made unsigned before
// its shift, because as an int a value of 128 or more would run into the sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Counts direct entries, subfolders included, without descending into them.
std::size_t FilesIn(const CString& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.str()), fs::directory_iterator()));
}

// JPEG is lossy, so colours read back are accepted when each channel is off by less than 12.
bool Near(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) < 12 && std::abs(GetGValue(a) - GetGValue(b)) < 12 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 12;
}

class WindowSnapshotTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        m_tempFolder = GetPrivateTempFolder();
        // A baseline and not an assumed zero, because the folder may already hold files; it has to
        // be taken before the test saves anything.
        m_tempFiles = FilesIn(m_tempFolder);
        // A rendered view: left half red, right half blue, in a larger surface.
        m_view.CreateBitmap(80, 60);
        m_viewDc.SelectObject(m_view);
        // Green goes down first and stays visible from x = 64 and from y = 48 on. Green in a saved
        // picture would therefore mean a wrong size or origin.
        m_viewDc.FillRect(CRect(0, 0, 80, 60), CBrush(RGB(0, 255, 0)));
        m_viewDc.FillRect(CRect(0, 0, 32, 48), CBrush(RGB(255, 0, 0)));
        m_viewDc.FillRect(CRect(32, 0, 64, 48), CBrush(RGB(0, 0, 255)));
    }
    void TearDown() override
    {
        // The temporary BMP never remains, whatever happened.
        EXPECT_EQ(FilesIn(m_tempFolder), m_tempFiles);
        TempFolderTest::TearDown();
    }

    CString m_tempFolder;
    std::size_t m_tempFiles = 0;
    CBitmap m_view;
    CDC m_viewDc;
    CScriptedMessageBoxPresenter m_presenter;
    CScopedMessageBoxPresenter m_scope{m_presenter};
};

} // namespace

TEST_F(WindowSnapshotTest, TheWindowsPictureIsWrittenAsJpeg)
{
    // The extension does not decide the format: the check below looks at the bytes and finds a
    // JPEG.
    const CString path = TempPath("_PREVIEW.SKP");
    ASSERT_TRUE(SaveWindowAsJpeg(path, m_viewDc, CSize(64, 48)));
    const std::vector<std::uint8_t> bytes = ReadBytes(path.str());
    EXPECT_EQ(DetectPictureFormat(bytes), PictureFormat::Jpeg);
    const std::optional<CDibBuffer> decoded = DecodePictureToDib(bytes);
    ASSERT_TRUE(decoded);
    // Only the window's size, taken from the source's origin.
    EXPECT_EQ(decoded->Width(), 64);
    EXPECT_EQ(decoded->Height(), 48);
    // Both samples lie 24 pixels from the seam at x = 32, where compression may mix red and blue.
    EXPECT_TRUE(Near(PixelOf(*decoded, 8, 24), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(PixelOf(*decoded, 56, 24), RGB(0, 0, 255)));
    EXPECT_TRUE(m_presenter.Boxes().empty());
}

TEST_F(WindowSnapshotTest, AFailedWriteIsReported)
{
    // A write that fails is told by the return value alone; the box belongs to the failure to make
    // a bitmap, tested below.
    EXPECT_FALSE(SaveWindowAsJpeg(TempPath("no-such-folder/_PREVIEW.SKP"), m_viewDc, CSize(64, 48)));
    // A folder in the way of the target.
    fs::create_directory(m_folder / "taken.jpg");
    EXPECT_FALSE(SaveWindowAsJpeg(TempPath("taken.jpg"), m_viewDc, CSize(64, 48)));
    EXPECT_TRUE(m_presenter.Boxes().empty());
}

TEST_F(WindowSnapshotTest, ASizeNoBitmapCanHaveShowsTheOutOfMemoryBox)
{
    SetResourceModule(CResourceLibrary::FromFiles({{"resources.xml", "<resources>"
                                                                     "<string id=\"62808\">Memory caption</string>"
                                                                     "<string id=\"62809\">Memory text</string>"
                                                                     "</resources>"}},
                                                  "Test"));
    // No bitmap can be -5 wide, so the save ends before the target file is created.
    EXPECT_FALSE(SaveWindowAsJpeg(TempPath("big.jpg"), m_viewDc, CSize(-5, 40)));
    ASSERT_EQ(m_presenter.Boxes().size(), 1u);
    EXPECT_EQ(m_presenter.Boxes().front().caption, "Memory caption");
    EXPECT_FALSE(fs::exists(TempPath("big.jpg").str()));
    SetResourceModule(nullptr);
}

TEST_F(WindowSnapshotTest, TheDibIsAPackedTwentyFourBitDibWithoutColourTable)
{
    const std::optional<std::vector<std::uint8_t>> dib = DdbToDib(m_view, BI_RGB);
    ASSERT_TRUE(dib);
    // 80 pixels take 240 bytes, already a multiple of 4, so the whole block is 40 + 240 * 60 =
    // 14440 bytes.
    const std::size_t stride = CDibBuffer::StrideFor(80);
    ASSERT_EQ(dib->size(), 40 + stride * 60);
    EXPECT_EQ(U32(*dib, 0), 40u);  // header size
    EXPECT_EQ(U32(*dib, 4), 80u);  // width
    EXPECT_EQ(U32(*dib, 8), 60u);  // height: positive, rows bottom-up
    EXPECT_EQ(U16(*dib, 12), 1u);  // planes
    EXPECT_EQ(U16(*dib, 14), 24u); // bit count
    EXPECT_EQ(U32(*dib, 16), BI_RGB);
    EXPECT_EQ(U32(*dib, 20), stride * 60);
    EXPECT_EQ(U32(*dib, 32), 0u); // no colours used
    // The first bits are the bottom row: green, as blue, green, red.
    EXPECT_EQ((*dib)[40], 0);
    EXPECT_EQ((*dib)[41], 255);
    // The top row starts red.
    const std::size_t top = 40 + stride * 59;
    // Row 59 is the last one stored and thus the top of the picture. Bytes run blue, green, red,
    // which puts red at offset 2.
    EXPECT_EQ((*dib)[top + 2], 255);
    EXPECT_EQ((*dib)[top + 1], 0);

    // Both refusals give an empty optional: one for the compression asked for, one for a bitmap
    // that was never created.
    EXPECT_FALSE(DdbToDib(m_view, BI_BITFIELDS));
    EXPECT_FALSE(DdbToDib(CBitmap(), BI_RGB));
}

TEST_F(WindowSnapshotTest, ABlockThatIsNoDibWritesNothing)
{
    std::vector<std::uint8_t> dib = *DdbToDib(m_view, BI_RGB);
    EXPECT_TRUE(WriteDibAsJpeg(TempPath("good.jpg"), dib));
    EXPECT_EQ(DetectPictureFormat(ReadBytes(TempPath("good.jpg").str())), PictureFormat::Jpeg);

    EXPECT_FALSE(WriteDibAsJpeg(TempPath("empty.jpg"), {}));
    // 39 bytes are one short of the header.
    EXPECT_FALSE(WriteDibAsJpeg(TempPath("short.jpg"), std::span(dib).first(39)));
    // A header size past the block, and bits cut short.
    std::vector<std::uint8_t> wrongHeader = dib;
    // This is the second byte of the little-endian header size: it turns 40 into 0x7F28, or 32552,
    // more than the 14440 bytes of the block.
    wrongHeader[1] = 0x7F;
    EXPECT_FALSE(WriteDibAsJpeg(TempPath("header.jpg"), wrongHeader));
    EXPECT_FALSE(WriteDibAsJpeg(TempPath("cut.jpg"), std::span(dib).first(dib.size() / 2)));
    // A false result alone would not show that no partial file was left at the target.
    for (const char* name : {"empty.jpg", "short.jpg", "header.jpg", "cut.jpg"}) {
        EXPECT_FALSE(fs::exists(TempPath(name).str())) << name;
    }
}
