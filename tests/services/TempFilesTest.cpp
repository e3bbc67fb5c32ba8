/*
 * Covers temporary files and folders from creation to removal: private names, the guards CTempFile
 * and CTempFolder that delete in their destructors, and the deletion functions DeleteFolderTree
 * and DeleteFileForced. Much of it is about what must not be deleted, such as link targets, parent
 * folders and the root. Paths come from a ScratchFolder or the private temp folder.
 */
#include "services/FolderTree.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"
#include "services/TempFolder.h"

#include "FileMode.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TEST(TempFiles, TempFileNameIsPrivateAndUnique)
{
    CString first = GetTempFileNameQM();
    // The first file still exists at this point, so the second call has a name to avoid.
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
    // Takes the folder away after it was made once, so the next temp file works only if the folder
    // is created again.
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
        // CTempFile deletes files only; a folder at its path must survive the destructor.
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
    // Removing an entry needs write permission on its folder, so b.txt can go only after this
    // folder is made writable again. Root is not held back by this.
    fs::permissions(dir / "tree/sub/deeper", fs::perms::owner_read | fs::perms::owner_exec);
    try {
        // The guard is destroyed while the stack unwinds, before the handler is entered.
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

// "..", "." and the root are never emptied, in any spelling. The root is
// tried in a child process whose root is a scratch folder (chroot, in a user
// namespace when not run as root), so that a fault could empty only that.
TEST(TempFiles, DeleteFolderTreeRefusesTheRootAndDotDot)
{
    ScratchFolder dir;
    // One file on each level, so emptying any of the refused folders would show up in the last
    // loop.
    const std::vector<std::string> kept = {dir.Write("root/keep.txt", "x"), dir.Write("root/a/keep.txt", "x"),
                                           dir.Write("root/a/b/keep.txt", "x")};
    for (const std::string& path : {dir / "root/a/b/..", dir / "root/a/b/../", dir / "root/a/b/.", dir / "root/a/.."})
        EXPECT_FALSE(DeleteFolderTree(path.c_str())) << path;

    // A changed root holds only for the process that asks for it, so the child takes the risk and
    // the parent keeps its view of the files.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-safe calls and the code under test; _exit skips the
        // leak check, which needs the /proc that the new root lacks.
        if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0)
            ::_exit(77);
        // chroot does not move the working directory. Without the chdir, ".." and "." would still
        // name folders outside the new root; from /a/b, "../.." is the new root itself.
        if (::chroot((dir / "root").c_str()) != 0 || ::chdir("/a/b") != 0)
            ::_exit(77);
        // The exit status is the number of paths wrongly accepted, at most 10, so it cannot be
        // mistaken for the 77 that means the root could not be changed.
        int removed = 0;
        for (const char* path : {"/", "//", "/.", "/./", "/a/..", "/a/b/../..", "..", "../..", ".", "./"})
            removed += DeleteFolderTree(path) ? 1 : 0;
        ::_exit(removed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no chroot here: the root case was not tried";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "folders removed";
    // Looks at the files as well, since a call could delete content and still return false.
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}

TEST(TempFiles, DeleteFolderTreeRemovesLinksWithoutFollowingThem)
{
    ScratchFolder dir;
    std::string outside = dir.Write("outside/keep.txt", "keep");
    std::string tree = dir.MakeFolder("tree");
    fs::create_directory_symlink(dir / "outside", dir / "tree/link");
    fs::create_symlink(outside, dir / "tree/filelink");
    fs::create_symlink(dir / "nothing", dir / "tree/dangling");

    // A link to a folder is refused as the starting point, although links inside a tree are
    // removed with it.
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
    // A missing file counts as success, unlike a missing folder given to DeleteFolderTree.
    EXPECT_TRUE(DeleteFileForced((dir / "missing.txt").c_str()));
    EXPECT_FALSE(DeleteFileForced(dir.MakeFolder("sub").c_str()));
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
}
