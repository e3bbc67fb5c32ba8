/*
 * Runs a real viewer window through loading a sphere scene and a mouse drag, and checks the pixels
 * it presents before and after. The scene goes in through the viewer, the window holds the
 * resulting frame, and the test compares that frame with a screenshot and with the frame left by
 * the drag. Mouse events go straight to the window's handler, while pumping the event loop gives
 * the viewer time to draw and turn. The language resources are set before the first window is made
 * and cleared after the frame is destroyed.
 */
#include "tests/panorama/ViewerTestSupport.h"
#include "tests/support/GuiTestHelpers.h"

#include "gdi/DC.h"
#include "panorama/PanoViewer.h"
#include "res/ResourceLibrary.h"
#include "ui/FrameWnd.h"
#include "windows/viewer/PanoViewerWnd.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/window.h>

#include <algorithm>
#include <string>

namespace {

void SendMouse(wxWindow* window, wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetPosition(wxPoint(x, y));
    // A motion event has to report the button as held to count as a drag, so just the release
    // clears the flag.
    event.m_leftDown = type != wxEVT_LEFT_UP;
    window->GetEventHandler()->ProcessEvent(event);
}

} // namespace

TEST(PanoViewerWnd, ShowsASphereAndADragPansTheFrameItPresents)
{
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Viewer", nullptr, CRect(40, 40, 440, 340)));
    frame.ShowWindow(SW_SHOW);

    {
        // The block ends the viewer's life before its parent frame is destroyed below.
        CPanoViewer viewer(CPanoViewerWndFactory::Instance());
        ASSERT_TRUE(viewer.Create(&frame, CRect(0, 0, 320, 240)));
        auto* window = dynamic_cast<CPanoViewerWnd*>(viewer.GetWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsWindowVisible());

        CNamedList scene = SceneData(CSceneFiles::Get().sphere, kDocSphere);
        scene.initialFov = 90;
        viewer.LoadScene(scene);
        guitest::Pump(100);
        ASSERT_TRUE(window->GetPresentedFrame().IsCreated());
        const CDibBuffer before = CDC(window->GetPresentedFrame()).CopyToDib();
        EXPECT_EQ(before.Width(), 320);
        EXPECT_EQ(before.Height(), 240);
        EXPECT_FALSE(SamePixels(before, viewer.GetView())) << "the strip lies over the view";

        // The window paints the frame it was given.
        const wxImage shot = guitest::Screenshot(window->GetWx());
        // Three bytes a pixel, blue first: the middle of 320 x 240 is row 120, byte offset 160 * 3
        // = 480.
        const std::uint8_t* centre = before.TopRow(120) + 160 * 3;
        EXPECT_EQ(shot.GetRed(160, 120), centre[2]);
        EXPECT_EQ(shot.GetGreen(160, 120), centre[1]);
        EXPECT_EQ(shot.GetBlue(160, 120), centre[0]);

        // A drag to the right turns the view while the pointer stays off
        // the pressed point.
        const float pan = viewer.GetPanDegrees();
        const int presented = window->GetPresentCount();
        SendMouse(window->GetWx(), wxEVT_LEFT_DOWN, 100, 100);
        SendMouse(window->GetWx(), wxEVT_MOTION, 180, 100);
        // The wait comes while the button is still down, because the release ends the turning.
        EXPECT_TRUE(guitest::PumpUntil([&] { return viewer.GetPanDegrees() > pan + 5; }));
        SendMouse(window->GetWx(), wxEVT_LEFT_UP, 180, 100);
        EXPECT_FALSE(viewer.IsDragging());
        EXPECT_GT(window->GetPresentCount(), presented);
        const CDibBuffer after = CDC(window->GetPresentedFrame()).CopyToDib();
        EXPECT_FALSE(SamePixels(before, after));

        // For review, beside the test in the build folder.
        EXPECT_TRUE(CDC(window->GetPresentedFrame()).SavePng("imaging-viewer-panned.png"));
        CDibBuffer first = before.Clone();
        EXPECT_TRUE(CDC(first).SavePng("imaging-viewer-initial.png"));
    }
    frame.DestroyWindow();
    guitest::Pump(20);
    SetResourceModule(nullptr);
}
