#include "services/FolderTree.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"
#include "services/TempFolder.h"

#include "FileMode.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TEST(TempFiles, TempFileNameIsPrivateAndUnique)
{
    CString first = GetTempFileNameQM();
    CString second = GetTempFileNameQM();
    CTempFile holdFirst(first);
    CTempFile holdSecond(second);

    EXPECT_NE(first, second);
    EXPECT_EQ(first.Left(GetPrivateTempFolder().GetLength() + 3), GetPrivateTempFolder() + "/QM");
    EXPECT_TRUE(fs::is_regular_file(first.str()));
    EXPECT_EQ(fs::file_size(first.str()), 0u);
    EXPECT_EQ(FileMode(first.str()), 0600u);
    EXPECT_EQ(FileMode(GetPrivateTempFolder().str()), 0700u);
}

TEST(TempFiles, PrivateFolderIsMadeAgainWhenRemoved)
{
    CString folder = GetPrivateTempFolder();
    ASSERT_TRUE(DeleteFolderTree(folder));
    CTempFile file(GetTempFileNameQM());
    EXPECT_TRUE(fs::is_regular_file(file.GetPath().str()));
    EXPECT_EQ(FileMode(GetPrivateTempFolder().str()), 0700u);
}

TEST(TempFiles, TempFileDeletesItsFileAndToleratesNone)
{
    ScratchFolder dir;
    std::string made = dir.Write("t.tmp", "x");
    {
        CTempFile file(made.c_str());
    }
    EXPECT_FALSE(fs::exists(made));
    {
        CTempFile never((dir / "never.tmp").c_str());
    }
    {
        CTempFile folder(dir.MakeFolder("kept").c_str());
    }
    EXPECT_TRUE(fs::is_directory(dir / "kept"));
}

TEST(TempFiles, TempFolderRemovesTreeAlsoOnException)
{
    ScratchFolder dir;
    std::string tree = dir.MakeFolder("tree");
    dir.Write("tree/a.txt", "a");
    dir.Write("tree/sub/deeper/b.txt", "b");
    dir.Write("tree/.hidden/c.txt", "c");
    fs::permissions(dir / "tree/a.txt", fs::perms::owner_read);
    fs::permissions(dir / "tree/sub/deeper", fs::perms::owner_read | fs::perms::owner_exec);
    try {
        CTempFolder guard(tree.c_str());
        throw std::runtime_error("save failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fs::exists(tree));
    {
        CTempFolder missing((dir / "missing").c_str());
    }
}

TEST(TempFiles, DeleteFolderTreeRefusals)
{
    ScratchFolder dir;
    std::string file = dir.Write("file.txt", "x");
    EXPECT_FALSE(DeleteFolderTree((dir / "missing").c_str()));
    EXPECT_FALSE(DeleteFolderTree(file.c_str()));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(DeleteFolderTree(""));
    EXPECT_FALSE(DeleteFolderTree((dir / ".").c_str()));
    EXPECT_TRUE(fs::exists(file));
}

TEST(TempFiles, DeleteFolderTreeRemovesLinksWithoutFollowingThem)
{
    ScratchFolder dir;
    std::string outside = dir.Write("outside/keep.txt", "keep");
    std::string tree = dir.MakeFolder("tree");
    fs::create_directory_symlink(dir / "outside", dir / "tree/link");
    fs::create_symlink(outside, dir / "tree/filelink");
    fs::create_symlink(dir / "nothing", dir / "tree/dangling");

    EXPECT_FALSE(DeleteFolderTree((dir / "tree/link").c_str()));
    EXPECT_TRUE(DeleteFolderTree((tree + "/").c_str()));
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(outside));
}

TEST(TempFiles, DeleteFileForcedTable)
{
    ScratchFolder dir;
    std::string readOnly = dir.Write("ro.txt", "x");
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_TRUE(DeleteFileForced(readOnly.c_str()));
    EXPECT_FALSE(fs::exists(readOnly));
    EXPECT_TRUE(DeleteFileForced((dir / "missing.txt").c_str()));
    EXPECT_FALSE(DeleteFileForced(dir.MakeFolder("sub").c_str()));
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
}
