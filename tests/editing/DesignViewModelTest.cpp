/*
 * Follows objects of a drawing through CDesignViewModel as it shrinks them to the fitted view and
 * grows them back to picture coordinates. FitToView shrinks, ShowNaturalSize grows, and the pair
 * UnscaleForSync and RescaleAfterSync grows them only for the time of a save. The tests read the
 * bounds after each step, because the model changes the objects themselves and not a copy. The
 * main rule is that a round trip must not move an object that nobody edited.
 */
#include "editing/DesignViewModel.h"

#include "tests/editing/SceneProjectFixture.h"

#include <gtest/gtest.h>

namespace {

// A design view of 500 x 400 pixels over the scene "hall" (2000 x 1000)
// with one hotspot at (400, 200) sized 40 x 20.
class DesignViewModel : public ::testing::Test, public CSceneProjectFixture {
protected:
    // The googletest framework builds a new fixture for each test, so scaled objects do not carry
    // over. The view starts at natural size, with the hotspot still at its picture position.
    DesignViewModel()
    {
        hall = AddScene("hall", 2000, 1000);
        hotspot = AddHotspot(*hall, 400, 200, 40, 20);
        view.SetClientSize({500, 400});
        view.SetDrawing(&hall->hotspots);
        view.SetBackgroundPath(hall->imagePath);
    }

    CSceneRecord* hall = nullptr;
    CDrawObject* hotspot = nullptr;
    CDesignViewModel view{project};
};

} // namespace

TEST_F(DesignViewModel, FittedObjectsShrinkWithThePictureAndSaveInPictureCoordinates)
{
    EXPECT_FLOAT_EQ(view.GetFitScale(), 0.25f);
    const design_view::CLayout layout = view.FitToView();
    EXPECT_EQ(*layout.canvas, CRect(0, 75, 500, 325));
    // Position and size are both multiplied by 0.25: 400 and 200 become 100 and 50, 40 x 20
    // becomes 10 x 5.
    EXPECT_EQ(hotspot->GetBounds(), CRect(100, 50, 110, 55)); // 10 x 5

    view.UnscaleForSync();
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));
    // Saved between the two sync calls; outside them the drawing holds the shrunken bounds.
    EXPECT_EQ(SavedHotspots("hall"), std::vector<CRect>{CRect(400, 200, 440, 220)});
    view.RescaleAfterSync();
    EXPECT_EQ(hotspot->GetBounds(), CRect(100, 50, 110, 55));

    // Fitting again while fitted shrinks nothing twice.
    view.FitToView();
    // A second shrink would put the hotspot at (25, 12).
    view.Relayout();
    EXPECT_EQ(hotspot->GetBounds(), CRect(100, 50, 110, 55));

    const design_view::CLayout natural = view.ShowNaturalSize();
    EXPECT_FALSE(view.IsFitted());
    EXPECT_EQ(*natural.canvas, CRect(0, 0, 2000, 1000));
    EXPECT_EQ(natural.horizontalMaximum, 1520);
    EXPECT_EQ(natural.verticalMaximum, 620);
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));
    // At natural size the sync brackets change nothing.
    view.UnscaleForSync();
    view.RescaleAfterSync();
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));
}

TEST_F(DesignViewModel, AnObjectPlacedWhileFittedIsSavedAtItsPicturePosition)
{
    view.FitToView();
    // Added after the fit, so these are view coordinates and no picture position is known for
    // them. Growing divides by the scale: 100 / 0.25 = 400, and the size 22 becomes 88.
    CDrawObject* placed = AddHotspot(*hall, 100, 50, 22, 22);
    view.UnscaleForSync();
    EXPECT_EQ(placed->GetBounds(), CRect(400, 200, 488, 288));
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));
    view.RescaleAfterSync();
    EXPECT_EQ(placed->GetBounds(), CRect(100, 50, 122, 72));
}

TEST_F(DesignViewModel, EditingOneObjectWhileFittedMovesNoOther)
{
    // Sizes that the scale 0.25 truncates: shown at (100, 50) sized 10 x 5.
    CDrawObject* odd = AddHotspot(*hall, 403, 201, 43, 22);
    // Shown at (200, 100) sized 10 x 10 once fitted.
    CDrawObject* moved = AddHotspot(*hall, 800, 400, 40, 40);
    view.FitToView();
    EXPECT_EQ(odd->GetBounds(), CRect(100, 50, 110, 55));
    moved->MoveBy(5, 0); // dragged on the fitted view
    // Repeated because a rounding loss could add up from one save to the next. Growing odd from
    // its shown bounds would give (400, 200) instead of (403, 201), so the exact bounds must
    // survive the shrink.
    for (int round = 0; round < 3; ++round) {
        view.UnscaleForSync();
        EXPECT_EQ(odd->GetBounds(), CRect(403, 201, 446, 223)) << round;
        EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220)) << round;
        // The drag of 5 view pixels is 5 / 0.25 = 20 in the picture, which takes the left edge
        // from 800 to 820 and leaves the size at 40.
        EXPECT_EQ(moved->GetBounds(), CRect(820, 400, 860, 440)) << round; // grown by 4
        view.RescaleAfterSync();
        EXPECT_EQ(odd->GetBounds(), CRect(100, 50, 110, 55)) << round;
    }
    // A deleted object is no trouble to the grow.
    hall->hotspots.Remove(moved);
    view.ShowNaturalSize();
    EXPECT_EQ(odd->GetBounds(), CRect(403, 201, 446, 223));
}

TEST_F(DesignViewModel, WithTheSceneCheckOnlyASceneDrawingIsScaled)
{
    // A drawing that belongs to no scene of the project.
    CDrawing other;
    auto loose = std::make_unique<CSceneImageHotspot>();
    loose->SetBounds(400, 200, 40, 20);
    CDrawObject* object = other.Add(std::move(loose));
    view.SetSceneCheck();
    view.SetDrawing(&other);
    const design_view::CLayout layout = view.FitToView();
    EXPECT_EQ(*layout.canvas, CRect(0, 75, 500, 325)); // the canvas still moves
    // The bounds stay in picture coordinates although the view is fitted, because the scene check
    // leaves this drawing out.
    EXPECT_EQ(object->GetBounds(), CRect(400, 200, 440, 220));

    view.SetDrawing(&hall->hotspots);
    view.FitToView();
    EXPECT_EQ(hotspot->GetBounds(), CRect(100, 50, 110, 55));
    // A new drawing grows the one shrunk back first.
    view.SetDrawing(&other);
    // Nothing else would restore the hall's hotspots, as the view now works on another drawing.
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));
}

TEST_F(DesignViewModel, APictureNeitherSceneNorFileLeavesTheCanvasAndTheObjects)
{
    view.SetBackgroundPath("/nowhere/missing.png");
    EXPECT_EQ(view.GetPictureSize(), CSize(0, 0));
    EXPECT_FALSE(view.FitToView().canvas.has_value());
    EXPECT_FALSE(view.LayoutNatural().canvas.has_value());
    // With no picture size the scale is 1, so the second fit below leaves the hotspot alone too.
    EXPECT_FLOAT_EQ(view.GetFitScale(), 1.0f);
    view.FitToView();
    EXPECT_EQ(hotspot->GetBounds(), CRect(400, 200, 440, 220));

    // A picture file that is no scene is measured from the file.
    view.SetBackgroundPath(Png("map.png", 1000, 800));
    EXPECT_EQ(view.GetPictureSize(), CSize(1000, 800));
    // Both sides give the same ratio: 500 / 1000 and 400 / 800.
    EXPECT_FLOAT_EQ(view.GetFitScale(), 0.5f);
}

TEST_F(DesignViewModel, APictureSmallerThanTheViewIsNeitherEnlargedNorAreItsObjectsScaled)
{
    CSceneRecord* small = AddScene("small", 301, 200);
    CDrawObject* spot = AddHotspot(*small, 33, 17, 9, 7);
    view.SetDrawing(&small->hotspots);
    view.SetBackgroundPath(small->imagePath);
    EXPECT_FLOAT_EQ(view.GetFitScale(), 1.0f);
    const design_view::CLayout layout = view.FitToView();
    // (500 - 301) / 2 = 99 and (400 - 200) / 2 = 100.
    EXPECT_EQ(*layout.canvas, CRect(99, 100, 400, 300)); // centred at its own size
    EXPECT_EQ(spot->GetBounds(), CRect(33, 17, 42, 24));
    // At scale 1 the drawing does not count as shrunk even after FitToView.
    EXPECT_FALSE(view.IsDrawingShrunk());
}
