#include "res/ResourceLibrary.h"
#include "services/ProgramFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The program folder as ./run.sh lays it out (the LayOutProgramFolder test
// installs this build into QM_PROGRAM_FOLDER first): complete for the
// installation check, with the content the program starts with.

namespace fs = std::filesystem;

TEST(ProgramFolderLayout, TheLaidOutFolderPassesTheInstallationCheck)
{
    const CString program(QM_PROGRAM_FOLDER);
    EXPECT_TRUE(CheckInstallation(program));
    EXPECT_TRUE(fs::is_regular_file(fs::path(QM_PROGRAM_FOLDER) / "quillmarch"));
}

TEST(ProgramFolderLayout, TheFoldersHoldTheLibrarySkinsSamplesAndHelp)
{
    const CProgramFolders folders = CProgramFolders::FromProgramFolder(CString(QM_PROGRAM_FOLDER));
    EXPECT_NE(CResourceLibrary::Load((fs::path(folders.language.str()) / "English.lang").string()), nullptr);
    EXPECT_TRUE(fs::is_regular_file(folders.helpFile.str()));
    for (const char* skin : {"harbour", "meadow", "night"}) {
        const fs::path folder = fs::path(folders.skin.str());
        EXPECT_TRUE(fs::is_regular_file(folder / (std::string(skin) + ".sk"))) << skin;
        EXPECT_TRUE(fs::is_regular_file(folder / skin / "_PREVIEW.SKP")) << skin;
    }
    for (const char* sample :
         {"hilltop-sphere.jpg", "harbour-cylinder.jpg", "old-town-flat.jpg", "town-map.jpg", "chime.au"})
        EXPECT_TRUE(fs::is_regular_file(fs::path(folders.image.str()) / sample)) << sample;
    // Nothing of the build's own is laid out: no CMake file, no placeholder.
    for (const auto& entry : fs::recursive_directory_iterator(QM_PROGRAM_FOLDER)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name, "CMakeLists.txt") << entry.path();
        EXPECT_NE(name, ".gitkeep") << entry.path();
        EXPECT_NE(name, "qm_skinmaker") << entry.path();
    }
}
