#include "windows/shell/TourEditorApp.h"

#include "services/CommandIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An application object made beside the test program's own, without its
// start-up. The toolkit makes every new application object the running one;
// the test program's comes back afterwards.
class TourEditorApp : public ::testing::Test {
protected:
    void SetUp() override { m_app = std::make_unique<CTourEditorApp>(); }
    void TearDown() override
    {
        m_app.reset();
        wxApp::SetInstance(m_previous);
    }

    wxAppConsole* m_previous = wxApp::GetInstance();
    std::unique_ptr<CTourEditorApp> m_app;
};

std::unique_ptr<CSceneRecord> Scene(const char* imagePath)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = imagePath;
    return scene;
}

} // namespace

TEST_F(TourEditorApp, SceneViewerIgnoresTheMouseAndOnlyThePathViewerShowsItsButtons)
{
    EXPECT_TRUE(m_app->GetSceneViewer().IsMouseDisabled());
    EXPECT_FALSE(m_app->GetSceneViewer().IsButtonStripShown());
    EXPECT_FALSE(m_app->GetPathViewer().IsMouseDisabled());
    EXPECT_TRUE(m_app->GetPathViewer().IsButtonStripShown());
    EXPECT_FALSE(m_app->GetViewerHolder().GetViewer().IsButtonStripShown());
    EXPECT_NE(&m_app->GetSceneViewer(), &m_app->GetPathViewer());
    EXPECT_EQ(m_app->GetPublishController().GetJobKind(), CPublishController::NoJob);
    EXPECT_FALSE(m_app->HasFile());
}

TEST_F(TourEditorApp, ScenePagesAndPublishPageAreEnabledOnceTheProjectHasAScene)
{
    const int scenePages[] = {ID_SHOW_SCENE_VIEW_PAGE, ID_SHOW_TOUR_PATH_PAGE, ID_SHOW_HOTSPOT_PAGE, ID_SHOW_MAP_PAGE,
                              ID_SHOW_PUBLISH_PAGE};
    for (int id : scenePages) {
        EXPECT_EQ(m_app->RouteUpdate(id).Enabled(), std::optional<bool>(false)) << id;
    }
    EXPECT_NE(m_app->RouteUpdate(ID_SHOW_SKIN_PAGE).Enabled(), std::optional<bool>(false));

    m_app->GetProject().AddScene(Scene("/tmp/qm_app_scene.jpg"));
    EXPECT_TRUE(m_app->HasScenes());
    for (int id : scenePages) {
        EXPECT_NE(m_app->RouteUpdate(id).Enabled(), std::optional<bool>(false)) << id;
    }
}

TEST_F(TourEditorApp, AsTheDocumentsOwnerItGivesItsOwnPartsAndAlwaysACodec)
{
    CDocumentOwner& owner = *m_app;
    EXPECT_EQ(&owner.GetProject(), &m_app->GetProject());
    EXPECT_EQ(&owner.GetCommandChecks(), &m_app->GetCommandChecks());
    EXPECT_EQ(&owner.GetVisitor(), static_cast<CSkinElementVisitor*>(m_app.get()));
    EXPECT_EQ(&owner.GetMainWindowServices(), static_cast<CMainWindowServices*>(m_app.get()));
    EXPECT_EQ(&owner.GetFolderServices(), static_cast<CFolderServices*>(m_app.get()));
    // Without start-up no codec was made: the first file that needs one
    // gets one, and the same one from then on.
    CPasswordCodec& codec = owner.GetPasswordCodec();
    EXPECT_EQ(&owner.GetPasswordCodec(), &codec);

    owner.SetSkinElementFlags(CSkinElementFlags{false, true});
    EXPECT_EQ(m_app->GetSkinElementFlags(), (CSkinElementFlags{false, true}));
}

TEST_F(TourEditorApp, SkinToolsAreCheckedByTheirFlagsAndTheOnceOnlyKindsWaitForTheSkin)
{
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_SELECT_TOOL).Checked(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Checked(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_UNUSED_TOOL).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_SKIN_TOOL_32778).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Enabled(), std::optional<bool>(true));

    // Without a workspace the command still keeps the flags.
    EXPECT_TRUE(m_app->RouteCommand(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_TRUE(m_app->GetCommandChecks().IsChecked(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_FALSE(m_app->GetCommandChecks().IsChecked(ID_SKIN_SELECT_TOOL));

    CSkinElementFlags flags;
    flags.viewer = true;
    m_app->SetSkinElementFlags(flags);
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_VIEWER).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_MAP).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(m_app->RouteUpdate(ID_INSERT_IMAGESET).Enabled(), std::optional<bool>(true));
}
