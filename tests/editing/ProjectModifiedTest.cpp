#include "editing/ProjectModified.h"

#include "tests/editing/FileCommandsFixture.h"
#include "tourproject/SceneRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

std::set<std::string> FolderContent(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

} // namespace

// The project against its file in each state; the test leaves nothing in
// the project's folder, nor a temporary file of its own anywhere.
TEST(ProjectModified, ProjectAgainstItsFile)
{
    FileCommandsFixture f;
    const CString path = f.Tour("Tour1.vtp");
    f.MakeNewProject(path);
    EXPECT_FALSE(IsProjectModified(f.project, path, true, f.services)) << "the template, never written";

    // Pictures beside the project: a scene's picture in a sub-folder and a
    // skin picture copied into the project's picture folder.
    fs::create_directory(f.folder / "tours/pictures");
    fs::copy_file(f.Media("hall.png").str(), f.folder / "tours/pictures/hall.png");
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = CString(f.folder / "tours/pictures/hall.png");
    scene->sceneName = "Hall";
    f.project.AddScene(std::move(scene));
    f.services.window.SetViewBackImage(f.Media("back.png"));
    EXPECT_TRUE(IsProjectModified(f.project, path, true, f.services)) << "no file yet";
    ASSERT_TRUE(f.commands.SaveProjectAs(true));
    const std::set<std::string> saved = FolderContent(f.folder / "tours");
    EXPECT_EQ(saved, (std::set<std::string>{"Tour1.vtp", "Tour1", "Tour1/back.png", "pictures", "pictures/hall.png"}));

    EXPECT_FALSE(IsProjectModified(f.project, path, true, f.services)) << "unchanged, pictures beside it";
    EXPECT_EQ(FolderContent(f.folder / "tours"), saved);

    f.project.GetSceneAt(0)->sceneName = "Great Hall";
    EXPECT_TRUE(IsProjectModified(f.project, path, true, f.services)) << "edited";
    EXPECT_FALSE(IsProjectModified(f.project, path, false, f.services)) << "no file, not the template";
    fs::remove(path.str());
    f.project.GetSceneAt(0)->sceneName = "Hall";
    EXPECT_TRUE(IsProjectModified(f.project, path, true, f.services)) << "file gone";
    EXPECT_TRUE(f.boxes.presenter.Boxes().empty());
    EXPECT_EQ(FolderContent(f.folder / "tours"),
              (std::set<std::string>{"Tour1", "Tour1/back.png", "pictures", "pictures/hall.png"}));
}

// The copy cannot be made beside the file (here its folder is a plain
// file, which no process may write into): the failure is shown and the
// project counts as modified, so that the user is asked rather than losing
// the edits.
TEST(ProjectModified, AnUnwritableFolderCountsAsModified)
{
    FileCommandsFixture f;
    f.folder.Write("tours/plain", "x");
    const CString path = f.Tour("plain/Tour1.vtp");
    f.MakeNewProject(path);
    f.services.window.SetWidth(500);
    EXPECT_TRUE(IsProjectModified(f.project, path, true, f.services));
    EXPECT_EQ(f.boxes.Captions(), (std::vector<CString>{LoadResString(62772)}));
    EXPECT_EQ(f.boxes.Text(0), "EM056: " + LoadResString(62767));
}
