/*
 * Runs the placing tool through a real surface: a press makes a new object from the prototype,
 * adds it on top and selects it, and the release reports where the placement ended. A prototype
 * that yields no object must leave the drawing as it was.
 */
#include "SurfaceDoubles.h"

#include "surface/PlaceTool.h"

#include <gtest/gtest.h>

namespace {

// Records the tool's two notifications, so the tests can check how often they come and with what.
class CTestPlaceTool : public CPlaceTool {
public:
    void OnPlacementDone(int x, int y) override { done.emplace_back(x, y); }
    void OnObjectPlaced(CDrawObject* object) override { placed.push_back(object); }

    std::vector<CPoint> done;
    std::vector<CDrawObject*> placed;
};

} // namespace

TEST(PlaceTool, ClickPlacesANumberedCopyOfThePrototypeAndSelectsIt)
{
    CSurfaceRig rig;
    CTestObject* existing = rig.Add(0, 0, 5, 5);
    rig.surface.Select(existing);
    CTestObject prototype(0, 0, 1, 1, 0x00FF00, "Button");
    CTestPlaceTool place;
    place.SetPrototype(&prototype);
    rig.surface.SetTool(&place);

    rig.surface.LButtonDown(40, 50);
    // The drag must not carry the new object along: it stays at the press point, while
    // OnPlacementDone gets the release point.
    rig.surface.Drag(45, 55);
    rig.surface.LButtonUp(45, 55);

    ASSERT_EQ(rig.drawing.GetCount(), 2);
    auto* placed = static_cast<CTestObject*>(rig.drawing.GetAt(1));
    // 30 by 20, although the prototype is 1 by 1.
    EXPECT_EQ(placed->GetBounds(), CRect(40, 50, 70, 70));
    EXPECT_EQ(placed->numbered, 1);
    EXPECT_EQ(placed->reloaded, 1);
    EXPECT_EQ(rig.surface.GetSelection(), (std::vector<CDrawObject*>{placed}));
    EXPECT_EQ(place.placed, (std::vector<CDrawObject*>{placed}));
    EXPECT_EQ(place.done, (std::vector<CPoint>{{45, 55}}));
    EXPECT_EQ(rig.canvas.focused, 1);
}

TEST(PlaceTool, PrototypeThatGivesNoObjectPlacesNothing)
{
    CSurfaceRig rig;
    CCanvasObject prototype;
    CTestPlaceTool place;
    place.SetPrototype(&prototype);
    rig.surface.SetTool(&place);
    // Called on the tool itself because the result matters here: false says that nothing was
    // placed.
    EXPECT_FALSE(place.OnLButtonDown(10, 10));
    EXPECT_EQ(rig.drawing.GetCount(), 0);
    EXPECT_TRUE(place.placed.empty());
}
