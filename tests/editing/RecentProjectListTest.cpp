/*
 * Writes small settings files into a scratch folder and checks what ReadRecentProjects makes of
 * them: the names and absolute paths listed, or an empty list and one message box when the list
 * cannot be read. The boxes are captured, so each test can tell a quiet result from a reported
 * one.
 */
#include "editing/RecentProjectList.h"

#include "tests/editing/EditingTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Settings(const std::string& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>" + content + "</Settings>\n";
}

} // namespace

// Entries stored relative to the folder of config.xml are listed by their
// file name and opened by their absolute path, newest first.
TEST(RecentProjectList, EntriesAreNamedByFileAndMadeAbsolute)
{
    CEnglishBoxes boxes;
    ScratchFolder folder;
    const std::string config =
        folder.Write("program/config.xml", Settings("<FileMRU><FilePath>./samples/Tour2.vtp</FilePath>"
                                                    "<FilePath>/elsewhere/Hall.vtp</FilePath>"
                                                    "<FilePath>..\\tours\\Old.vtp</FilePath></FileMRU>"));
    const std::vector<CRecentProject> projects = ReadRecentProjects(CString(config));
    // "./samples" is resolved from the program folder that holds config.xml, and "..\tours" climbs
    // out of it with its backslashes accepted. The test creates none of these projects, so an
    // entry is listed without its file being there.
    EXPECT_EQ(projects, (std::vector<CRecentProject>{{"Tour2.vtp", CString(folder / "program/samples/Tour2.vtp")},
                                                     {"Hall.vtp", "/elsewhere/Hall.vtp"},
                                                     {"Old.vtp", CString(folder / "tours/Old.vtp")}}));
    EXPECT_TRUE(boxes.presenter.Boxes().empty());

    // An empty FileMRU element is a valid list without entries and raises no box; the next test
    // leaves the element out, which is an error.
    const std::string empty = folder.Write("empty/config.xml", Settings("<FileMRU/>"));
    EXPECT_TRUE(ReadRecentProjects(CString(empty)).empty());
    EXPECT_TRUE(boxes.presenter.Boxes().empty());
}

TEST(RecentProjectList, AMissingOrDamagedSettingsFileIsEM057)
{
    CEnglishBoxes boxes;
    ScratchFolder folder;
    const std::string noList = folder.Write("a/config.xml", Settings(""));
    for (const std::string& config : {folder / "missing/config.xml", noList}) {
        // Clears the box of the previous round, so that the count of one holds for this file
        // alone.
        boxes.presenter.ClearBoxes();
        EXPECT_TRUE(ReadRecentProjects(CString(config)).empty());
        ASSERT_EQ(boxes.presenter.Boxes().size(), 1u) << config;
        EXPECT_EQ(boxes.Captions()[0], LoadResString(62768));
        EXPECT_EQ(boxes.Text(0), "EM057: " + LoadResString(62763));
    }
}
