/*
 * Runs the path helpers through tables of inputs and expected results, then asks a real temporary
 * folder and file what exists. The table tests use made-up paths and compare strings, with forward
 * slashes in the results even where the input had backslashes. Each failure message carries its
 * inputs, so a broken row can be found without a debugger.
 */
#include "base/ShellPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ShellPath, RelativePathTable)
{
    struct Case {
        const char* from;
        bool fromFolder;
        const char* to;
        const char* expected;
    };
    // With fromFolder false the last part of from is a file name and is dropped first. From
    // /home/a/b/tour.vtp to /home/c/d/x.jpg the shared part is /home, so b and a cost two "..",
    // giving ../../c/d/x.jpg.
    const Case cases[] = {
        {"/home/a/tour.vtp", false, "/home/a/pic.jpg", "./pic.jpg"},
        {"/home/a/tour.vtp", false, "/home/a/tour/pic.jpg", "./tour/pic.jpg"},
        {"/home/a/tour.vtp", false, "/home/x.jpg", "../x.jpg"},
        {"/home/a/b/tour.vtp", false, "/home/c/d/x.jpg", "../../c/d/x.jpg"},
        {"/home/a", true, "/home/a/x.jpg", "./x.jpg"},
        {"/home/a/", true, "/home/a/x.jpg", "./x.jpg"},
        {"/home/a", true, "/home/a", "."},
        {"/tour.vtp", false, "/pic.jpg", "./pic.jpg"},
        {"/tour.vtp", false, "/a/pic.jpg", "./a/pic.jpg"},
        {"/home/a/tour.vtp", false, "/pic.jpg", "../../pic.jpg"},
        {"\\home\\a\\tour.vtp", false, "\\home\\b\\x.jpg", "../b/x.jpg"},
        {"/home/a/./b/../tour.vtp", false, "/home/a/x.jpg", "./x.jpg"},
    };
    for (const auto& c : cases) {
        auto rel = PathRelativePathTo(c.from, c.fromFolder, c.to, false);
        ASSERT_TRUE(rel.has_value()) << c.from << " -> " << c.to;
        EXPECT_EQ(*rel, c.expected) << c.from << " -> " << c.to;
    }
    // A relative target shares no known start with an absolute path, so there is no result.
    EXPECT_FALSE(PathRelativePathTo("/home/a/t.vtp", false, "pic.jpg", false).has_value());
}

TEST(ShellPath, CombineAndSplitTable)
{
    struct Case {
        const char* folder;
        const char* more;
        const char* expected;
    };
    // Going above the root stays at the root, an absolute second part replaces the folder, and an
    // empty side leaves the other unchanged.
    const Case combine[] = {
        {"/home/a", "./pic.jpg", "/home/a/pic.jpg"},
        {"/home/a", "../x.jpg", "/home/x.jpg"},
        {"/home/a/", "b/c.jpg", "/home/a/b/c.jpg"},
        {"/home/a", ".\\tour\\pic.jpg", "/home/a/tour/pic.jpg"},
        {"/home/a", "..\\..\\x.jpg", "/x.jpg"},
        {"/", "x.jpg", "/x.jpg"},
        {"/", "../x.jpg", "/x.jpg"},
        {"/home/a", "/abs/x.jpg", "/abs/x.jpg"},
        {"", "rel/x.jpg", "rel/x.jpg"},
        {"/home/a", "", "/home/a"},
        {"", "", ""},
    };
    for (const auto& c : combine) {
        EXPECT_EQ(PathCombine(c.folder, c.more), c.expected) << c.folder << " + " << c.more;
    }

    struct Split {
        const char* path;
        const char* name;
        const char* folder;
        const char* root;
    };
    // A drive such as C: does not count as a root here, and the folder of a file in the root keeps
    // its slash.
    const Split splits[] = {
        {"/home/a/pic.jpg", "pic.jpg", "/home/a", "/"},
        {"/pic.jpg", "pic.jpg", "/", "/"},
        {"/", "", "/", "/"},
        {"pic.jpg", "pic.jpg", "", ""},
        {"a/b", "b", "a", ""},
        {"C:\\dir\\pic.jpg", "pic.jpg", "C:/dir", ""},
        {"", "", "", ""},
    };
    for (const auto& s : splits) {
        EXPECT_EQ(PathStripPath(s.path), s.name) << s.path;
        EXPECT_EQ(PathRemoveFileSpec(s.path), s.folder) << s.path;
        EXPECT_EQ(PathStripToRoot(s.path), s.root) << s.path;
    }
}

TEST(ShellPath, ExistenceOfFilesAndFolders)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("qm_shellpath_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the checks.
    std::ofstream(dir / "f.txt") << "x";
    CString folder(dir.string());
    CString file((dir / "f.txt").string());

    EXPECT_TRUE(PathFileExists(folder));
    EXPECT_TRUE(PathIsDirectory(folder));
    EXPECT_FALSE(PathIsExistingFile(folder));
    EXPECT_TRUE(PathFileExists(file));
    EXPECT_FALSE(PathIsDirectory(file));
    EXPECT_TRUE(PathIsExistingFile(file));
    EXPECT_FALSE(PathFileExists(folder + "/missing"));
    EXPECT_FALSE(PathFileExists(""));
    fs::remove_all(dir);
}
