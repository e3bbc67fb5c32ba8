#include "tests/support/DocumentContextDouble.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "editing/TimelineScale.h"
#include "panorama/PanoViewer.h"
#include "panorama/PanoViewerHolder.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "surface/Drawing.h"
#include "tests/support/SampleScene.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/TimeCursor.h"
#include "ui/ListCtrl.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/pages/PathCursorCallback.h"
#include "windows/pages/TourPathPage.h"
#include "windows/pages/TourPathPageIds.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace panetest;

namespace {

const std::string kSphere = std::string(QM_RUNTIME_DIR) + "/samples/hilltop-sphere.jpg";
const std::string kCylinder = std::string(QM_RUNTIME_DIR) + "/samples/harbour-cylinder.jpg";

// The tour-path page in a host dialog, over a project of two scenes, entered
// as the workspace enters it.
class TourPathPage : public ::testing::Test {
protected:
    TourPathPage() : host(HostTemplate(CSize(800, 450), {}))
    {
        SetPathGridStep(kDefaultPathGridStep);
        SetPathRowHeight(kDefaultPathRowHeight);
        SetPathEditorFlag(false);
        AddScene(kSphere, EProjectionKind::Sphere, "Hilltop");
        AddScene(kCylinder, EProjectionKind::Cylinder, "Harbour");
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(page.Create(&host));
        page.MoveWindow(CRect(0, 0, 792, 438), true);
        page.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return page.GetWx()->IsShownOnScreen(); });
        page.GetSceneListPane().EnableSelectionNotify();
        page.PrepareToShow();
        page.UpdateButtons();
        guitest::Pump(200);
    }
    ~TourPathPage() override
    {
        pathViewer.ClearPathCursor();
        host.DestroyWindow();
        SetPathGridStep(kDefaultPathGridStep);
        SetPathRowHeight(kDefaultPathRowHeight);
        SetPathEditorFlag(false);
    }

    void AddScene(const std::string& path, EProjectionKind kind, const char* name)
    {
        document.project.AddScene(SampleScene(path, kind, name));
    }

    // Screen points of a control's centre, of a point of the ruler, and of
    // a point of the keyframe canvas in timeline coordinates.
    wxPoint CentreOf(int id)
    {
        wxWindow* control = page.GetDlgItem(id)->GetWx();
        return control->ClientToScreen(wxPoint(control->GetSize().x / 2, control->GetSize().y / 2));
    }
    wxPoint OnRuler(int x) { return page.GetTimeRuler().GetWx()->ClientToScreen(wxPoint(x, 10)); }
    wxPoint OnCanvas(int x, int y)
    {
        CTimelineCanvasWnd& canvas = page.GetKeyframeCanvas().GetCanvasWindow();
        const CPoint offset = canvas.GetScrollOffset();
        return canvas.GetWx()->ClientToScreen(wxPoint(x - offset.x, y - offset.y));
    }
    void ClickSceneRow(int index)
    {
        auto* list = dynamic_cast<wxListCtrl*>(page.GetSceneListPane().GetDlgItem(IDC_SCENE_LIST)->GetWx());
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(index, rect));
        ClickAt(list->ClientToScreen(rect.GetPosition() + wxPoint(30, rect.height / 2)));
    }
    // Presses at `from`, moves to `to` in steps and lets go.
    void Drag(wxPoint from, wxPoint to, int holdMilliseconds = 0)
    {
        wxUIActionSimulator input;
        PointAt(input, from);
        input.MouseDown();
        guitest::Pump(50);
        for (int step = 1; step <= 5; ++step) {
            input.MouseMove(from + (to - from) * step / 5);
            guitest::Pump(30);
        }
        guitest::Pump(holdMilliseconds);
        input.MouseUp();
        guitest::Pump(100);
    }

    std::vector<int> TimesOfRow(int y)
    {
        std::vector<int> times;
        for (const CDrawObject* frame :
             FramesOfRow(document.project.GetKeyframeDrawing(), page.GetTimeline().GetTimeCursor(), y)) {
            times.push_back(PathXToTime(frame->GetX()));
        }
        return times;
    }
    std::vector<CString> ScenesOfRow(int y)
    {
        std::vector<CString> scenes;
        for (const CDrawObject* frame :
             FramesOfRow(document.project.GetKeyframeDrawing(), page.GetTimeline().GetTimeCursor(), y)) {
            scenes.push_back(static_cast<const CPathFrame*>(frame)->GetFileName());
        }
        return scenes;
    }

    void SaveScreenshot(const char* name)
    {
        guitest::Pump(300);
        const wxImage shot = guitest::Screenshot(host.GetWx());
        ASSERT_TRUE(shot.IsOk());
        EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath(name), wxBITMAP_TYPE_PNG));
        screenshot = shot;
    }
    // The screenshot's colour at a point of the keyframe canvas.
    COLORREF CanvasColourAt(int x, int y)
    {
        const wxPoint at = OnCanvas(x, y) - host.GetWx()->GetScreenPosition();
        return ColourAt(screenshot, at.x, at.y);
    }

    CEnglishLibrary library;
    CDocumentContextDouble document;
    CPanoViewer pathViewer{CPanoViewerWndFactory::Instance()};
    CPanoViewerHolder holder{CPanoViewerWndFactory::Instance()};
    CDialog host;
    CTourPathPage page{document.context, pathViewer, holder};
    CPathCursorCallback callback{page};
    wxImage screenshot;
};

} // namespace

TEST_F(TourPathPage, BuildsAPathFromTheViewerAndPlaysIt)
{
    CTourPathTimeline& timeline = page.GetTimeline();
    // The automatic path of the two scenes, the first scene shown.
    EXPECT_EQ(TimesOfRow(0), (std::vector<int>{1, 22, 25, 46}));
    EXPECT_FALSE(page.GetDlgItem(IDC_NEW_FRAME)->IsWindowEnabled());

    ClickAt(CentreOf(IDC_NEW_PATH));
    CPathTrack* path = timeline.GetSelectedPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetY(), 20);
    EXPECT_TRUE(page.GetDlgItem(IDC_NEW_FRAME)->IsWindowEnabled());

    ClickSceneRow(0);
    ASSERT_TRUE(guitest::PumpUntil([&] { return pathViewer.GetImagePath() == kSphere.c_str(); }));
    // The viewer dragged to the right turns the view.
    const float panBefore = pathViewer.GetPanDegrees();
    wxWindow* viewer = pathViewer.GetWindow()->GetWx();
    const wxPoint middle = viewer->ClientToScreen(wxPoint(viewer->GetSize().x / 2, viewer->GetSize().y / 3));
    Drag(middle, middle + wxPoint(80, 0), 300);
    EXPECT_GT(pathViewer.GetPanDegrees(), panBefore);

    // Keyframes at 2 s and 4 s of the hilltop, and at 6 s of the harbour.
    ClickAt(OnRuler(15));
    EXPECT_EQ(page.GetDlgItemText(IDC_CURSOR_TIME), "2s");
    ClickAt(CentreOf(IDC_NEW_FRAME));
    ClickAt(OnRuler(37));
    EXPECT_EQ(timeline.GetCursor()->GetX(), 30);
    EXPECT_EQ(page.GetDlgItemText(IDC_CURSOR_TIME), "4s");
    ClickAt(CentreOf(IDC_NEW_FRAME));
    ClickSceneRow(1);
    ASSERT_TRUE(guitest::PumpUntil([&] { return pathViewer.GetImagePath() == kCylinder.c_str(); }));
    ClickAt(OnRuler(52));
    ClickAt(CentreOf(IDC_NEW_FRAME));
    EXPECT_EQ(TimesOfRow(20), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(ScenesOfRow(20), (std::vector<CString>{kSphere.c_str(), kSphere.c_str(), kCylinder.c_str()}));
    EXPECT_TRUE(page.GetDlgItem(IDC_DELETE_FRAMES)->IsWindowEnabled());

    // Played with the application's callback: the cursor fills and runs on.
    pathViewer.SetPathCursor(&callback);
    ClickAt(CentreOf(IDC_PLAY_PATH));
    EXPECT_TRUE(pathViewer.IsPlaying());
    EXPECT_TRUE(guitest::PumpUntil(
        [&] { return timeline.GetCursor()->IsFilled() && timeline.GetCursor()->GetX() >= 20; }, 6000));
    EXPECT_TRUE(page.GetTimeRuler().IsFilled());
    EXPECT_TRUE(guitest::PumpUntil([&] { return !pathViewer.IsPlaying(); }, 8000));
    EXPECT_FALSE(timeline.GetCursor()->IsFilled());
    EXPECT_EQ(timeline.GetCursor()->GetX(), 50); // at the last keyframe, 6 s

    // The 6 s keyframe dropped onto the 2 s cell goes to the next free one.
    Drag(OnCanvas(55, 30), OnCanvas(14, 30));
    EXPECT_EQ(TimesOfRow(20), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ScenesOfRow(20)[1], kCylinder.c_str());

    SaveScreenshot("tour-path-page-seconds.png");
    // The page as it shows the timeline at the first scale: the selected
    // keyframe's yellow outline, the shaded fifth second, the time cursor.
    EXPECT_EQ(CanvasColourAt(23, 23), CPathFrame::kSelectedOutlineColor);
    EXPECT_EQ(CanvasColourAt(45, 30), CKeyframeGridView::kShadeColor);
}

TEST_F(TourPathPage, ThumbnailScaleShowsEachKeyframesView)
{
    ClickAt(CentreOf(IDC_NEW_PATH));
    CPathTrack* path = page.GetTimeline().GetSelectedPath();
    ASSERT_TRUE(path);
    const std::pair<int, const std::string*> keys[] = {{2, &kSphere}, {4, &kSphere}, {7, &kCylinder}};
    for (auto [time, scene] : keys) {
        auto frame =
            std::make_unique<CPathFrame>(PathTimeToX(time), path->GetY(), GetPathGridStep(), GetPathRowHeight());
        frame->SetProject(&document.project);
        frame->SetFileName(scene->c_str());
        frame->SetPan(static_cast<float>(40 * time));
        frame->SetFov(70);
        document.project.GetKeyframeDrawing().Add(std::move(frame));
    }
    page.RouteCommand(ID_SCALE_THUMBNAILS);
    EXPECT_EQ(GetPathGridStep(), 40);
    EXPECT_EQ(path->GetY(), 40);
    ClickAt(OnRuler(130));
    SaveScreenshot("tour-path-page-thumbnails.png");
    // A keyframe of 40 x 40 at 2 s (x 40, row 1) shows its view inside its
    // outline: not the canvas's white.
    int coloured = 0;
    for (int y = 48; y < 76; y += 3) {
        for (int x = 48; x < 76; x += 3) {
            coloured += CanvasColourAt(x, y) != 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 60);
}

TEST_F(TourPathPage, AFarScrolledTimelinePaintsItsVisibleBandOnly)
{
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter presenterScope{presenter};
    CTourPathTimeline& timeline = page.GetTimeline();
    // Far wider than any picture the screen takes in one piece.
    timeline.EnsureTimelineWidth(60000);
    const int width = timeline.GetContentWidth();
    ASSERT_GT(width, 60000);
    EXPECT_EQ(page.GetTimeRuler().GetRulerWidth(), width);
    // The scroll bar's thumb dragged to its right end.
    wxWindow* bar = page.GetDlgItem(IDC_HORIZONTAL_SCROLL)->GetWx();
    const wxSize size = bar->GetSize();
    Drag(bar->ClientToScreen(wxPoint(24, size.y / 2)), bar->ClientToScreen(wxPoint(size.x + 40, size.y / 2)));
    ASSERT_TRUE(guitest::PumpUntil([&] { return timeline.GetHorizontalOffset() > width - 2000; }));
    const int offset = timeline.GetHorizontalOffset();
    EXPECT_EQ(page.GetKeyframeCanvas().GetCanvasWindow().GetScrollOffset(), CPoint(offset, 0));
    EXPECT_EQ(timeline.GetVisibleLeft(), offset - 50);
    // The band there is drawn, and no shortage of memory is reported.
    ClickAt(OnRuler(25));
    EXPECT_EQ(timeline.GetCursor()->GetX(), PathGridFloor(offset + 25));
    guitest::Pump(200);
    EXPECT_TRUE(presenter.Boxes().empty());
}
