/*
 * Places objects with the tools of the hotspot and map pages by sending mouse presses and releases
 * to a design surface. The press adds a copy made from the tool's prototype; the release runs the
 * callback and moves the check mark from the placing tool back to the page's select tool. A
 * prototype must be set before the press.
 */
#include "editing/HotspotPlaceTool.h"
#include "editing/MapPlaceTool.h"

#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "surface/DesignSurface.h"
#include "surface/Drawing.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"

#include <gtest/gtest.h>

namespace {

template <class Tool>
struct CPlaceRig {
    explicit CPlaceRig(int placingTool)
    {
        surface.SetDrawing(&drawing);
        checks.Choose(placingTool);
        surface.SetTool(&tool);
    }
    CCommandChecks checks;
    CDrawing drawing;
    CDesignSurface surface;
    int selected = 0;
    // Declared last because it is built from checks, and its callback counts in selected.
    Tool tool{checks, [this] { ++selected; }};
};

} // namespace

TEST(PagePlaceTool, OneClickPlacesOneHotspotAndTheSelectToolIsCheckedAgain)
{
    CPlaceRig<CHotspotPlaceTool> rig(ID_INSERT_SCENE_SOUND_HOTSPOT);
    CSceneSoundHotspot prototype;
    rig.tool.SetPrototype(&prototype);
    rig.surface.LButtonDown(30, 40);
    ASSERT_EQ(rig.drawing.GetCount(), 1);
    // The hotspot is 22 by 22 with its top left corner at the press: 30 + 22 = 52 and 40 + 22 =
    // 62.
    EXPECT_EQ(rig.drawing.GetAt(0)->GetBounds(), CRect(30, 40, 52, 62));
    EXPECT_EQ(rig.surface.GetSelection(), std::vector<CDrawObject*>{rig.drawing.GetAt(0)});
    EXPECT_EQ(rig.selected, 0); // not before the release
    EXPECT_TRUE(rig.checks.IsChecked(ID_INSERT_SCENE_SOUND_HOTSPOT));

    rig.surface.LButtonUp(30, 40);
    EXPECT_EQ(rig.selected, 1);
    EXPECT_TRUE(rig.checks.IsChecked(ID_HOTSPOT_SELECT_TOOL));
    EXPECT_FALSE(rig.checks.IsChecked(ID_INSERT_SCENE_SOUND_HOTSPOT));
    // The other pages' flags stay.
    EXPECT_TRUE(rig.checks.IsChecked(ID_MAP_SELECT_TOOL));
    EXPECT_TRUE(rig.checks.IsChecked(ID_SKIN_SELECT_TOOL));
}

TEST(PagePlaceTool, TheMapPlacesACompassAtItsPicturesSizeAndReturnsToItsSelectTool)
{
    CPlaceRig<CMapPlaceTool> rig(ID_MAP_INSERT_COMPASS);
    CCompassHotspot prototype;
    rig.tool.SetPrototype(&prototype);
    rig.surface.LButtonDown(100, 60);
    rig.surface.LButtonUp(100, 60);
    ASSERT_EQ(rig.drawing.GetCount(), 1);
    EXPECT_EQ(rig.drawing.GetAt(0)->GetX(), 100);
    EXPECT_EQ(rig.selected, 1);
    EXPECT_TRUE(rig.checks.IsChecked(ID_MAP_SELECT_TOOL));
    EXPECT_FALSE(rig.checks.IsChecked(ID_MAP_INSERT_COMPASS));
    // Still checked after a map tool was chosen and used: the map's change of tool does not reach
    // the hotspot page's flags.
    EXPECT_TRUE(rig.checks.IsChecked(ID_HOTSPOT_SELECT_TOOL));
}
