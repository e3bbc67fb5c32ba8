/*
 * Imports real picture files from a scratch folder into a project and checks which become scenes,
 * what each new scene holds and which message boxes appear. ImportScenePictures receives the
 * project, the paths, the projection kind, a folder log and a double of the scene page's services.
 * The test then compares the returned paths, the project's scenes, the logged calls and the
 * captured boxes, so that an added, a skipped and a refused picture can be told apart.
 */
#include "editing/SceneImport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/ScenePageServicesDouble.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SkinTestSupport.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Remembers every image folder it is given.
class CFolderLog : public CDocumentContextDouble::CFolders {
public:
    void SetImageFolder(const CString& filePath) override { images.push_back(filePath); }

    std::vector<CString> images;
};

class SceneImport : public ::testing::Test {
protected:
    SceneImport() { UseEnglishLibrary(); }

    CString Png(const std::string& name, int width, int height) const
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(width, height));
        CDC dc(bitmap);
        const CString path(folder / name);
        EXPECT_TRUE(dc.SavePng(path));
        return path;
    }
    std::vector<CString> Import(const std::vector<CString>& paths, EProjectionKind kind = EProjectionKind::Sphere)
    {
        return ImportScenePictures(project, paths, kind, folders, pages);
    }
    // Also checks that each box carries the error icon, so a test comparing captions covers that
    // too.
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const CMessageBoxRecord& box : boxes.Boxes()) {
            EXPECT_EQ(box.type, mb::ICONERROR) << box.caption.str();
            captions.push_back(box.caption.str());
        }
        return captions;
    }

    ScratchFolder folder;
    CTourProject project;
    CFolderLog folders;
    // Built from the project's own drawing object, so the project must be declared above it.
    CScenePageServicesDouble pages{project.GetKeyframeDrawing()};
    CScriptedMessageBoxPresenter boxes;
    // Declared after the presenter it refers to; members are destroyed in reverse order, so this
    // scope ends while the presenter still exists.
    CScopedMessageBoxPresenter boxScope{boxes};
};

} // namespace

TEST_F(SceneImport, OnlyNewPicturesThatLoadAndFitBecomeScenes)
{
    const CString hall = Png("hall.png", 40, 20);
    const CString known = Png("known.png", 30, 30);
    // Puts one path into the project beforehand, so that importing it again is a duplicate.
    auto existing = std::make_unique<CSceneRecord>();
    existing->imagePath = known;
    project.AddScene(std::move(existing));
    const CString broken(folder.Write("broken.jpg", "no picture here"));
    // Each of these two breaks one limit by a single pixel while the other side is far below its
    // own, so both limits are tested separately.
    const CString wide = Png("wide.png", 8001, 10);
    const CString tall = Png("tall.png", 10, 4001);
    const CString yard = Png("yard.png", 60, 30);

    // hall comes twice: its first import has already made it a scene of the project, so the second
    // is skipped within the same call.
    const std::vector<CString> added = Import({hall, known, broken, hall, wide, tall, yard});

    EXPECT_EQ(added, (std::vector<CString>{hall, yard}));
    // The existing scene stays at 0 and the two new ones follow it in the order chosen.
    ASSERT_EQ(project.GetSceneCount(), 3);
    EXPECT_EQ(project.GetSceneAt(1)->imagePath, hall);
    EXPECT_EQ(project.GetSceneAt(2)->imagePath, yard);
    // The undecodable file and the two too large ones each show their box;
    // the known path and the second hall pass quietly.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Picture Error", "Picture Too Large", "Picture Too Large"}));
    // One node is asked for per scene added, and none for a path that was skipped or refused.
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"node " + hall.str(), "node " + yard.str()}));
    // Every path chosen, skipped or not, leaves its folder as the last one.
    EXPECT_EQ(folders.images.size(), 7u);
}

TEST_F(SceneImport, APictureOfExactlyTheLargestSizeIsKept)
{
    const CString largest = Png("largest.png", 8000, 4000);
    EXPECT_EQ(Import({largest}), std::vector<CString>{largest});
    EXPECT_TRUE(boxes.Boxes().empty());
    const CSceneRecord* scene = project.GetSceneAt(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetImageWidth(), 8000);
    EXPECT_EQ(scene->GetImageHeight(), 4000);
}

TEST_F(SceneImport, ANewSceneIsNamedAfterItsFileAndHasItsKindsView)
{
    const CString street = Png("old street.png", 4000, 1000);
    Import({street}, EProjectionKind::Cylinder);
    const CSceneRecord* scene = project.GetSceneAt(0);
    ASSERT_NE(scene, nullptr);
    // The folder and the extension are dropped, while the space within the name is kept.
    EXPECT_EQ(scene->sceneName, "old street");
    EXPECT_EQ(scene->imageType, EProjectionKind::Cylinder);
    EXPECT_EQ(scene->loadingMode, ELoadingMode::Fade);
    EXPECT_EQ(scene->maxTilt, 38); // the geometry of the pages' double: a 400 x 300 view
    EXPECT_EQ(scene->maxFov, 92);
    EXPECT_TRUE(scene->IsInfoLoaded());
    EXPECT_GT(scene->GetFileSize(), 0);

    const CString plan = Png("plan.png", 1601, 901);
    Import({plan}, EProjectionKind::Flat);
    const CSceneRecord* flat = project.GetSceneAt(1);
    // The view starts at the picture's centre, rounded down: 1601 / 2 gives 800 and 901 / 2 gives
    // 450.
    EXPECT_EQ(flat->initialPan, 800);
    EXPECT_EQ(flat->initialTilt, 450);
    EXPECT_EQ(flat->initialFov, 512); // the scene viewer's width
}
