#include "tests/support/ScratchFolder.h"
#include "tests/windows/pages/PageTestSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "editing/HotspotMapStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/CommandIds.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "ui/WinApp.h"
#include "windows/pages/MapPage.h"
#include "windows/pages/MapToolCommands.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <wx/timer.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace panetest;

namespace {

// Types a path into the file dialog that the next command opens, and
// Enter, from inside the dialog's modal loop: the system's file dialog is
// no window of the toolkit's list, so the keys go to it as the focused
// window, after it had time to show. Enter is pressed again a few times (a
// first Enter may only take the entry's completion); once the dialog is
// gone the owner stops the typing.
class CTypeIntoFileDialog {
public:
    explicit CTypeIntoFileDialog(std::string path) : m_path(std::move(path))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        m_timer.Start(100);
    }
    void Stop() { m_timer.Stop(); }
    bool Typed() const { return m_ticks > kTypeAt; }

private:
    static constexpr int kTypeAt = 15; // ticks of 100 ms
    void Step()
    {
        ++m_ticks;
        wxUIActionSimulator input;
        if (m_ticks == kTypeAt) {
            input.Text(m_path.c_str());
        } else if (m_ticks > kTypeAt && (m_ticks - kTypeAt) % 12 == 5 && m_ticks < kTypeAt + 40) {
            input.Char(WXK_RETURN);
        }
    }

    std::string m_path;
    wxTimer m_timer;
    int m_ticks = 0;
};

// A workspace in a host window with the map page shown, the sample map
// picture (800 x 600) and a file that is no picture beside it; the
// application routes the map commands, and boxes are scripted.
class MapPage : public ::testing::Test, protected pagetest::CWorkspaceRig {
protected:
    MapPage()
    {
        std::filesystem::copy_file(QM_RUNTIME_DIR "/samples/town-map.jpg", mapPicture);
        std::ofstream(brokenPicture) << "no picture";
        RegisterMapToolCommands(CWinApp::Current()->Commands(), [this] { return &Page(); });
        OpenWorkspace();
        ShowPage(&CWorkspaceDlg::ShowMapPage, Page().GetDesignView());
    }

    CMapPage& Page() { return workspace.GetMapPage(); }
    CToolBar& Bar() { return Page().GetToolbarDialog().GetToolBar(); }
    wxToolBar& WxBar() { return *dynamic_cast<wxToolBar*>(Bar().GetWx()); }
    CCanvasWnd& Canvas() { return Page().GetDesignView().GetCanvasWindow(); }
    wxPoint OnCanvas(CPoint point) { return Canvas().GetWx()->ClientToScreen(wxPoint(point.x, point.y)); }
    bool Enabled(int commandId)
    {
        Bar().UpdateButtons();
        return Bar().IsButtonEnabled(Bar().CommandToIndex(commandId));
    }
    // The load button clicked and `path` chosen in the file dialog; the
    // click returns once the dialog has closed. The tools are found before
    // the typing starts, so that no key goes anywhere but to the dialog.
    void Load(const std::string& path)
    {
        if (!tools.count(ID_MAP_LOAD_IMAGE)) {
            tools = pagetest::FindTools(WxBar());
        }
        CTypeIntoFileDialog typing(path);
        pagetest::ClickTool(WxBar(), tools, ID_MAP_LOAD_IMAGE);
        EXPECT_TRUE(typing.Typed()) << "the file dialog closed before the path was typed";
        typing.Stop();
        guitest::Pump(300);
    }

    ScratchFolder scratch;
    const std::string mapPicture = scratch / "town.jpg";
    const std::string brokenPicture = scratch / "broken.jpg";
    CScriptedMessageBoxPresenter boxes;
    CScopedMessageBoxPresenter boxesScope{boxes};
    std::map<int, wxPoint> tools;
};

} // namespace

TEST_F(MapPage, AMapLoadedThroughTheFileDialogGetsACompassAndPansByDrag)
{
    EXPECT_FALSE(Page().HasMapImage());
    EXPECT_TRUE(Enabled(ID_MAP_LOAD_IMAGE));
    EXPECT_FALSE(Enabled(ID_MAP_INSERT_COMPASS));
    EXPECT_EQ(GetMapPropertyPanel(), static_cast<CPropertyPanelInterface*>(&Page().GetPropertyPanel()));

    // The first load asks nothing.
    Load(mapPicture);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_TRUE(Page().HasMapImage());
    EXPECT_EQ(Page().GetMapFilePath(), mapPicture);
    EXPECT_EQ(workspace.GetMapFilePath(), mapPicture);
    EXPECT_TRUE(Enabled(ID_MAP_INSERT_COMPASS));
    EXPECT_TRUE(Page().GetDesignView().IsFitted());
    const float scale = Page().GetDesignView().GetFitScale();
    EXPECT_EQ(Canvas().GetWidth(), static_cast<int>(800 * scale));

    // A compass placed by a click; the select tool is current again.
    pagetest::ClickTool(WxBar(), tools, ID_MAP_INSERT_COMPASS);
    EXPECT_TRUE(owner.checks.IsChecked(ID_MAP_INSERT_COMPASS));
    ClickAt(OnCanvas({60, 40}));
    const CDrawing& map = owner.project.GetMapDrawing();
    ASSERT_EQ(map.GetCount(), 1);
    EXPECT_NE(dynamic_cast<const CCompassHotspot*>(map.GetAt(0)), nullptr);
    EXPECT_EQ(map.GetAt(0)->GetX(), 60);
    EXPECT_EQ(map.GetAt(0)->GetY(), 40);
    EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetSelectTool());
    EXPECT_TRUE(owner.checks.IsChecked(ID_MAP_SELECT_TOOL));
    EXPECT_FALSE(owner.checks.IsChecked(ID_MAP_INSERT_COMPASS));
    EXPECT_TRUE(guitest::PumpUntil([&] { return Bar().IsButtonChecked(Bar().CommandToIndex(ID_MAP_SELECT_TOOL)); }));
    guitest::Pump(200);
    guitest::SaveScreenshot(host.GetWx(), "map-page");

    // At actual size the compass stands at its picture position; dragging
    // on empty map drags the map with the pointer.
    pagetest::ClickTool(WxBar(), tools, ID_MAP_ACTUAL_SIZE);
    EXPECT_FALSE(Page().GetDesignView().IsFitted());
    EXPECT_EQ(map.GetAt(0)->GetX(), static_cast<int>(60 * (1.0f / scale)));
    CDesignViewDlg& view = Page().GetDesignView();
    ASSERT_GT(view.GetScrollMaximum(SB_HORZ), 100);
    pagetest::DragBetween(OnCanvas({400, 300}), OnCanvas({340, 300}));
    EXPECT_EQ(view.GetScrollPosition(SB_HORZ), 60);
    EXPECT_EQ(Canvas().GetPosition().x, -60);
    // 30 pixels to the right: 30 back toward the start, and never below 0.
    pagetest::DragBetween(OnCanvas({400, 300}), OnCanvas({430, 300}));
    EXPECT_EQ(view.GetScrollPosition(SB_HORZ), 30);
    pagetest::DragBetween(OnCanvas({400, 300}), OnCanvas({500, 300}));
    EXPECT_EQ(view.GetScrollPosition(SB_HORZ), 0);
    EXPECT_EQ(view.GetScrollPosition(SB_VERT), 0);
    EXPECT_EQ(map.GetCount(), 1); // the drags moved no object
}

TEST_F(MapPage, APictureThatDoesNotDecodeIsReportedAndTheMapKept)
{
    Load(mapPicture);
    ASSERT_TRUE(Page().HasMapImage());
    auto compass = std::make_unique<CCompassHotspot>();
    compass->SetBounds(10, 10, 32, 32);
    owner.project.GetMapDrawing().Add(std::move(compass));
    auto url = std::make_unique<CMapUrlHotspot>();
    url->SetBounds(50, 10, 22, 22);
    owner.project.GetMapDrawing().Add(std::move(url));

    // The question is answered Yes; the file then does not decode.
    boxes.QueueAnswer(IDYES);
    Load(brokenPicture);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, LoadResString(IDS_REPLACE_MAP_CAPTION));
    EXPECT_EQ(boxes.Boxes()[0].type & mb::DEFMASK, mb::DEFBUTTON2);
    EXPECT_EQ(boxes.Boxes()[1].caption, LoadResString(IDS_PICTURE_ERROR_CAPTION));
    EXPECT_EQ(boxes.Boxes()[1].text, LoadResString(IDS_PICTURE_ERROR_TEXT));
    EXPECT_EQ(Page().GetMapFilePath(), mapPicture);
    EXPECT_EQ(owner.project.GetMapDrawing().GetCount(), 2);
    EXPECT_TRUE(Page().GetDesignView().GetView().GetBackgroundPicture().IsLoaded());

    // Removing asks, and Cancel keeps everything; OK removes all.
    boxes.ClearBoxes();
    boxes.QueueAnswer(IDCANCEL);
    pagetest::ClickTool(WxBar(), tools, ID_MAP_REMOVE_IMAGE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, LoadResString(IDS_REMOVE_MAP_CAPTION));
    EXPECT_EQ(owner.project.GetMapDrawing().GetCount(), 2);
    boxes.QueueAnswer(IDOK);
    pagetest::ClickTool(WxBar(), tools, ID_MAP_REMOVE_IMAGE);
    EXPECT_FALSE(Page().HasMapImage());
    EXPECT_EQ(owner.project.GetMapDrawing().GetCount(), 0);
    EXPECT_FALSE(Enabled(ID_MAP_INSERT_COMPASS));
}

TEST_F(MapPage, APictureMissingAtOpenKeepsItsPathAndShowsNone)
{
    workspace.LoadMapImage(scratch / "gone.png");
    EXPECT_TRUE(Page().HasMapImage());
    EXPECT_EQ(workspace.GetMapFilePath(), scratch / "gone.png");
    EXPECT_FALSE(Page().GetDesignView().GetView().GetBackgroundPicture().IsLoaded());
    guitest::Pump(200);
    guitest::SaveScreenshot(host.GetWx(), "map-page-without-picture");
}
