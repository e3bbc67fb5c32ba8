#include "editing/WizardSkinList.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<CString> Entries(const CWizardSkinList& list)
{
    std::vector<CString> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetEntry(i));
    return entries;
}

} // namespace

// The blank skin comes first by its position, the skin files after it by
// name whatever order the folder is read in; other files and folders are
// not skins.
TEST(WizardSkinList, BlankSkinFirstThenTheSkinFilesSortedByName)
{
    ScratchFolder folder;
    for (const char* name : {"night.sk", "Harbour.sk", "meadow.SK", "(Blank Skin).sk", "notes.txt", "sk"})
        folder.Write(std::string("skin/") + name, "<Skin/>");
    folder.MakeFolder("skin/folder.sk");
    const CString skins(folder / "skin");

    const CWizardSkinList list(skins, "(Blank Skin)");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"(Blank Skin)", "(Blank Skin)", "Harbour", "meadow", "night"}));
    EXPECT_TRUE(list.IsBlank(0));
    EXPECT_EQ(list.GetSkinPath(0), "");
    EXPECT_EQ(list.GetPreviewPath(0), "");
    // A skin file named like the blank skin is a skin like any other.
    EXPECT_FALSE(list.IsBlank(1));
    EXPECT_EQ(list.GetSkinPath(1), folder / "skin/(Blank Skin).sk");
    EXPECT_EQ(list.GetSkinPath(3), folder / "skin/meadow.SK");
    EXPECT_EQ(list.GetPreviewPath(4), folder / "skin/night/_PREVIEW.SKP");
    EXPECT_EQ(list.GetEntry(5), "");
    EXPECT_EQ(list.GetSkinPath(-1), "");

    const CWizardSkinList none(CString(folder / "missing"), "(Blank Skin)");
    EXPECT_EQ(Entries(none), (std::vector<CString>{"(Blank Skin)"}));
}

TEST(WizardSkinList, ShippedSkinsComeWithTheirPreviews)
{
    const CWizardSkinList list(CString(std::string(QM_RUNTIME_DIR) + "/skin"), "(Blank Skin)");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"(Blank Skin)", "harbour", "meadow", "night"}));
    for (int i = 1; i < list.GetCount(); ++i) {
        EXPECT_TRUE(std::filesystem::is_regular_file(list.GetPreviewPath(i).str())) << list.GetPreviewPath(i);
    }
}
