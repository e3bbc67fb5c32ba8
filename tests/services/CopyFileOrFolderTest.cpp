/*
 * Copies files into a scratch folder and checks the path that CopyFileOrFolder returns, what is
 * then on disk, and what the copy recording remembers. A name taken by different content gets a
 * number, while equal content is reused. The path is returned and recorded even when no file could
 * be copied, so a returned path is no proof that the file exists.
 */
#include "services/CopyFileOrFolder.h"

#include "services/CopyRecording.h"
#include "services/CopyRecordingGuard.h"
#include "services/FileUtilities.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The guard is a member, so recording runs through the whole of each test. The out folder is made
// inside dir, so dir must be declared before it.
class CopyFileOrFolderTest : public ::testing::Test {
protected:
    ScratchFolder dir;
    CCopyRecordingGuard recording;
    std::string out = dir.MakeFolder("out");
};

// True when MapCopiedPath traces `target` back to `source`.
bool Recorded(const std::string& target, const std::string& source)
{
    // MapCopiedPath gives an unrecorded target back unchanged, so this is true only for a real
    // record when the two paths differ.
    return MapCopiedPath(target.c_str()) == source.c_str();
}

} // namespace

TEST_F(CopyFileOrFolderTest, NumberedNamesReuseAndRecords)
{
    std::string a = dir.Write("src/pic.jpg", "A");
    std::string b = dir.Write("other/pic.jpg", "B");
    std::string c = dir.Write("third/pic.jpg", "C");

    // Steps in order: a first copy, the same file again (reused), two
    // different files of the same name (numbered), the second again (reused).
    struct Step {
        // Refers to the strings a, b and c above, which outlive the table.
        const std::string& source;
        const char* expectedName;
    };
    // After the fourth step, pic.jpg holds A, pic1.jpg holds B and pic2.jpg holds C. The last step
    // differs from pic.jpg but equals pic1.jpg, so it gets that name back and no pic3.jpg appears.
    const Step steps[] = {{a, "pic.jpg"}, {a, "pic.jpg"}, {b, "pic1.jpg"}, {c, "pic2.jpg"}, {b, "pic1.jpg"}};
    for (const auto& step : steps) {
        CString result = CopyFileOrFolder(step.source.c_str(), out.c_str());
        EXPECT_EQ(result, (dir / "out/" + step.expectedName).c_str()) << step.source;
        EXPECT_TRUE(FilesAreEqual(step.source.c_str(), result));
    }
    // Five calls leave three files, which shows that reuse adds nothing to the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 3);
    EXPECT_TRUE(Recorded(dir / "out/pic.jpg", a));
    EXPECT_TRUE(Recorded(dir / "out/pic1.jpg", b));
    EXPECT_TRUE(Recorded(dir / "out/pic2.jpg", c));
}

TEST_F(CopyFileOrFolderTest, ReusedFileMapsToItself)
{
    std::string source = dir.Write("src/a.jpg", "same");
    std::string existing = dir.Write("out/a.jpg", "same");
    EXPECT_EQ(CopyFileOrFolder(source.c_str(), out.c_str()), existing.c_str());
    // The file was in the folder before any copy, so it stands for itself and is not traced to
    // src/a.jpg.
    EXPECT_EQ(MapCopiedPath(existing.c_str()), existing.c_str());
}

TEST_F(CopyFileOrFolderTest, NamesWithoutExtensionOrWithSeveralDots)
{
    dir.Write("out/README", "old");
    dir.Write("out/a.b.jpg", "old");
    // The number goes before the last dot, so a.b.jpg becomes a.b1.jpg; with no dot it goes at the
    // end.
    EXPECT_EQ(CopyFileOrFolder(dir.Write("src/README", "new").c_str(), out.c_str()), (dir / "out/README1").c_str());
    EXPECT_EQ(CopyFileOrFolder(dir.Write("src/a.b.jpg", "new").c_str(), out.c_str()), (dir / "out/a.b1.jpg").c_str());
}

TEST_F(CopyFileOrFolderTest, CopyOntoItselfIsRecordedNotCopied)
{
    std::string source = dir.Write("out/self.jpg", "me");
    EXPECT_EQ(CopyFileOrFolder(source.c_str(), out.c_str()), source.c_str());
    // Source and target are the same file, so no numbered second copy such as self1.jpg may
    // appear.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 1);
    EXPECT_TRUE(FileExists(source.c_str()));
}

TEST_F(CopyFileOrFolderTest, MissingSourceIsRecordedAndLeavesNoFile)
{
    std::string missing = dir / "src/gone.jpg";
    CString result = CopyFileOrFolder(missing.c_str(), out.c_str());
    // The result is the path that the copy would have had.
    EXPECT_EQ(result, (dir / "out/gone.jpg").c_str());
    EXPECT_FALSE(std::filesystem::exists(result.str()));
    EXPECT_TRUE(Recorded(result.str(), missing));
}

// A FIFO named as a picture (a hostile skin) neither holds the copy nor
// leaves a file: it is no regular file and is not copied.
TEST_F(CopyFileOrFolderTest, FifoSourceIsNotCopiedAndDoesNotBlock)
{
    const std::string fifo = dir / "src/pipe.jpg";
    // Unlike the Write helper used elsewhere, mkfifo does not create the parent folder.
    std::filesystem::create_directories(dir / "src");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::alarm(20); // a blocking open would end the test here
    CString result = CopyFileOrFolder(fifo.c_str(), out.c_str());
    ::alarm(0);
    EXPECT_EQ(result, (dir / "out/pipe.jpg").c_str());
    EXPECT_FALSE(std::filesystem::exists(result.str()));
}

TEST_F(CopyFileOrFolderTest, FolderOfTheSameNameIsNotReplaced)
{
    dir.MakeFolder("out/pic.jpg");
    std::string source = dir.Write("src/pic.jpg", "A");
    // A folder also occupies its name, so the file moves on to the next number.
    EXPECT_EQ(CopyFileOrFolder(source.c_str(), out.c_str()), (dir / "out/pic1.jpg").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out/pic.jpg"));
}

TEST_F(CopyFileOrFolderTest, EmptySourceAndCopyIntoMissingFolder)
{
    // An empty source gives an empty path, not the path of the target folder.
    EXPECT_EQ(CopyFileOrFolder("", out.c_str()), "");
    std::string source = dir.Write("src/a.jpg", "A");
    CString result = CopyFileOrFolder(source.c_str(), (dir / "nowhere").c_str());
    EXPECT_EQ(result, (dir / "nowhere/a.jpg").c_str());
    EXPECT_TRUE(Recorded(result.str(), source));
}
