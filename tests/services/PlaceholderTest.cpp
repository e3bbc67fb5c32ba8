/*
 * Covers the placeholder texts that stand where a file path is expected, such as "(Default)". They
 * are looked up in the loaded string library, so what counts as a placeholder changes with it. The
 * path, copy and display functions must let the no-file text through and treat the rest as paths.
 */
#include "services/CopyFileOrFolder.h"
#include "services/CopyRecordingGuard.h"
#include "services/PathUtilities.h"
#include "services/PlaceholderText.h"

#include "TestLibrary.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Placeholders, TextsComeFromTheLibrary)
{
    {
        TestLibrary library;
        EXPECT_EQ(PlaceholderText(IDS_DEFAULT_IMAGE), "(Default)");
        EXPECT_EQ(PlaceholderText(IDS_UNSET_VALUE), "(None)");
        EXPECT_TRUE(IsNoFilePlaceholder("(Default)"));
        EXPECT_FALSE(IsNoFilePlaceholder("/p/(Default)"));
    }
    // The block above has ended and its library with it, so the lookup gives an empty text. An
    // empty path must still not match that empty placeholder.
    EXPECT_EQ(PlaceholderText(IDS_DEFAULT_IMAGE), "");
    EXPECT_FALSE(IsNoFilePlaceholder(""));
}

TEST(Placeholders, OnlyTheExactNoFileTextPassesThrough)
{
    TestLibrary library;
    ScratchFolder dir;
    CCopyRecordingGuard recording;

    EXPECT_EQ(MakeAbsolutePath("/p/tour.vtp", "(Default)"), "(Default)");
    // Only the whole text counts; as part of a path, "(Default)" is an ordinary file name.
    // "(None)" gets no exception here either.
    EXPECT_EQ(MakeAbsolutePath("/p/tour.vtp", "x/(Default)"), "/p/x/(Default)");
    EXPECT_EQ(MakeAbsolutePath("/p/tour.vtp", "(None)"), "/p/(None)");

    EXPECT_EQ(CopyFileOrFolder("(Default)", dir.Path().c_str()), "(Default)");
    // The placeholder is handed back without anything being copied.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(Placeholders, DisplayFileNameTable)
{
    TestLibrary library;
    struct Case {
        const char* folder;
        const char* path;
        const char* expected;
    };
    // Unlike the path functions, the display name goes by how the path ends, so "/p/(None)" is
    // shown as empty. Other paths keep just their file name, behind the given folder.
    const Case cases[] = {
        {"tour", "/p/pics/a.jpg", "./tour/a.jpg"},
        {"tour", "C:\\pics\\a.jpg", "./tour/a.jpg"},
        {"tour", "(None)", ""},
        {"tour", "/p/(None)", ""}, // ends with the unset text
        {"tour", "(Default)", "(Default)"},
        {"tour", "./x/(Default)", "(Default)"}, // ends with the no-file text
        {"tour", "/p/pics/", ""},
        {"tour", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDisplayFileName(c.folder, c.path), c.expected) << c.path;
    }
}

TEST(Placeholders, WithoutALibraryNothingIsAPlaceholder)
{
    EXPECT_EQ(GetDisplayFileName("tour", "/p/a.jpg"), "./tour/a.jpg");
    EXPECT_EQ(MakeAbsolutePath("/p/tour.vtp", "(Default)"), "/p/(Default)");
}
