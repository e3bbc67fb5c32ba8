#include "editing/FilledRectObject.h"
#include "editing/ImageAreaScale.h"
#include "editing/ImageAreaSelectTool.h"
#include "editing/ImageAreaSurface.h"
#include "editing/ImageAreaView.h"
#include "editing/InspectorStringIds.h"
#include "tests/support/SkinTestSupport.h"
#include "tests/surface/SurfaceDoubles.h"

#include <gtest/gtest.h>

TEST(ImageAreaScale, NumbersScaleBothWaysAndComeBackUnchangedWhenNotMoved)
{
    // The tour window of 800 x 600 in an area of 400 x 400: half size,
    // centred downwards.
    CImageAreaScale scale(CSize(400, 400), CSize(800, 600));
    EXPECT_DOUBLE_EQ(scale.GetScale(), 0.5);
    EXPECT_EQ(scale.GetCanvasRect(), CRect(0, 50, 400, 350));

    const CImageArea area{"/wait.jpg", 101, 51, 201, 99, 0xFF};
    // Halves round: the height too is shown at half size.
    EXPECT_EQ(scale.ToCanvas(area), CRect(51, 26, 152, 76));
    EXPECT_EQ(scale.FromCanvas(scale.ToCanvas(area), area), area);

    struct Case {
        CRect shown;
        CImageArea back;
    };
    const Case cases[] = {
        {CRect(60, 26, 161, 76), {"/wait.jpg", 120, 51, 201, 99, 0xFF}},   // moved right: x only
        {CRect(51, 26, 152, 101), {"/wait.jpg", 101, 51, 201, 150, 0xFF}}, // taller: height only
        {CRect(0, 0, 1, 1), {"/wait.jpg", 0, 0, 2, 2, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scale.FromCanvas(c.shown, area), c.back) << c.shown.left << "," << c.shown.bottom;
    }

    // A window that fits is not enlarged; one without a size changes nothing.
    CImageAreaScale small(CSize(400, 400), CSize(300, 201));
    EXPECT_DOUBLE_EQ(small.GetScale(), 1.0);
    EXPECT_EQ(small.GetCanvasRect(), CRect(50, 99, 350, 300));
    CImageAreaScale none(CSize(400, 400), CSize(0, 0));
    EXPECT_EQ(none.FromCanvas(none.ToCanvas(area), area), area);
}

namespace {

// The dialog's parts wired as the dialog wires them, on a test canvas of
// 400 x 300 (a tour window of 800 x 600 at half size).
struct CImageAreaRig {
    CImageAreaRig() : canvas(400, 300)
    {
        UseEnglishLibrary();
        surface.SetDrawing(&drawing);
        surface.SetView(&view);
        view.SetSurface(&surface);
        view.SetWnd(&canvas);
        view.SetScale(0.5);
        surface.SetTool(&tool);
        auto made = CFilledRectObject().CreateAt(50, 25);
        rect = static_cast<CFilledRectObject*>(surface.AddObject(std::move(made)));
        rect->SetView(&view);
        rect->SetPanel(&panel);
        rect->SetTourWindowSize(CSize(800, 600));
        rect->SetColor(0x0000FF);
    }

    CTestPropertyPanel panel;
    CDrawing drawing;
    CTestCanvas canvas;
    CImageAreaView view;
    CImageAreaSurface surface;
    CImageAreaSelectTool tool;
    CFilledRectObject* rect = nullptr;
};

} // namespace

TEST(ImageArea, TheRectangleShowsItsRowsAndTakesThemBack)
{
    CImageAreaRig rig;
    CScratchFiles files;
    CString picture = files.Picture("wait.png", 120, 80, 0x00FF00);
    EXPECT_EQ(rig.rect->GetBounds(), CRect(50, 25, 100, 75));
    EXPECT_EQ(rig.rect->GetName(), LoadResString(IDS_AREA_NAME));
    rig.rect->SetImagePath(picture);

    rig.rect->FillProperties();
    ASSERT_EQ(rig.panel.rows.size(), 3u);
    EXPECT_EQ(rig.panel.refreshed, 1);
    EXPECT_EQ(rig.panel.Find(IDS_AREA_WINDOW_WIDTH)->GetNumberValue(), 800);
    EXPECT_TRUE(rig.panel.Find(IDS_AREA_WINDOW_WIDTH)->IsReadOnly());
    EXPECT_EQ(rig.panel.Find(IDS_AREA_BACKGROUND)->GetColorValue(), CFilledRectObject::kCanvasColor);
    EXPECT_EQ(rig.panel.Find(IDS_AREA_IMAGE)->GetTextValue(), picture);
    EXPECT_EQ(rig.panel.Find(IDS_AREA_PICTURE_WIDTH)->GetNumberValue(), 120);
    EXPECT_EQ(rig.panel.Find(IDS_AREA_PICTURE_HEIGHT)->GetNumberValue(), 80);
    EXPECT_FALSE(rig.panel.Find(IDS_AREA_X)->IsReadOnly());

    rig.panel.Find(IDS_AREA_X)->GetValue()->SetText("10");
    rig.panel.FindIn(IDS_AREA_BAR, IDS_AREA_HEIGHT)->GetValue()->SetText("30");
    rig.panel.Find(IDS_AREA_COLOR)->GetValue()->SetInt(0x112233);
    rig.panel.Find(IDS_AREA_IMAGE)->GetValue()->SetText("/no/such.png");
    // Nothing is selected: the surface still gives the rows to the rectangle.
    rig.surface.ApplyProperties();
    EXPECT_EQ(rig.rect->GetBounds(), CRect(10, 25, 60, 55));
    EXPECT_EQ(rig.rect->GetColor(), 0x112233u);
    EXPECT_EQ(rig.rect->GetImagePath(), "/no/such.png");
    EXPECT_FALSE(rig.rect->GetPicture().IsLoaded());
    EXPECT_EQ(rig.view.GetBackgroundPath(), "/no/such.png");
    EXPECT_GE(rig.canvas.invalidated, 1);

    // Every change of the tool shows the rows again.
    rig.tool.OnChanged();
    EXPECT_EQ(rig.panel.refreshed, 2);
    EXPECT_EQ(rig.panel.Find(IDS_AREA_X)->GetNumberValue(), 10);
}

TEST(ImageArea, TheViewDrawsThePictureAtTheScaleCentredUnderTheRectangle)
{
    CImageAreaRig rig;
    CScratchFiles files;
    // 200 x 100 at half size: 100 x 50 centred in 400 x 300.
    rig.view.SetBackgroundPath(files.Picture("back.png", 200, 100, 0x00FF00));
    rig.view.ReloadBackground();
    EXPECT_EQ(rig.view.PictureRect(), CRect(150, 125, 250, 175));
    CBitmap frame = rig.view.Paint();
    ASSERT_TRUE(frame.IsCreated());
    CDC dc(frame);
    EXPECT_EQ(dc.GetPixel(5, 5), CFilledRectObject::kCanvasColor);
    EXPECT_EQ(dc.GetPixel(160, 130), 0x00FF00u);
    EXPECT_EQ(dc.GetPixel(140, 130), CFilledRectObject::kCanvasColor);
    EXPECT_EQ(dc.GetPixel(60, 30), 0x0000FFu); // the rectangle, over the picture

    // A picture larger than the canvas at the scale is shrunk to fit.
    rig.view.SetBackgroundPath(files.Picture("large.png", 1600, 600, 0x00FF00));
    rig.view.ReloadBackground();
    EXPECT_EQ(rig.view.PictureRect(), CRect(0, 75, 400, 225));
}
