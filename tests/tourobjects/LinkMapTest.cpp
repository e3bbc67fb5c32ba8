/*
 * Paints the link map into a bitmap and checks single pixels of it, then drives the map's tool and
 * its node class directly. The fixture fills one project with scenes, hotspots and nodes and joins
 * surface, view, canvas and tool to it; a test then changes the selection on the surface or on the
 * hotspot page double and paints again. A selected node leads to its scene, that scene's image
 * hotspots to their target pictures, and those pictures to the nodes where the lines end.
 */
#include "TourTestSupport.h"

#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/Drawing.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/LinkMapTool.h"
#include "tourobjects/LinkMapView.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The canvas window of the link map, as the surface and the view see it.
class CCanvasDouble : public CCanvas {
public:
    void SetSurface(CDesignSurface* s) override { surface = s; }
    CDesignSurface* GetSurface() const override { return surface; }
    int GetWidth() const override { return 200; }
    int GetHeight() const override { return 150; }
    CPoint GetPosition() const override { return {}; }
    void MoveTo(int, int, int, int) override {}
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    void ScrollIntoView() override {}
    void Invalidate() override { ++invalidated; }
    void SetFocus() override {}
    // Joins text and position into one string, so that a test checks both with a single
    // comparison.
    void ShowTip(const CString& text, int x, int y) override
    {
        tip = text.str() + " at " + std::to_string(x) + "," + std::to_string(y);
    }
    // Writes a word instead of clearing the string, which tells a tip that was taken down from one
    // that was never shown.
    void KillTip() override { tip = "none"; }
    std::optional<CPoint> GetPointerPosition() const override { return std::nullopt; }
    void SetCursor(int) override {}

    CDesignSurface* surface = nullptr;
    int invalidated = 0;
    std::string tip;
};

// Scenes hall, garden, pier and cellar; the hall's hotspots lead to the
// garden (twice), the pier and a scene without a node; nodes for the hall,
// the garden and two for the pier.
class LinkMapTest : public ::testing::Test {
protected:
    LinkMapTest() : m_services(nullptr, &hotspotPage)
    {
        UseEnglishLibrary();
        for (const char* name : {"hall", "garden", "pier", "cellar"}) {
            auto scene = std::make_unique<CSceneRecord>();
            scene->imagePath = CString("/tour/") + name + ".jpg";
            scene->sceneName = name;
            project.AddScene(std::move(scene));
        }
        // The order of these hotspots matters: links are drawn in it, so the second garden hotspot
        // paints over the first. The URL and sound hotspots in between have no target scene, and
        // the cellar has a scene but no node to draw a line to.
        CDrawing& hotspots = project.GetSceneAt(0)->hotspots;
        toGarden = LinkTo(hotspots, "/tour/garden.jpg");
        LinkTo(hotspots, "/tour/pier.jpg");
        hotspots.Add(std::make_unique<CSceneUrlHotspot>());
        hotspots.Add(std::make_unique<CSceneSoundHotspot>());
        LinkTo(hotspots, "/tour/cellar.jpg");
        toGardenAgain = LinkTo(hotspots, "/tour/garden.jpg");

        hall = AddNode(10, 10, "/tour/hall.jpg");
        AddNode(100, 10, "/tour/garden.jpg");
        AddNode(10, 100, "/tour/pier.jpg");
        AddNode(100, 100, "/tour/pier.jpg");

        surface.SetDrawing(&project.GetLinkMapPart());
        surface.SetView(&view);
        view.SetSurface(&surface);
        view.SetWnd(&canvas);
        canvas.SetSurface(&surface);
        surface.SetTool(&tool);
    }

    CSceneImageHotspot* LinkTo(CDrawing& hotspots, const char* target)
    {
        auto hotspot = std::make_unique<CSceneImageHotspot>();
        hotspot->SetImage(target);
        return static_cast<CSceneImageHotspot*>(hotspots.Add(std::move(hotspot)));
    }
    // Lets a temporary node act as the prototype, as a place tool would, and gives the new node
    // its scene afterwards. The project's link map part takes ownership; the returned pointer
    // stays usable as long as the node remains there.
    CLinkMapNode* AddNode(int x, int y, const char* scene)
    {
        std::unique_ptr<CDrawObject> node = CLinkMapNode().CreateAt(x, y);
        static_cast<CLinkMapNode&>(*node).SetFileName(scene);
        return static_cast<CLinkMapNode*>(project.GetLinkMapPart().Add(std::move(node)));
    }
    // Paints afresh on each call, so a changed selection shows without waiting for the canvas to
    // be invalidated. The bitmap is kept in the fixture because the returned device context is
    // built on it.
    CDC Painted()
    {
        m_frame = view.Paint();
        return CDC(m_frame);
    }

    // Declared ahead of the view and the tool, which take the project in their initializers.
    CTourProject project;
    CHotspotEditorDouble hotspotPage;
    CDesignSurface surface;
    CLinkMapView view{project};
    CLinkMapTool tool{project};
    CCanvasDouble canvas;
    CLinkMapNode* hall = nullptr;
    CSceneImageHotspot* toGarden = nullptr;
    CSceneImageHotspot* toGardenAgain = nullptr;

private:
    // Declared after the hotspot page double it registers, so it is built later and destroyed
    // earlier than the double.
    CRegisteredServices m_services;
    CBitmap m_frame;
};

} // namespace

TEST_F(LinkMapTest, WithoutASelectedNodeOnlyTheNodesAreDrawn)
{
    CDC frame = Painted();
    EXPECT_EQ(frame.GetPixel(10, 20), kBlack); // the hall's circle
    EXPECT_EQ(frame.GetPixel(20, 20), kWhite); // not filled
    EXPECT_EQ(frame.GetPixel(65, 20), kWhite); // no links
    EXPECT_EQ(frame.GetPixel(20, 65), kWhite);
}

TEST_F(LinkMapTest, TheSelectedNodeLinksToTheNodesOfItsImageHotspotsTargets)
{
    surface.Select(hall);
    CDC frame = Painted();
    EXPECT_EQ(frame.GetPixel(20, 20), kRed);   // drawn filled
    // The lines run between node centres, and the pixels tested are their midpoints. The hall's
    // centre is 20,20 and the garden's 110,20, which gives 65,20; the pier nodes centred on 20,110
    // and 110,110 give 20,65 and 65,65.
    EXPECT_EQ(frame.GetPixel(65, 20), kBlack); // to the garden
    EXPECT_EQ(frame.GetPixel(20, 65), kBlack); // to both pier nodes
    EXPECT_EQ(frame.GetPixel(65, 65), kBlack);
    EXPECT_EQ(frame.GetPixel(105, 20), kWhite); // the lines lie under the nodes
    EXPECT_EQ(frame.GetPixel(10, 10), kWhite);  // no dotted frame on the bounds
    EXPECT_EQ(frame.GetPixel(34, 5), kWhite);   // no grips
    EXPECT_EQ(frame.GetPixel(6, 6), kWhite);
}

TEST_F(LinkMapTest, TheHotspotSelectedOnTheHotspotPageShowsItsLinkInRed)
{
    surface.Select(hall);
    // This hotspot comes last in the hall's drawing, so its red line is painted over the black one
    // its twin drew between the same two nodes.
    hotspotPage.selected = {toGardenAgain};
    EXPECT_EQ(Painted().GetPixel(65, 20), kRed);
    // Drawn in hotspot order: the later, unselected twin's black wins.
    hotspotPage.selected = {toGarden};
    EXPECT_EQ(Painted().GetPixel(65, 20), kBlack);
}

TEST_F(LinkMapTest, ANodeOfNoSceneIsFilledButLinksNothing)
{
    // No scene of the project has this picture, so there are no hotspots to follow. The node is 20
    // pixels wide, which puts its centre at 160,70.
    CLinkMapNode* stray = AddNode(150, 60, "/elsewhere/x.jpg");
    surface.Select(stray);
    CDC frame = Painted();
    EXPECT_EQ(frame.GetPixel(160, 70), kRed);
    EXPECT_EQ(frame.GetPixel(65, 20), kWhite);
}

TEST_F(LinkMapTest, TheToolNamesTheSceneUnderThePointerAndOpensItOnADoubleClick)
{
    // The point lies inside the garden node, which covers 100 to 120 across and 10 to 30 down. The
    // tip gives the scene's name rather than its path and appears 20 pixels below the pointer.
    tool.OnMouseMove(105, 15);
    EXPECT_EQ(canvas.tip, "garden at 105,35");
    // Taken while the pointer is over a node, so the comparison below counts just the repaints
    // caused by moving off it.
    const int repaints = canvas.invalidated;
    tool.OnMouseMove(60, 60);
    EXPECT_EQ(canvas.tip, "none");
    EXPECT_GT(canvas.invalidated, repaints);

    // Index 1 is the garden, the second node added. The double-click on empty ground passes a null
    // object and must leave no call behind, hence the single entry expected.
    tool.OnDoubleClickObject(105, 15, project.GetLinkMapPart().GetAt(1));
    tool.OnDoubleClickObject(60, 60, nullptr);
    EXPECT_EQ(hotspotPage.calls, (std::vector<std::string>{"select /tour/garden.jpg"}));
}

TEST(LinkMapNode, NodesStayTwentyPixelsWideInsideTheirLimits)
{
    CLinkMapNode node;
    node.SetBounds(5000, 7000, 20, 20); // no limit until the hotspot page sets one
    EXPECT_EQ(node.GetBounds(), CRect(5000, 7000, 5020, 7020));
    CLinkMapNode::SetLimits(380, 140);
    // Both ends of the range are included: 1 and 380 stay as they are, while 0 is raised to 1 and
    // 381 lowered to 380.
    const std::pair<int, int> xs[] = {{-4, 1}, {0, 1}, {1, 1}, {200, 200}, {380, 380}, {381, 380}};
    for (auto [given, stored] : xs) {
        node.SetX(given);
        EXPECT_EQ(node.GetX(), stored) << given;
    }
    node.SetY(500);
    EXPECT_EQ(node.GetY(), 140);
    // The position is taken over but the size is not: 60 and 5 still give a node of 20 by 20.
    node.SetBoundsChecked(30, 40, 60, 5);
    EXPECT_EQ(node.GetBounds(), CRect(30, 40, 50, 60));
    // The grip is pressed just outside the corner at 50,60 and pulled 40 pixels both ways, which
    // would enlarge a node that could be resized.
    node.GetHandle(3).OnLButtonDown(52, 62); // the bottom-right grip
    node.GetHandle(3).DragTo(92, 102);
    EXPECT_EQ(node.GetWidth(), 20);
    EXPECT_EQ(node.GetHeight(), 20);
    EXPECT_EQ(node.GetName(), "");
    // The limits are static and shared by the nodes, so they are lifted again; otherwise nodes
    // made by later tests in the same process would be clamped to 380 and 140.
    CLinkMapNode::SetLimits(CLinkMapNode::kNoLimit, CLinkMapNode::kNoLimit);
}
