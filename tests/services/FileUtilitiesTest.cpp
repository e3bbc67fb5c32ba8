/*
 * Checks the small file helpers against real files, folders and a FIFO in a scratch folder. Mostly
 * it pins down the edge cases: what counts as a file, what a missing path answers, and that
 * probing or comparing leaves the disk as it was.
 */
#include "services/FileUtilities.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

TEST(FileUtilities, ExistenceOfFilesAndFolders)
{
    ScratchFolder dir;
    std::string file = dir.Write("a.txt", "abc");
    std::string folder = dir.MakeFolder("sub");

    EXPECT_TRUE(FileExists(file.c_str()));
    EXPECT_FALSE(FileExists(folder.c_str()));
    EXPECT_FALSE(FileExists((dir / "missing").c_str()));
    EXPECT_FALSE(FileExists(""));
    std::string pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(FileExists(pipe.c_str())); // and does not wait for a writer

    EXPECT_TRUE(FolderExists(folder.c_str()));
    EXPECT_FALSE(FolderExists(file.c_str()));
    EXPECT_FALSE(FolderExists((dir / "missing").c_str()));

    EXPECT_EQ(GetFileSizeOf(file.c_str()), 3u);
    // A folder and a missing path both answer 0, so a size of 0 does not tell whether an empty
    // file is there.
    EXPECT_EQ(GetFileSizeOf(folder.c_str()), 0u);
    EXPECT_EQ(GetFileSizeOf((dir / "missing").c_str()), 0u);
}

TEST(FileUtilities, CanCreateFileLeavesNothingBehind)
{
    ScratchFolder dir;
    std::string existing = dir.Write("a.txt", "keep");
    std::string fresh = dir / "new.txt";

    EXPECT_TRUE(CanCreateFile(existing.c_str()));
    EXPECT_TRUE(CanCreateFile(fresh.c_str()));
    // The probe must remove a file that it created itself, but leave the existing one with its 4
    // bytes.
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(GetFileSizeOf(existing.c_str()), 4u);

    EXPECT_FALSE(CanCreateFile((dir / "no/such/folder/x.txt").c_str()));
    std::string folder = dir.MakeFolder("sub");
    EXPECT_FALSE(CanCreateFile(folder.c_str()));
    // A failed probe must not remove the folder that stands at that path.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(FileUtilities, FilesAreEqualTable)
{
    ScratchFolder dir;
    std::string big(200000, 'x');
    std::string bigOther = big;
    // The sizes stay equal, so only a comparison that reads as far as byte 150000 finds the
    // difference.
    bigOther[150000] = 'y';
    struct Case {
        const char* first;
        const char* second;
        bool equal;
    };
    // Names are relative to the scratch folder, and missing1 and missing2 are deliberately never
    // written below.
    const Case cases[] = {
        {"same1", "same2", true},       {"same1", "other", false}, // same size, one byte differs
        {"same1", "longer", false},     {"big", "bigCopy", true},
        {"big", "bigOther", false},     // differs after the first block
        {"missing1", "missing2", true}, // neither can be read: both empty
        {"empty", "missing1", true},    {"empty", "same1", false},
    };
    dir.Write("same1", "hello");
    dir.Write("same2", "hello");
    dir.Write("other", "hellp");
    dir.Write("longer", "hello!");
    dir.Write("big", big);
    dir.Write("bigCopy", big);
    dir.Write("bigOther", bigOther);
    dir.Write("empty", "");
    for (const auto& c : cases) {
        EXPECT_EQ(FilesAreEqual((dir / c.first).c_str(), (dir / c.second).c_str()), c.equal)
            << c.first << " " << c.second;
    }
}
