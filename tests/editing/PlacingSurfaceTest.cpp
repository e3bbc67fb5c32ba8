#include "editing/HotspotSurface.h"
#include "editing/MapSurface.h"

#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "surface/CursorIds.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tests/support/SizeOnlyCanvas.h"
#include "tourobjects/SceneUrlHotspot.h"

#include <gtest/gtest.h>

namespace {

// A canvas with a pointer where the test puts it, keeping the cursor set.
class CPointerCanvas : public CSizeOnlyCanvas {
public:
    std::optional<CPoint> GetPointerPosition() const override { return pointer; }
    void SetCursor(int id) override { cursor = id; }
    CPoint pointer{5, 5};
    int cursor = 0;
};

// A surface over a drawing with one hotspot at (40, 40) sized 20 x 20.
template <class Surface>
class CCursorRig {
public:
    CCursorRig()
    {
        auto hotspot = std::make_unique<CSceneUrlHotspot>();
        hotspot->SetBounds(40, 40, 20, 20);
        object = drawing.Add(std::move(hotspot));
        surface.SetDrawing(&drawing);
        surface.SetView(&view);
        view.SetSurface(&surface);
        view.SetWnd(&canvas);
    }
    // The cursor over a point with only the flag of `tool` set among the
    // page's tools (0: the select tool's).
    int CursorAt(CPoint point, int selectTool, int tool)
    {
        checks.Choose(selectTool);
        if (tool != 0) {
            checks.Choose(tool);
        }
        canvas.pointer = point;
        canvas.cursor = 0;
        EXPECT_TRUE(surface.OnSetCursor());
        return canvas.cursor;
    }

    CCommandChecks checks;
    CDrawing drawing;
    CDesignView view;
    CPointerCanvas canvas;
    Surface surface{checks};
    CDrawObject* object = nullptr;
};

struct CursorCase {
    int tool;
    int cursor;
};

} // namespace

TEST(PlacingSurface, TheHotspotPageShowsEachToolsCursorEverywhereElseMoveOrArrow)
{
    CCursorRig<CHotspotSurface> rig;
    const CursorCase cases[] = {
        {ID_INSERT_SCENE_TOUR_HOTSPOT, 274},
        {ID_INSERT_SCENE_SOUND_HOTSPOT, 257},
        {ID_INSERT_SCENE_URL_HOTSPOT, 272},
        {ID_INSERT_SCENE_IMAGE_HOTSPOT, 261},
    };
    for (const CursorCase& c : cases) {
        EXPECT_EQ(rig.CursorAt({5, 5}, ID_HOTSPOT_SELECT_TOOL, c.tool), c.cursor) << c.tool;
        EXPECT_EQ(rig.CursorAt({50, 50}, ID_HOTSPOT_SELECT_TOOL, c.tool), c.cursor) << c.tool; // over an object too
    }
    EXPECT_EQ(rig.CursorAt({5, 5}, ID_HOTSPOT_SELECT_TOOL, 0), IDCUR_SURFACE_ARROW); // 357
    EXPECT_EQ(rig.CursorAt({50, 50}, ID_HOTSPOT_SELECT_TOOL, 0), IDCUR_SURFACE_MOVE);
    // The right grip of the selected object: the base surface's resize cursor.
    rig.surface.Select(rig.object);
    EXPECT_EQ(rig.CursorAt({65, 50}, ID_HOTSPOT_SELECT_TOOL, 0), IDCUR_SURFACE_SIZE_WE);
    // The map's flags do not count here.
    EXPECT_EQ(rig.CursorAt({5, 5}, ID_HOTSPOT_SELECT_TOOL, ID_MAP_INSERT_COMPASS), IDCUR_SURFACE_ARROW);
}

TEST(PlacingSurface, TheMapPageAddsTheCompassAndTestsInItsOrder)
{
    CCursorRig<CMapSurface> rig;
    const CursorCase cases[] = {
        {ID_MAP_INSERT_TOUR_HOTSPOT, 274},  {ID_MAP_INSERT_SOUND_HOTSPOT, 257}, {ID_MAP_INSERT_URL_HOTSPOT, 272},
        {ID_MAP_INSERT_IMAGE_HOTSPOT, 261}, {ID_MAP_INSERT_COMPASS, 387},
    };
    for (const CursorCase& c : cases) {
        EXPECT_EQ(rig.CursorAt({50, 50}, ID_MAP_SELECT_TOOL, c.tool), c.cursor) << c.tool;
    }
    EXPECT_EQ(rig.CursorAt({5, 5}, ID_MAP_SELECT_TOOL, 0), 357);
    EXPECT_EQ(rig.CursorAt({5, 5}, ID_MAP_SELECT_TOOL, ID_INSERT_SCENE_TOUR_HOTSPOT), 357);

    // Two flags set at once (only possible by hand): the earlier in the
    // order wins.
    rig.checks.SetCheck(ID_MAP_INSERT_COMPASS, true);
    rig.checks.SetCheck(ID_MAP_INSERT_SOUND_HOTSPOT, true);
    EXPECT_EQ(rig.surface.PlacingCursor(), 257);
}
