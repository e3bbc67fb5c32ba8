/*
 * Checks the path helpers, mostly with tables of inputs and expected results. The functions are
 * tested as work on text: the paths in the tables need not exist. Both '/' and '\\' count as
 * separators, and stored paths are relative to the folder of a base file, such as a project.
 * MakeRelativePath and MakeAbsolutePath are run against each other, because a path that is stored
 * and read back must come out the same.
 */
#include "services/PathUtilities.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PathUtilities, SplitTable)
{
    struct Case {
        const char* path;
        const char* name;
        const char* title;
        const char* folder;
    };
    // The title loses only the last extension, so "a.b.jpg" gives "a.b", and a dot in a folder
    // name is not taken for one. The folder comes without its trailing separator, except for the
    // root. A path with no separator is returned whole as its own folder, so callers cannot take
    // an empty result as the sign of a bare name.
    const Case cases[] = {
        {"a.txt", "a.txt", "a", "a.txt"},
        {"/dir/", "", "", "/dir"},
        {"/x/a.b.jpg", "a.b.jpg", "a.b", "/x"},
        {"/x/README", "README", "README", "/x"},
        {"/home/t/tour.vtp", "tour.vtp", "tour", "/home/t"},
        {"/tour.vtp", "tour.vtp", "tour", "/"},
        {"./title/pic.jpg", "pic.jpg", "pic", "./title"},
        {"C:\\x\\a.b.jpg", "a.b.jpg", "a.b", "C:\\x"},
        {".\\title\\pic.jpg", "pic.jpg", "pic", ".\\title"},
        {"/a.dir/file", "file", "file", "/a.dir"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(GetFileTitlePart(c.path), c.title) << c.path;
        EXPECT_EQ(GetFolderPart(c.path), c.folder) << c.path;
    }
}

TEST(PathUtilities, EnsureExtensionComparesInUpperCase)
{
    // A match in any case leaves the path as it was typed. A different extension is kept and the
    // wanted one added after it, not put in its place.
    EXPECT_EQ(EnsureExtension("/t/Tour.SK", ".sk"), "/t/Tour.SK");
    EXPECT_EQ(EnsureExtension("/t/Tour", ".sk"), "/t/Tour.sk");
    EXPECT_EQ(EnsureExtension("/t/Tour.vtp", ".sk"), "/t/Tour.vtp.sk");
    EXPECT_EQ(EnsureExtension("/t/Tour.vtp", ".VTP"), "/t/Tour.vtp");
}

TEST(PathUtilities, JoinPathAddsOneSeparator)
{
    EXPECT_EQ(JoinPath("/out", "a.jpg"), "/out/a.jpg");
    EXPECT_EQ(JoinPath("/out/", "a.jpg"), "/out/a.jpg");
    EXPECT_EQ(JoinPath("/", "a.jpg"), "/a.jpg");
}

TEST(PathUtilities, RelativeAndAbsoluteTable)
{
    // base file, stored (relative) form, resolved form
    struct Case {
        const char* base;
        const char* relative;
        const char* absolute;
    };
    // Each row is checked in both directions. For "../../r/x.jpg" the first step up leads from
    // /p/q to /p, the second to the root, and r/x.jpg is added there. Files at or below the base
    // folder get a leading "./".
    const Case cases[] = {
        {"/p/tour.vtp", "./img/a.jpg", "/p/img/a.jpg"},
        {"/p/tour.vtp", "./a.jpg", "/p/a.jpg"},
        {"/p/q/tour.vtp", "../x.jpg", "/p/x.jpg"},
        {"/p/q/tour.vtp", "../../r/x.jpg", "/r/x.jpg"},
        {"/tour.vtp", "./a.jpg", "/a.jpg"},
        {"/tour.vtp", "./img/a.jpg", "/img/a.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeRelativePath(c.base, c.absolute), c.relative) << c.base << " " << c.absolute;
        EXPECT_EQ(MakeAbsolutePath(c.base, c.relative), c.absolute) << c.base << " " << c.relative;
    }
}

TEST(PathUtilities, MakeAbsolutePathForms)
{
    struct Case {
        const char* base;
        const char* path;
        const char* expected;
    };
    // Dot parts are resolved as text: "./a/../b/./c.jpg" drops "a" again and becomes b/c.jpg.
    // Steps up beyond the root stay at the root. Backslashes turn into '/' when the path is
    // resolved, but not when it is returned untouched.
    const Case cases[] = {
        {"/p/tour.vtp", "img/a.jpg", "/p/img/a.jpg"},
        {"/p/tour.vtp", "/abs/a.jpg", "/abs/a.jpg"},
        {"/p/tour.vtp", ".\\title\\a.jpg", "/p/title/a.jpg"},
        {"/p/q/tour.vtp", "..\\x.jpg", "/p/x.jpg"},
        {"/p/tour.vtp", "./a/../b/./c.jpg", "/p/b/c.jpg"},
        {"/tour.vtp", "../../a.jpg", "/a.jpg"},
        {"/p/tour.vtp", "missing/never.jpg", "/p/missing/never.jpg"},
        // A base without a folder, or none, leaves the path as it stands.
        {"tour.vtp", "img/a.jpg", "img/a.jpg"},
        {"", "img\\a.jpg", "img\\a.jpg"},
        // No file set stays no file, not the project's folder.
        {"/p/tour.vtp", "", ""},
    };
    // The current folder belongs to the whole process, so resolving a path must not change it, not
    // even for a while as seen by other threads.
    const auto currentBefore = std::filesystem::current_path();
    for (const auto& c : cases) {
        EXPECT_EQ(MakeAbsolutePath(c.base, c.path), c.expected) << c.base << " + " << c.path;
    }
    EXPECT_EQ(std::filesystem::current_path(), currentBefore);
}

TEST(PathUtilities, MakeRelativePathWithoutRelativeFormKeepsThePath)
{
    // A path that is already relative, or empty, comes back unchanged, and letter case is kept.
    EXPECT_EQ(MakeRelativePath("/p/tour.vtp", "img/a.jpg"), "img/a.jpg");
    EXPECT_EQ(MakeRelativePath("/p/tour.vtp", ""), "");
    EXPECT_EQ(MakeRelativePath("/p/tour.vtp", "/p/Img/A.jpg"), "./Img/A.jpg");
}
