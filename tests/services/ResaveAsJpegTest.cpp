/*
 * Runs ResaveAsJpeg on sample bitmaps, on a JPEG made by the call itself and on sources or targets
 * that must fail. ReadJpeg decodes the result again, so size and depth are checked on the written
 * file and not just on the returned code. The outputs go into a ScratchFolder that is removed when
 * its test ends.
 */
#include "services/ResaveAsJpeg.h"

#include "base/AtomicFileWriter.h"
#include "codecs/PictureDecoder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kData = QM_TEST_DATA_DIR "/core/";

// The JPEG written at `path`, decoded; an empty picture when it is not one.
CPictureData ReadJpeg(const std::string& path)
{
    std::string bytes = ReadWholeFile(path);
    auto picture =
        DecodePicture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, PictureFormat::Jpeg);
    return picture ? std::move(*picture) : CPictureData();
}

} // namespace

TEST(ResaveAsJpeg, GreyStaysGreyColourBecomesColour)
{
    ScratchFolder dir;
    struct Case {
        const char* source;
        int bitsPerPixel;
    };
    // JPEG has no palette, so a result is either grey at 8 bits per pixel or colour at 24.
    const Case cases[] = {{"grey8.bmp", 8}, {"colour8.bmp", 24}};
    for (const auto& c : cases) {
        std::string target = dir / (std::string(c.source) + ".jpg");
        ASSERT_EQ(ResaveAsJpeg((kData + c.source).c_str(), target.c_str(), 90), EResaveResult::Saved) << c.source;
        CPictureData jpeg = ReadJpeg(target);
        EXPECT_EQ(jpeg.Width(), 4) << c.source;
        EXPECT_EQ(jpeg.Height(), 2) << c.source;
        EXPECT_EQ(jpeg.BitsPerPixel(), c.bitsPerPixel) << c.source;
    }
}

TEST(ResaveAsJpeg, AJpegSourceIsResavedToo)
{
    ScratchFolder dir;
    std::string first = dir / "first.jpg";
    std::string second = dir / "second.jpg";
    // An ASSERT, because the next step reads first.jpg as its source.
    ASSERT_EQ(ResaveAsJpeg((kData + "colour8.bmp").c_str(), first.c_str(), 90), EResaveResult::Saved);
    EXPECT_EQ(ResaveAsJpeg(first.c_str(), second.c_str(), 20), EResaveResult::Saved);
    EXPECT_EQ(ReadJpeg(second).Width(), 4);
}

TEST(ResaveAsJpeg, FailuresAreReturned)
{
    ScratchFolder dir;
    std::string notPicture = dir.Write("text.bmp", "not a picture");
    EXPECT_EQ(ResaveAsJpeg((dir / "missing.bmp").c_str(), (dir / "a.jpg").c_str(), 75), EResaveResult::SourceNotLoaded);
    EXPECT_EQ(ResaveAsJpeg(notPicture.c_str(), (dir / "b.jpg").c_str(), 75), EResaveResult::SourceNotLoaded);
    // The source loads here, but the folders in the target path do not exist, so the failure comes
    // from the writing side.
    EXPECT_EQ(ResaveAsJpeg((kData + "grey8.bmp").c_str(), (dir / "no/folder/c.jpg").c_str(), 75),
              EResaveResult::TargetNotWritten);
    // A source that cannot be loaded must not leave a target behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b.jpg"));
}
