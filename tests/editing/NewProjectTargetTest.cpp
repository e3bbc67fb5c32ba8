/*
 * Checks how a path for a new project is proposed, how a given one is judged, and how the user is
 * asked before a file is replaced. The first two work on real files in a scratch folder; the
 * question is answered from a queue filled beforehand, so no box waits for a user.
 */
#include "editing/NewProjectTarget.h"

#include "tests/editing/EditingTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

TEST(NewProjectTarget, ProposedPathFollowsTheLargestNumberOfTheBase)
{
    struct Case {
        std::vector<const char*> files;
        const char* proposed;
    };
    // The number proposed is one above the largest found, so gaps are not filled: B1 and B7 give
    // B8. A name counts when it is the base, digits and .vtp, in either letter case, so b12.VTP
    // leads to B13 while "B7 copy.vtp" is passed over. A number too large for an int ends at
    // 2147483647 instead of wrapping.
    const Case cases[] = {
        {{}, "B1.vtp"},
        {{"B1.vtp", "B7.vtp"}, "B8.vtp"},
        {{"B.vtp", "Bx.vtp"}, "B1.vtp"},
        {{"B3.sk", "C9.vtp", "B9.txt", "AB5.vtp"}, "B1.vtp"},
        {{"b12.VTP", "B7 copy.vtp"}, "B13.vtp"},
        {{"B99999999999.vtp"}, "B2147483647.vtp"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // Made even when a case lists no files, so the folder exists to be searched.
        folder.MakeFolder("tours");
        for (const char* name : c.files)
            folder.Write(std::string("tours/") + name, "x");
        EXPECT_EQ(ProposeProjectPath(CString(folder / "tours"), "B"), folder / ("tours/" + std::string(c.proposed)))
            << c.proposed;
    }
}

TEST(NewProjectTarget, TargetsAreRefusedTakenWithAQuestionOrFree)
{
    ScratchFolder folder;
    const std::string existing = folder.Write("tours/Tour1.vtp", "x");
    EXPECT_EQ(CheckNewProjectTarget(""), ENewProjectTarget::Refused);
    EXPECT_EQ(CheckNewProjectTarget("Tour2.vtp"), ENewProjectTarget::Refused);
    EXPECT_EQ(CheckNewProjectTarget("./tours/Tour2.vtp"), ENewProjectTarget::Refused);
    EXPECT_EQ(CheckNewProjectTarget(CString(folder / "missing/Tour2.vtp")), ENewProjectTarget::Refused);
    EXPECT_EQ(CheckNewProjectTarget(CString(folder / "tours")), ENewProjectTarget::Refused) << "a folder";
    EXPECT_EQ(CheckNewProjectTarget(CString(existing)), ENewProjectTarget::Existing);
    EXPECT_EQ(CheckNewProjectTarget(CString(folder / "tours/Tour2.vtp")), ENewProjectTarget::Free);
    EXPECT_FALSE(std::filesystem::exists(folder / "tours/Tour2.vtp")) << "the check leaves nothing behind";
    // Root may write despite the mode bits, so this refusal can be tested only as another user.
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder / "tours",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(CheckNewProjectTarget(CString(folder / "tours/Tour2.vtp")), ENewProjectTarget::Refused);
    }
    EXPECT_TRUE(IsRelativePath("Tour1.vtp"));
    EXPECT_TRUE(IsRelativePath(""));
    EXPECT_FALSE(IsRelativePath("/tours/Tour1.vtp"));
    EXPECT_FALSE(IsRelativePath("\\tours\\Tour1.vtp"));
}

TEST(NewProjectTarget, ReplacingAsksWithNoAsTheDefault)
{
    CEnglishBoxes boxes;
    boxes.presenter.QueueAnswer(IDNO);
    boxes.presenter.QueueAnswer(IDYES);
    EXPECT_FALSE(ConfirmReplaceExistingFile(nullptr));
    EXPECT_TRUE(ConfirmReplaceExistingFile(nullptr));
    ASSERT_EQ(boxes.presenter.Boxes().size(), 2u);
    // The second button of a Yes/No box is No, so pressing Enter at once keeps the file.
    EXPECT_EQ(boxes.presenter.Boxes()[0].type, mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2);
    EXPECT_EQ(boxes.Captions()[0], LoadResString(62960));
    EXPECT_FALSE(boxes.Text(0).IsEmpty());
}
