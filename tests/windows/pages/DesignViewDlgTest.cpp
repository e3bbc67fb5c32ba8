/*
 * Checks how the design view lays a scene's picture and hotspots out, either shrunk to fit or at
 * natural size with scroll bars. The fixture wires view, surface, tool and drawing together in a
 * host dialog and forces a client area of 500 x 400, on which the expected numbers rest. Fitting
 * changes the bounds stored in the hotspots themselves, so the tests follow one hotspot through
 * scaling, unscaling and repeated layouts to show that no step is applied twice. The view is not
 * laid out for the picture until a test asks for it.
 */
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/pages/PageTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/SelectTool.h"
#include "tourobjects/SceneImageHotspot.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/pages/DesignViewDlg.h"

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// A design view whose client area is 500 x 400 pixels in a host dialog,
// over the scene "hall" (a picture of 2000 x 1000, blue) with one hotspot at
// (400, 200) sized 40 x 20, as a page wires it.
class DesignViewDlg : public ::testing::Test {
protected:
    DesignViewDlg() : host(HostTemplate(CSize(560, 460), {CRect(10, 10, 510, 410)}))
    {
        const std::string picture = scratch / "hall.png";
        WritePicture(picture, 2000, 1000, kBlue);
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = picture;
        scene->sceneName = "Hall";
        hall = document.project.AddScene(std::move(scene));
        auto hotspot = std::make_unique<CSceneImageHotspot>();
        hotspot->SetBounds(400, 200, 40, 20);
        spot = hall->hotspots.Add(std::move(hotspot));

        // The check, canvas object, surface and drawing are handed over before the windows are
        // created.
        view.SetSceneCheck();
        view.SetCanvasObject(&canvasObject);
        view.SetSurface(&surface);
        view.SetDrawing(&hall->hotspots);
        // EXPECT is used because ASSERT needs a function returning void, which a constructor is
        // not.
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(view.Create(&host));
        EXPECT_TRUE(PlaceOverControl(view, host, 1100));
        surface.SetTool(&tool);
        view.GetView().SetStretch();
        view.GetView().SetBackgroundPath(hall->imagePath);
        view.GetView().ReloadBackground();
        view.SetBackgroundPath(hall->imagePath);
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return view.GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
        // The client area 500 x 400 whatever the border takes.
        const CRect outer = view.GetWindowRect();
        const CRect client = view.GetClientRect();
        // The border's size is measured as outer minus client size and added to the wanted 500 x
        // 400, so the client area is right for any border width.
        view.MoveWindow(10, 10, 500 + outer.Width() - client.Width(), 400 + outer.Height() - client.Height());
        guitest::Pump(100);
    }
    // The host window goes while the members still exist. The view is declared last and therefore
    // destroyed first among them, before the document and surface it was given.
    ~DesignViewDlg() override { host.DestroyWindow(); }

    CRect CanvasRect() const
    {
        CCanvasWnd& canvas = const_cast<CDesignViewDlg&>(view).GetCanvasWindow();
        // The position is relative to the view's client area, so a scrolled canvas has a negative
        // left or top.
        const CPoint at = canvas.GetPosition();
        return {at.x, at.y, at.x + canvas.GetWidth(), at.y + canvas.GetHeight()};
    }

    ScratchFolder scratch;
    CEnglishLibrary library;
    CDocumentContextDouble document;
    CSceneRecord* hall = nullptr;
    CDrawObject* spot = nullptr;
    CDialog host;
    CCanvasObject canvasObject;
    CDesignSurface surface;
    CSelectTool tool;
    CDesignViewDlg view{document.project};
};

} // namespace

TEST_F(DesignViewDlg, TheCanvasTakesThePlaceholderAndTheViewPaintsOnIt)
{
    EXPECT_EQ(view.GetClientRect(), CRect(0, 0, 500, 400));
    EXPECT_EQ(surface.GetView(), &view.GetView());
    EXPECT_EQ(surface.GetDrawing(), &hall->hotspots);
    EXPECT_EQ(surface.GetCanvasObject(), &canvasObject);
    EXPECT_EQ(canvasObject.GetCanvas(), &view.GetCanvasWindow());
    EXPECT_EQ(view.GetView().GetWnd(), &view.GetCanvasWindow());
    EXPECT_EQ(view.GetCanvasWindow().GetSurface(), &surface);
    EXPECT_TRUE(view.IsFitted());
    // The view already counts as fitted, but the canvas keeps the placeholder's size until the
    // first FitToView.
    EXPECT_EQ(CanvasRect(), CRect(0, 0, 100, 100)); // placeholder 1172 of template 201
}

TEST_F(DesignViewDlg, FittedTheCanvasAndObjectsShrinkAndScaleBackForASave)
{
    // The smaller ratio wins: 500 / 2000 = 0.25 against 400 / 1000 = 0.4.
    EXPECT_FLOAT_EQ(view.GetFitScale(), 0.25f);
    view.FitToView();
    guitest::Pump(100);
    // At 0.25 the picture is 500 x 250. The 150 pixels left over in height are split evenly, so
    // the canvas runs from 75 to 325.
    EXPECT_EQ(CanvasRect(), CRect(0, 75, 500, 325));
    EXPECT_EQ(spot->GetBounds(), CRect(100, 50, 110, 55));
    EXPECT_EQ(view.GetScrollMaximum(SB_HORZ), 0);
    EXPECT_EQ(view.GetScrollMaximum(SB_VERT), 0);

    // A save needs picture coordinates, so the bounds are multiplied back by 4 for its duration
    // and shrunk again afterwards. The pair has to return exactly the bounds it started from.
    view.UnscaleForSync();
    EXPECT_EQ(spot->GetBounds(), CRect(400, 200, 440, 220));
    view.RescaleAfterSync();
    EXPECT_EQ(spot->GetBounds(), CRect(100, 50, 110, 55));

    // The picture stretched over the small canvas, the hotspot's disc on it.
    surface.Select(spot);
    view.Relayout();
    guitest::Pump(200);
    const wxImage shot = guitest::SaveScreenshot(host.GetWx(), "design-view-fitted");
    const wxPoint canvas = view.GetCanvasWindow().GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    // The two samples lie near opposite corners of the 500 x 250 canvas and well away from the
    // hotspot at (100, 50), so both are blue only if the picture fills the canvas.
    EXPECT_EQ(ColourAt(shot, canvas.x + 20, canvas.y + 20), kBlue);
    EXPECT_EQ(ColourAt(shot, canvas.x + 480, canvas.y + 230), kBlue);
    EXPECT_EQ(spot->GetBounds(), CRect(100, 50, 110, 55)); // laid out again, not shrunk again
}

TEST_F(DesignViewDlg, AtNaturalSizeTheCanvasIsThePicturesAndTheBarsScrollWithAMargin)
{
    view.FitToView();
    view.ShowNaturalSize();
    guitest::Pump(100);
    EXPECT_FALSE(view.IsFitted());
    EXPECT_EQ(CanvasRect(), CRect(0, 0, 2000, 1000));
    EXPECT_EQ(spot->GetBounds(), CRect(400, 200, 440, 220));
    // The range is the hidden part plus a margin of 20: 2000 - 500 + 20 = 1520 across and 1000 -
    // 400 + 20 = 620 down.
    EXPECT_EQ(view.GetScrollMaximum(SB_HORZ), 1520);
    EXPECT_EQ(view.GetScrollMaximum(SB_VERT), 620);
    // Both start at -1, so a call that left them untouched would fail the checks.
    int low = -1;
    int high = -1;
    view.GetScrollRange(SB_HORZ, low, high);
    EXPECT_EQ(low, 0); // positions start at 0, and so does the range
    EXPECT_EQ(high, 1520);

    // Dragging the contents: against the pointer, within the range.
    view.Pan(-30, -700);
    guitest::Pump(100);
    EXPECT_EQ(view.GetScrollPosition(SB_HORZ), 30);
    EXPECT_EQ(view.GetScrollPosition(SB_VERT), 620);
    EXPECT_EQ(CanvasRect(), CRect(-30, -620, 1970, 380));
    // From 30, a pan of 50 to the right would give -20 and stops at 0. The vertical position stays
    // as it was.
    view.Pan(50, 0);
    EXPECT_EQ(view.GetScrollPosition(SB_HORZ), 0);
    EXPECT_EQ(CanvasRect().TopLeft(), CPoint(0, -620));

    // Fitting again puts the canvas back whatever was scrolled.
    view.FitToView();
    guitest::Pump(100);
    EXPECT_EQ(CanvasRect(), CRect(0, 75, 500, 325));
    EXPECT_EQ(view.GetScrollPosition(SB_VERT), 0);
}

TEST_F(DesignViewDlg, APictureOfNoSceneNorFileLeavesTheCanvasWhereItWas)
{
    view.FitToView();
    view.SetBackgroundPath("/nowhere/missing.png");
    // No size can be had for this picture, so neither this call nor the next fit moves the canvas.
    // The hotspot still returns to picture coordinates and is not shrunk a second time.
    view.ShowNaturalSize();
    EXPECT_EQ(CanvasRect(), CRect(0, 75, 500, 325));
    view.FitToView();
    EXPECT_EQ(CanvasRect(), CRect(0, 75, 500, 325));
    EXPECT_EQ(spot->GetBounds(), CRect(400, 200, 440, 220));
}
