/*
 * Checks where the program looks for its folders, what makes an installation complete and how the
 * window title is put together. The folders are derived from the program folder as text, while the
 * installation check looks at real files in a scratch folder. The title needs a loaded language
 * library for the program's name.
 */
#include "services/ProgramFolders.h"
#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(ProgramFolders, FoldersBesideTheProgram)
{
    // This folder need not exist. Project, image and sound all start in the same samples folder.
    CProgramFolders f = CProgramFolders::FromProgramFolder("/opt/qm");
    EXPECT_EQ(f.skin, "/opt/qm/skin");
    EXPECT_EQ(f.project, "/opt/qm/samples");
    EXPECT_EQ(f.image, "/opt/qm/samples");
    EXPECT_EQ(f.sound, "/opt/qm/samples");
    EXPECT_EQ(f.output, "/opt/qm/output");
    EXPECT_EQ(f.helpFile, "/opt/qm/help/quillmarch.htm");
    EXPECT_EQ(f.language, "/opt/qm/language");
    EXPECT_FALSE(CProgramFolders::RunningProgramFolder().IsEmpty());
}

TEST(ProgramFolders, InstallationCheckNeedsEachItem)
{
    fs::path dir = fs::temp_directory_path() / ("qm_install_" + std::to_string(::getpid()));
    struct Case {
        const char* missing;
        bool complete;
    };
    const Case cases[] = {
        {nullptr, true},   {"config.xml", false}, {"samples", false},
        {"output", false}, {"resources", false},  {"skin", false},
    };
    for (const auto& c : cases) {
        // Each case starts from a complete set and takes away one item, so a false result can be
        // put down to that item alone.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "config.xml") << "<Settings/>";
        for (const char* folder : {"samples", "output", "resources", "skin"})
            fs::create_directory(dir / folder);
        if (c.missing)
            fs::remove_all(dir / c.missing);
        EXPECT_EQ(CheckInstallation(dir.string().c_str()), c.complete) << (c.missing ? c.missing : "nothing missing");
    }
    // A folder named config.xml is not the settings file.
    fs::remove(dir / "config.xml");
    // The name alone does not satisfy the check; it has to be a file.
    fs::create_directory(dir / "config.xml");
    EXPECT_FALSE(CheckInstallation(dir.string().c_str()));
    fs::remove_all(dir);
}

TEST(ProgramFolders, WindowTitle)
{
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CString name = LoadResString(62775);
    // Without the name the comparisons below would pass or fail for the wrong reason, so the test
    // stops here.
    ASSERT_FALSE(name.IsEmpty());
    EXPECT_EQ(MakeWindowTitle(""), name);
    EXPECT_EQ(MakeWindowTitle("tour.vtp"), name + "-tour.vtp");
    // The resource module is shared by the process, so it is cleared for the tests that follow.
    SetResourceModule(nullptr);
}
