/*
 * The fixture builds a project with two scenes, gives each a link-map node with the same path, and
 * shows the project's map in a child of a host dialog. One test checks how drawing, surface, view
 * and canvas window are connected and reads pixels from a painted frame. The other sends a double
 * click to the canvas window and follows it through the tool to the registered hotspot editor, a
 * double that notes the path it is asked to open.
 */
#include "tests/support/GuiTestHelpers.h"

#include "gdi/DC.h"
#include "res/ResourceLibrary.h"
#include "surface/Drawing.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/LinkMapTool.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"
#include "ui/ModuleResourceSource.h"
#include "windows/canvas/LinkMapCanvas.h"

#include <gtest/gtest.h>

#include <wx/window.h>

namespace {

// Records the scene that the link map opens on the hotspot page.
class CHotspotPageDouble : public CHotspotEditor {
public:
    bool IsHotspotSelected(const CDrawObject*) const override { return false; }
    void InvalidateSceneSurface() override {}
    void SelectSceneInList(const CString& imagePath) override { opened.push_back(imagePath.str()); }
    void FitOn() override {}
    void FitOff() override {}
    std::vector<std::string> opened;
};

CDialogTemplate HostTemplate()
{
    CDialogTemplate host;
    host.caption = "Hotspot page";
    host.size = CSize(420, 260);
    host.styles = {"popup", "caption"};
    CControlTemplate placeholder;
    // A second child, since wxWidgets stretches a dialog's only child over the client area. It
    // lies clear of the link map, which ends at x 310 and y 170.
    placeholder.id = 1174;
    placeholder.kind = EControlKind::Static;
    placeholder.rect = CRect(380, 220, 410, 240);
    placeholder.text = "x";
    host.controls.push_back(placeholder);
    return host;
}

// The link map of a project with two scenes and their nodes, inside a host
// dialog, with the link-map tool current as the hotspot page makes it.
class LinkMapCanvasTest : public ::testing::Test {
protected:
    LinkMapCanvasTest() : host(HostTemplate())
    {
        // Loaded before the link map is created, because its window is laid out from a template of
        // this library.
        SetResourceModule(CResourceLibrary::Load(QM_LANGUAGE_DIR "/English.lang"));
        for (const char* name : {"hall", "garden"}) {
            auto scene = std::make_unique<CSceneRecord>();
            scene->imagePath = CString("/tour/") + name + ".jpg";
            scene->sceneName = name;
            project.AddScene(std::move(scene));
            // The scene is already counted here, so the hall's node is created at x 20 + 40 * 1 =
            // 60 and the garden's at 100, both at y 30. The pixel and click positions in the tests
            // depend on these numbers.
            std::unique_ptr<CDrawObject> node = CLinkMapNode().CreateAt(20 + 40 * project.GetSceneCount(), 30);
            // The cast holds because a CLinkMapNode made the object. The path must equal the
            // scene's imagePath, which ties the node to its scene.
            static_cast<CLinkMapNode&>(*node).SetFileName(CString("/tour/") + name + ".jpg");
            project.GetLinkMapPart().Add(std::move(node));
        }
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(linkMap.Create(&host));
        linkMap.MoveWindow(10, 10, 300, 160);
        linkMap.GetSurface().SetTool(&tool);
        linkMap.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return linkMap.GetCanvasWindow().GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
    }
    ~LinkMapCanvasTest() override
    {
        // The window goes while the link map, the tool and the project it shows are still alive,
        // as members are destroyed only after this body.
        host.DestroyWindow();
        SetResourceModule(nullptr);
    }

    // Order matters from here on: members are built from top to bottom and destroyed in reverse.
    // The source and the hotspot page must precede the scopes that register them, and the project
    // must precede the link map and the tool, which are constructed from it.
    CModuleResourceSource source;
    CTourProject project;
    CHotspotPageDouble hotspotPage;
    CScopedResourceSource sourceScope{source};
    CScopedHotspotEditor hotspotPageScope{hotspotPage};
    CDialog host;
    CLinkMapCanvas linkMap{project};
    CLinkMapTool tool{project};
};

} // namespace

TEST_F(LinkMapCanvasTest, TheCanvasWindowShowsTheProjectsLinkMapOverThePlaceholder)
{
    EXPECT_EQ(linkMap.GetDrawing(), &project.GetLinkMapPart());
    EXPECT_EQ(linkMap.GetSurface().GetDrawing(), &project.GetLinkMapPart());
    EXPECT_EQ(linkMap.GetSurface().GetView(), &linkMap.GetView());
    EXPECT_EQ(linkMap.GetView().GetWnd(), &linkMap.GetCanvasWindow());
    EXPECT_EQ(linkMap.GetCanvasObject().GetCanvas(), &linkMap.GetCanvasWindow());
    EXPECT_EQ(linkMap.GetCanvasWindow().GetSurface(), &linkMap.GetSurface());

    // Over the placeholder of template 207: (0, 0), 298 x 158.
    CCanvasWnd& canvas = linkMap.GetCanvasWindow();
    EXPECT_EQ(canvas.GetPosition(), CPoint(0, 0));
    // Two less each way than the 300 x 160 given to the link map in the fixture.
    EXPECT_EQ(canvas.GetWidth(), 298);
    EXPECT_EQ(canvas.GetHeight(), 158);
    EXPECT_TRUE(canvas.IsWindowVisible());

    linkMap.GetSurface().Select(project.GetLinkMapPart().GetAt(0));
    // The pixels come from the bitmap that Paint returns, not from the screen, so other windows
    // cannot disturb them.
    CBitmap frame = linkMap.GetView().Paint();
    CDC dc(frame);
    EXPECT_EQ(dc.GetPixel(70, 40), RGB(255, 0, 0)); // the selected hall, filled
    EXPECT_EQ(dc.GetPixel(100, 40), RGB(0, 0, 0));  // the garden's circle
    // Ten pixels right of the garden's outline: the node is not selected, so its inside stays
    // white.
    EXPECT_EQ(dc.GetPixel(110, 40), RGB(255, 255, 255));
}

TEST_F(LinkMapCanvasTest, ADoubleClickOnANodeOpensItsScene)
{
    wxMouseEvent event(wxEVT_LEFT_DCLICK);
    // Inside the garden's node, ten pixels right of and below the point (100, 30) where it was
    // created.
    event.SetPosition(wxPoint(110, 40));
    event.SetLeftDown(true);
    CCanvasWnd& canvas = linkMap.GetCanvasWindow();
    event.SetEventObject(canvas.GetWx());
    // ProcessEvent runs the handlers before it returns, so the path is recorded without pumping
    // events.
    canvas.GetWx()->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(hotspotPage.opened, (std::vector<std::string>{"/tour/garden.jpg"}));
}
