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
