#include "tests/windows/pages/ScenePageTestSupport.h"
#include "tests/windows/shell/DocumentOwnerDouble.h"

#include "editing/SceneImport.h"
#include "tourproject/TourProject.h"
#include "ui/SliderCtrl.h"
#include "windows/pages/SceneViewPageIds.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

using namespace scenetest;

namespace {

// A workspace with its pages in a host dialog, over a document of two
// scenes (a sphere and a cylinder) that the scene list page lists.
class WorkspaceScenePages : public ::testing::Test {
protected:
    WorkspaceScenePages()
    {
        ImportScenePictures(owner.project, {kSphere}, EProjectionKind::Sphere, owner, workspace);
        ImportScenePictures(owner.project, {kCylinder}, EProjectionKind::Cylinder, owner, workspace);
        // As after reading a project.
        workspace.MarkScenePanesStale();
        CProjectFileServices& files = workspace;
        files.RefreshSceneList();
        guitest::Pump(100);
    }

    CEnglishLibrary library;
    CScriptedMessageBoxPresenter boxes;
    CScopedMessageBoxPresenter boxScope{boxes};
    CDocumentOwnerDouble owner;
    CWorkspaceDlg workspace{owner};
    CPageHost host{workspace};
};

} // namespace

TEST_F(WorkspaceScenePages, TheSceneGoesAlongAndTheSceneViewPageIsCommittedWhenLeft)
{
    CSceneListPage& list = workspace.GetSceneListPage();
    CSceneViewPage& view = workspace.GetSceneViewPage();
    workspace.ShowSceneListPage();
    EXPECT_EQ(workspace.GetLastScenePage(), 1);
    list.SelectScene(kCylinder);
    EXPECT_EQ(list.GetCurrentSceneName(), kCylinder);

    // The scene list page's scene is carried to the scene view page.
    workspace.ShowSceneViewPage();
    guitest::Pump(200);
    EXPECT_EQ(workspace.GetLastScenePage(), 2);
    EXPECT_EQ(view.GetEditedScene(), kCylinder);
    EXPECT_EQ(view.GetListedScene(), kCylinder);

    // An edit, then the visible page chosen again: it stays, and is committed.
    ClickControl(view, IDC_FOV);
    wxUIActionSimulator input;
    input.Char(WXK_HOME);
    guitest::Pump(200);
    const int fov = view.GetControl<CSliderCtrl>(IDC_FOV)->GetPos();
    EXPECT_NE(owner.project.GetSceneAt(1)->initialFov, fov);
    workspace.ShowSceneViewPage();
    EXPECT_EQ(workspace.GetVisiblePage(), CWorkspaceDlg::kSceneViewPage);
    EXPECT_EQ(owner.project.GetSceneAt(1)->initialFov, fov);

    // Through the map page back to the scene list page: the scene comes from
    // the last scene page, the scene view page.
    view.SelectListedScene(kSphere);
    EXPECT_EQ(view.GetEditedScene(), kSphere);
    workspace.ShowMapPage();
    list.SelectScene(kCylinder);
    workspace.ShowSceneListPage();
    EXPECT_EQ(list.GetCurrentSceneName(), kSphere);
    EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{0});
    host.SaveScreenshot("scene-pages-workspace.png");
}

// Opening a project makes the scene view page forget its scene: the commit
// before the next save must not write the old scene's controls into a scene
// of the same picture in the project opened since.
TEST_F(WorkspaceScenePages, ReleasingTheProjectsObjectsForgetsTheScene)
{
    CSceneViewPage& view = workspace.GetSceneViewPage();
    workspace.ShowSceneViewPage();
    ASSERT_EQ(view.GetEditedScene(), kSphere);
    CProjectFileServices& files = workspace;
    files.ReleaseProjectObjects();
    EXPECT_TRUE(view.GetEditedScene().IsEmpty());

    // The project read: a scene of the same picture with values of its own.
    CSceneRecord& scene = *owner.project.GetSceneAt(0);
    scene.sceneName = "Read from the file";
    scene.initialFov = 77;
    workspace.BeginModelSync();
    workspace.EndModelSync();
    EXPECT_EQ(scene.sceneName, "Read from the file");
    EXPECT_EQ(scene.initialFov, 77);
}

// A loading mode that the transition list does not offer is kept, not
// replaced by the list's selection of the scene shown before.
TEST_F(WorkspaceScenePages, ATransitionTheListLacksIsKept)
{
    CSceneViewPage& view = workspace.GetSceneViewPage();
    owner.project.GetSceneAt(0)->loadingMode = ELoadingMode::Blinds;
    owner.project.GetSceneAt(1)->loadingMode = FromFileValue<ELoadingMode>(7);
    workspace.ShowSceneViewPage();
    view.SelectListedScene(kCylinder);
    ASSERT_EQ(view.GetEditedScene(), kCylinder);
    workspace.BeginModelSync();
    workspace.EndModelSync();
    EXPECT_EQ(FileValue(owner.project.GetSceneAt(1)->loadingMode), 7);
    EXPECT_EQ(owner.project.GetSceneAt(0)->loadingMode, ELoadingMode::Blinds);
}
