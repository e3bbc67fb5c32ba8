/*
 * Runs the hotspot page inside a whole workspace over a project of two scenes, using real clicks
 * on its tool bar, canvas and link map. While the view is fitted, the hotspots of the scene shown
 * hold shrunk coordinates; a save, a change of scene or a release has to bring them back to
 * picture coordinates first. Much of what is checked follows from that rule. The fixture builds
 * the scenes before the workspace opens, then adds the link-map nodes and enters the page, so each
 * test starts with the hall shown and fitted.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/windows/pages/PageTestSupport.h"

#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"
#include "services/BusyGuard.h"
#include "services/CommandIds.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "ui/ComboBox.h"
#include "ui/WinApp.h"
#include "windows/pages/HotspotPage.h"
#include "windows/pages/HotspotToolCommands.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <wx/toolbar.h>

using namespace panetest;

namespace {

// Green is the middle byte of a COLORREF, so the value reads the same in RGB and BGR order.
constexpr COLORREF kGreen = 0x00FF00;

template <class Kind>
bool IsA(const CDrawObject* object)
{
    return dynamic_cast<const Kind*>(object) != nullptr;
}

// A workspace in a host window over a project of two scenes: "hall"
// (2000 x 1000, blue) with an image hotspot to the garden at (400, 200)
// sized 40 x 20, and "garden" (800 x 400, green), each with its link-map
// node; the hotspot page is shown, and the application routes its tool
// commands.
class HotspotPage : public ::testing::Test, protected pagetest::CWorkspaceRig {
protected:
    // The scenes and the hall's hotspot exist before the workspace opens, and the nodes are added
    // in the same order as the scenes. Tests therefore use node 1 for the garden.
    HotspotPage()
    {
        hall = AddScene("hall", 2000, 1000, kBlue);
        garden = AddScene("garden", 800, 400, kGreen);
        auto link = std::make_unique<CSceneImageHotspot>();
        link->SetImage(garden->imagePath);
        hallSpot = AddHotspot(*hall, std::move(link), 400, 200, 40, 20);
        // The page is looked up through the function each time it is asked for, so the commands
        // can be registered before the workspace has been opened.
        RegisterHotspotToolCommands(CWinApp::Current()->Commands(), [this] { return &Page(); });

        OpenWorkspace();
        workspace.AddLinkMapNode(hall->imagePath);
        workspace.AddLinkMapNode(garden->imagePath);
        // As after an import: the pane follows the project when entered.
        Page().GetSceneListPane().EnableSelectionNotify();
        ShowPage(&CWorkspaceDlg::ShowHotspotPage, Page().GetDesignView());
    }

    CSceneRecord* AddScene(const std::string& name, int width, int height, COLORREF color)
    {
        // The picture's path also serves as the scene's key: nodes, lookups and releases below use
        // imagePath. The file is written before the record is added.
        const std::string picture = scratch / (name + ".png");
        WritePicture(picture, width, height, color);
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = picture;
        scene->sceneName = name;
        return owner.project.AddScene(std::move(scene));
    }
    static CDrawObject* AddHotspot(CSceneRecord& scene, std::unique_ptr<CSceneHotspot> hotspot, int x, int y, int w,
                                   int h)
    {
        hotspot->SetBounds(x, y, w, h);
        // The scene's hotspot list takes ownership, and the pointer returned is good as long as
        // the list keeps the object.
        return scene.hotspots.Add(std::move(hotspot));
    }

    CHotspotPage& Page() { return workspace.GetHotspotPage(); }
    CCanvasWnd& Canvas() { return Page().GetDesignView().GetCanvasWindow(); }
    wxToolBar& Bar() { return *dynamic_cast<wxToolBar*>(Page().GetToolBar().GetWx()); }
    // A real click at a point of the scene's canvas.
    void ClickCanvas(CPoint point) { ClickAt(Canvas().GetWx()->ClientToScreen(wxPoint(point.x, point.y))); }
    bool Checked(int commandId) { return owner.checks.IsChecked(commandId); }

    ScratchFolder scratch;
    // These pointers do not own anything. The scenes belong to the project and the hotspot to its
    // scene, so they must not be used after the scene has been removed.
    CSceneRecord* hall = nullptr;
    CSceneRecord* garden = nullptr;
    CDrawObject* hallSpot = nullptr;
    std::map<int, wxPoint> tools;
};

} // namespace

TEST_F(HotspotPage, EnteringThePageShowsTheFirstSceneFittedWithItsNodeSelected)
{
    // The hall's node filled red, a black line to the garden's node (moved
    // apart), which the hall's image hotspot leads to.
    owner.project.GetLinkMapPart().GetAt(1)->SetBounds(120, 60, 20, 20);
    Page().GetLinkMap().GetSurface().Invalidate();
    guitest::Pump(200);
    const wxImage shot = guitest::SaveScreenshot(host.GetWx(), "hotspot-page-entered");
    CCanvasWnd& linkMapWindow = Page().GetLinkMap().GetCanvasWindow();
    const wxPoint nodes = linkMapWindow.GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    // The sample is the centre of the hall's node. The line's midpoint is searched in a box of 3 x
    // 3 pixels, since rasterising may put it a pixel to either side.
    EXPECT_EQ(ColourAt(shot, nodes.x + 30, nodes.y + 30), RGB(255, 0, 0));
    // The line from (30, 30) to (130, 70) passes (80, 50).
    EXPECT_GT(CountColour(shot, CRect(nodes.x + 79, nodes.y + 49, nodes.x + 82, nodes.y + 52), RGB(0, 0, 0)), 0);

    EXPECT_EQ(workspace.GetVisiblePage(), CWorkspaceDlg::kHotspotPage);
    EXPECT_EQ(Page().GetShownScene(), hall->imagePath);
    EXPECT_EQ(Page().GetCurrentSceneName(), hall->imagePath);
    EXPECT_EQ(Page().GetSurface().GetDrawing(), &hall->hotspots);
    EXPECT_TRUE(Page().GetDesignView().IsFitted());
    // 2000 x 1000 fitted into the view: the hotspot shrunk with it.
    const float scale = Page().GetDesignView().GetFitScale();
    EXPECT_LT(scale, 1.0f);
    // The cast cuts the fraction off, so the test has to compute the expected value in the same
    // way. Rounding could differ by one.
    EXPECT_EQ(hallSpot->GetX(), static_cast<int>(400 * scale));
    EXPECT_EQ(Canvas().GetWidth(), static_cast<int>(2000 * scale));

    CDesignSurface& linkMap = Page().GetLinkMap().GetSurface();
    ASSERT_EQ(linkMap.GetSelectionCount(), 1);
    EXPECT_EQ(static_cast<CLinkMapNode*>(linkMap.GetFirstSelected())->GetFileName(), hall->imagePath);
    EXPECT_EQ(&Page().GetLinkMapElements(), &owner.project.GetLinkMapPart());
    // The casts turn the page and panel into the interface types the getters return, so that
    // pointers of the same type are compared.
    EXPECT_EQ(GetHotspotEditor(), static_cast<CHotspotEditor*>(&Page()));
    EXPECT_EQ(GetHotspotPropertyPanel(), static_cast<CPropertyPanelInterface*>(&Page().GetPropertyPanel()));
}

TEST_F(HotspotPage, EachHotspotKindIsPlacedByAClickAndTheSelectToolIsCurrentAgain)
{
    // One case of the table: the tool's command, the canvas point to click and a test for the
    // class of object that should appear. The points are 50 pixels apart while a placed hotspot is
    // 22 wide, so a click does not hit the one placed before.
    struct Kind {
        int command;
        CPoint at;
        bool (*isKind)(const CDrawObject*);
    };
    const Kind kinds[] = {
        {ID_INSERT_SCENE_IMAGE_HOTSPOT,
         {30, 30},
         [](const CDrawObject* o) { return dynamic_cast<const CSceneImageHotspot*>(o) != nullptr; }},
        {ID_INSERT_SCENE_URL_HOTSPOT,
         {80, 30},
         [](const CDrawObject* o) { return dynamic_cast<const CSceneUrlHotspot*>(o) != nullptr; }},
        {ID_INSERT_SCENE_SOUND_HOTSPOT,
         {130, 30},
         [](const CDrawObject* o) { return dynamic_cast<const CSceneSoundHotspot*>(o) != nullptr; }},
        {ID_INSERT_SCENE_TOUR_HOTSPOT,
         {180, 30},
         [](const CDrawObject* o) { return dynamic_cast<const CSceneTourHotspot*>(o) != nullptr; }},
    };
    CToolBar& bar = Page().GetToolBar();
    for (const Kind& kind : kinds) {
        pagetest::ClickTool(Bar(), tools, kind.command);
        // The checks show that the tools exclude each other: choosing a kind unchecks the select
        // tool, and placing one hotspot turns that round.
        EXPECT_TRUE(Checked(kind.command)) << kind.command;
        EXPECT_FALSE(Checked(ID_HOTSPOT_SELECT_TOOL)) << kind.command;
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetPlaceTool()) << kind.command;

        // New hotspots are appended, so the count before the click is also the index of the object
        // it adds.
        const int before = hall->hotspots.GetCount();
        ClickCanvas(kind.at);
        ASSERT_EQ(hall->hotspots.GetCount(), before + 1) << kind.command;
        const CDrawObject* placed = hall->hotspots.GetAt(before);
        EXPECT_TRUE(kind.isKind(placed)) << kind.command;
        // The click gives the top left corner, and the size is 22 x 22 in view pixels even though
        // the picture is shown shrunk.
        EXPECT_EQ(placed->GetBounds(), CRect(kind.at.x, kind.at.y, kind.at.x + 22, kind.at.y + 22));
        EXPECT_EQ(Page().GetSurface().GetSelection(), std::vector<CDrawObject*>{const_cast<CDrawObject*>(placed)});

        // The select tool is current again, its button checked.
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetSelectTool()) << kind.command;
        EXPECT_TRUE(Checked(ID_HOTSPOT_SELECT_TOOL)) << kind.command;
        EXPECT_FALSE(Checked(kind.command)) << kind.command;
        // The command's check state changes at once but the button may follow later, so this waits
        // for the button.
        EXPECT_TRUE(
            guitest::PumpUntil([&] { return bar.IsButtonChecked(bar.CommandToIndex(ID_HOTSPOT_SELECT_TOOL)); }, 2000));
        EXPECT_FALSE(bar.IsButtonChecked(bar.CommandToIndex(kind.command)));
    }
    // The inspector lists the canvas and every hotspot, the last placed chosen.
    auto* selector = Page().GetPropertyPanel().GetControl<CComboBox>(CPropertyPanel::kSelectorId);
    ASSERT_NE(selector, nullptr);
    // One entry for the canvas and five for the hotspots make 6. The hall's first hotspot has
    // index 0 and the four placed ones 1 to 4, so the last is at 4.
    EXPECT_EQ(selector->GetCount(), 1 + hall->hotspots.GetCount());
    EXPECT_EQ(selector->GetLBText(selector->GetCurSel()), hall->hotspots.GetAt(4)->GetName());

    guitest::Pump(200);
    guitest::SaveScreenshot(host.GetWx(), "hotspot-page");
}

TEST_F(HotspotPage, ASaveInFitModeWritesPictureCoordinatesAndKeepsTheViewFitted)
{
    const float scale = Page().GetDesignView().GetFitScale();
    ASSERT_LT(scale, 1.0f);
    pagetest::ClickTool(Bar(), tools, ID_INSERT_SCENE_SOUND_HOTSPOT);
    ClickCanvas({100, 50});
    ASSERT_EQ(hall->hotspots.GetCount(), 2);
    // The fitted bounds are kept to show that the save puts back exactly these, without drift from
    // scaling there and back.
    const CRect shown = hallSpot->GetBounds();

    const CString file(scratch / "tour.vtp");
    {
        // While the guard lives the hotspots stand in picture coordinates, and its end brings the
        // fitted ones back. The save has to happen inside this block, or shrunk numbers would
        // reach the file.
        CBusyGuard busy(workspace);
        EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
        SaveProject(file, owner.project, false, false, workspace);
    }
    EXPECT_EQ(hallSpot->GetBounds(), shown);
    EXPECT_TRUE(Page().GetDesignView().IsFitted());

    // The file is read into a separate project through a workspace without a window, so the
    // numbers come from the file and not from objects still in memory.
    CDocumentOwnerDouble reader;
    CWorkspaceDlg unshown(reader);
    OpenProject(file, reader.project, false, unshown);
    const CSceneRecord* read = reader.project.FindSceneRecord(hall->imagePath);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->hotspots.GetCount(), 2);
    EXPECT_EQ(read->hotspots.GetAt(0)->GetBounds(), CRect(400, 200, 440, 220));
    // Placed at (100, 50) on the fitted view: grown by the inverse scale.
    EXPECT_EQ(read->hotspots.GetAt(1)->GetX(), static_cast<int>(100 * (1.0f / scale)));
    EXPECT_EQ(read->hotspots.GetAt(1)->GetY(), static_cast<int>(50 * (1.0f / scale)));
}

TEST_F(HotspotPage, TheViewModesAndAnotherSceneKeepEveryHotspotInPictureCoordinates)
{
    pagetest::ClickTool(Bar(), tools, ID_HOTSPOT_ACTUAL_SIZE);
    EXPECT_FALSE(Page().GetDesignView().IsFitted());
    // Natural size restores the exact bounds, and fitting shrinks them again. The change of scene
    // below thus starts from shrunk coordinates, without which its check would prove nothing.
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    EXPECT_EQ(Canvas().GetWidth(), 2000);
    EXPECT_TRUE(Checked(ID_HOTSPOT_ACTUAL_SIZE));
    pagetest::ClickTool(Bar(), tools, ID_HOTSPOT_FIT_VIEW);
    EXPECT_TRUE(Page().GetDesignView().IsFitted());
    EXPECT_LT(hallSpot->GetX(), 400);

    // The garden's node double-clicked on the link map: the pane chooses
    // the garden, and the hall is left in picture coordinates.
    CLinkMapNode* node = static_cast<CLinkMapNode*>(owner.project.GetLinkMapPart().GetAt(1));
    CCanvasWnd& linkMap = Page().GetLinkMap().GetCanvasWindow();
    wxUIActionSimulator input;
    // Ten pixels in from the node's corner, so that the double click lands on the node and not on
    // its edge.
    PointAt(input, linkMap.GetWx()->ClientToScreen(wxPoint(node->GetX() + 10, node->GetY() + 10)));
    input.MouseDblClick();
    EXPECT_TRUE(guitest::PumpUntil([&] { return Page().GetShownScene() == garden->imagePath; }, 3000));
    EXPECT_EQ(Page().GetCurrentSceneName(), garden->imagePath);
    // The hall is no longer shown, so a later fit would not scale it back. Its hotspots have to be
    // restored at the moment the scene changes.
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    EXPECT_EQ(Page().GetLinkMap().GetSurface().GetFirstSelected(), node);

    // Leaving for the map page and back carries the garden.
    workspace.ShowMapPage();
    workspace.ShowHotspotPage();
    EXPECT_EQ(Page().GetShownScene(), garden->imagePath);
}

TEST_F(HotspotPage, ReleasingTheSceneShownLeavesThePageWithoutADrawing)
{
    // Releasing a scene that is not shown leaves the drawing alone. Releasing the one shown
    // detaches it and undoes the shrinking of its hotspots.
    workspace.ReleaseScene(garden->imagePath);
    EXPECT_EQ(Page().GetSurface().GetDrawing(), &hall->hotspots);
    workspace.ReleaseScene(hall->imagePath);
    EXPECT_EQ(Page().GetSurface().GetDrawing(), nullptr);
    EXPECT_EQ(Page().GetShownScene(), "\xFF");
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    // The release has to come before the removal, because the surface points at the hotspot list
    // inside the scene's record. From here on hall and hallSpot are not used.
    owner.project.RemoveSceneAt(0);
    guitest::Pump(100); // repaints with no drawing

    // Entering again drops the deleted scene's node and shows the garden.
    Page().GetSceneListPane().EnableSelectionNotify();
    // Going by way of another page makes the next call a real entry, which is when the page
    // catches up with the project.
    workspace.ShowSkinPage();
    workspace.ShowHotspotPage();
    // Two nodes were added for two scenes. With the hall removed, one is left.
    EXPECT_EQ(owner.project.GetLinkMapPart().GetCount(), 1);
    EXPECT_EQ(Page().GetShownScene(), garden->imagePath);
}
