#include "tests/windows/pages/ScenePageTestSupport.h"

#include "editing/SceneImport.h"
#include "tourproject/TourProject.h"
#include "ui/SliderCtrl.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/pages/SceneViewPage.h"
#include "windows/pages/SceneViewPageIds.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace scenetest;

namespace {

// The scene view page in a host dialog, over a document holding the three
// sample panoramas (sphere, cylinder, flat), shown as the workspace shows
// it when the page is entered.
class SceneViewPage : public ::testing::Test {
protected:
    SceneViewPage()
    {
        // As the application's scene viewer.
        viewer.SetMouseDisabled(true);
        viewer.ShowButtonStrip(false);
        pages.geometry = page.GetViewGeometry();
        const std::pair<CString, EProjectionKind> scenes[] = {
            {kSphere, EProjectionKind::Sphere}, {kCylinder, EProjectionKind::Cylinder}, {kFlat, EProjectionKind::Flat}};
        for (const auto& [picture, kind] : scenes) {
            ImportScenePictures(document.project, {picture}, kind, document.folders, pages);
        }
        page.GetScenePane().EnableSelectionNotify();
        page.GetScenePane().SyncWithProject();
        guitest::Pump(300);
    }

    CSceneRecord& Scene(int index) { return *document.project.GetSceneAt(index); }
    CSliderCtrl& Slider(int id) { return *page.GetControl<CSliderCtrl>(id); }
    CString Text(int id) { return page.GetDlgItemText(id); }
    // A click on a row of the scene list pane.
    void ChooseRow(int row) { ClickRow(*page.GetScenePane().GetControl<CListCtrl>(IDC_SCENE_LIST), row); }
    // The slider gets the focus by a click on its middle, then the keys.
    void SlideByKeys(CWnd& dialog, int id, int key, int times)
    {
        ClickControl(dialog, id);
        wxUIActionSimulator input;
        for (int i = 0; i < times; ++i) {
            input.Char(key);
            guitest::Pump(40);
        }
        guitest::Pump(150);
    }

    CEnglishLibrary library;
    CDocumentContextDouble document;
    CScenePageServicesDouble pages{document.project.GetKeyframeDrawing()};
    CPanoViewer viewer{CPanoViewerWndFactory::Instance()};
    CSceneViewPage page{document.context, viewer};
    CPageHost host{page};
};

} // namespace

TEST_F(SceneViewPage, SlidersNameAndChoosingAnotherSceneAndBack)
{
    // The pane chose the first scene: its texts, sliders and view.
    EXPECT_EQ(page.GetEditedScene(), kSphere);
    EXPECT_EQ(Text(IDC_SCENE_NAME), "hilltop-sphere");
    EXPECT_EQ(Slider(IDC_TILT).GetRangeMin(), -90);
    EXPECT_EQ(Slider(IDC_FOV).GetPos(), 100);
    EXPECT_EQ(page.GetViewer().GetImagePath(), kSphere);
    EXPECT_FALSE(page.IsModified());

    // The initial pan by keys: the limit sliders are narrowed to it.
    SlideByKeys(page, IDC_PAN, WXK_RIGHT, 5);
    const int pan = Slider(IDC_PAN).GetPos();
    EXPECT_NE(pan, 0);
    EXPECT_EQ(Text(IDC_PAN_TEXT), CString(std::to_string(pan)));
    EXPECT_EQ(Slider(IDC_PAN_MIN).GetRangeMax(), pan);
    EXPECT_EQ(Slider(IDC_PAN_MAX).GetRangeMin(), pan);
    // A limit slider moved shows the view at the limit under the hand.
    SlideByKeys(page, IDC_TILT_MAX, WXK_LEFT, 3);
    const int tiltMax = Slider(IDC_TILT_MAX).GetPos();
    EXPECT_EQ(Text(IDC_TILT_MAX_TEXT), CString(std::to_string(tiltMax)));
    EXPECT_GE(tiltMax, Slider(IDC_TILT).GetPos());
    EXPECT_NEAR(page.GetViewer().GetTiltDegrees(), tiltMax, 1.0);
    EXPECT_EQ(Scene(0).initialPan, 0); // not written before the commit

    // A name typed is written at once.
    ClickControl(page, IDC_SCENE_NAME);
    wxUIActionSimulator input;
    input.Char('a', wxMOD_CONTROL);
    input.Text("Hilltop at dawn");
    guitest::Pump(200);
    EXPECT_EQ(Scene(0).sceneName, "Hilltop at dawn");
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(page.IsSceneListStale());
    EXPECT_EQ(Scene(0).initialPan, pan);

    // Another scene: the first keeps its values, the second its own (its
    // name is not overwritten while the page fills its controls).
    ChooseRow(1);
    EXPECT_EQ(page.GetEditedScene(), kCylinder);
    EXPECT_EQ(Text(IDC_SCENE_NAME), "harbour-cylinder");
    EXPECT_EQ(Scene(1).sceneName, "harbour-cylinder");
    EXPECT_EQ(Scene(0).sceneName, "Hilltop at dawn");
    EXPECT_EQ(Scene(0).initialPan, pan);
    EXPECT_EQ(Scene(0).maxTilt, tiltMax);
    // The cylinder's bounds: atan(600 pi / 2400) = 38; the field of view
    // from the 400 x 260 viewer: 2 atan(tan 38 x 400 / 260) = 100.
    EXPECT_EQ(Slider(IDC_TILT).GetRangeMin(), -38);
    EXPECT_EQ(Text(IDC_TILT_UPPER_TEXT), "38");
    EXPECT_EQ(Text(IDC_FOV_UPPER_TEXT), "100");
    EXPECT_EQ(page.GetViewer().GetImagePath(), kCylinder);
    host.SaveScreenshot("scene-view-page.png");

    // And back: the first scene's values as they were left.
    ChooseRow(0);
    EXPECT_EQ(Text(IDC_SCENE_NAME), "Hilltop at dawn");
    EXPECT_EQ(Slider(IDC_PAN).GetPos(), pan);
    EXPECT_EQ(Slider(IDC_TILT_MAX).GetPos(), tiltMax);
    EXPECT_EQ(Scene(1).sceneName, "harbour-cylinder");
    EXPECT_EQ(Scene(1).maxTilt, 38);
}

TEST_F(SceneViewPage, AFlatSceneIsSetOnItsTwoSliders)
{
    ChooseRow(2);
    EXPECT_EQ(page.GetEditedScene(), kFlat);
    EXPECT_FALSE(page.GetDlgItem(IDC_PAN)->IsWindowVisible());
    // The sub-dialog is the parent of its own sliders.
    CWnd* subDialog = nullptr;
    for (wxWindow* child : page.GetWx()->GetChildren()) {
        CWnd* wnd = CWnd::FromHandle(child);
        if (wnd && wnd->GetDlgItem(IDC_FLAT_PAN)) {
            subDialog = wnd;
        }
    }
    ASSERT_NE(subDialog, nullptr);
    EXPECT_TRUE(subDialog->IsWindowVisible());
    EXPECT_EQ(subDialog->GetDlgItemText(IDC_FLAT_PAN_TEXT), "600"); // the middle of 1200
    EXPECT_EQ(subDialog->GetDlgItemText(IDC_VIEW_WIDTH_TEXT), "400");

    SlideByKeys(*subDialog, IDC_FLAT_TILT, WXK_LEFT, 4);
    const CString tilt = subDialog->GetDlgItemText(IDC_FLAT_TILT_TEXT);
    page.CommitToScene();
    EXPECT_EQ(Scene(2).initialTilt, std::atoi(tilt.GetString()));
    EXPECT_EQ(Scene(2).initialPan, 600);
    EXPECT_EQ(Scene(2).maxTilt, 800); // the nine values are not the sliders'
    EXPECT_EQ(Scene(2).minFov, 1);
}
