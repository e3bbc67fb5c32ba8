#include "editing/HotspotSceneSwitch.h"

#include "editing/DesignViewModel.h"
#include "editing/HotspotSceneWindows.h"
#include "editing/NoScene.h"
#include "tests/editing/SceneProjectFixture.h"

#include <gtest/gtest.h>

namespace {

// The page's windows as the switch drives them: the redraw state and the
// drawing shown; a layout is the design view's own.
class CSceneWindowsDouble : public CHotspotSceneWindows {
public:
    explicit CSceneWindowsDouble(CDesignViewModel& view) : m_view(view) {}

    void SetRedraw(bool on) override
    {
        redraw = on;
        ++redrawChanges;
    }
    void ShowDrawing(CDrawing* hotspots, const CString& imagePath) override
    {
        shown = hotspots;
        background = imagePath;
        ++shows;
    }
    void SelectLinkMapNode(const CString& imagePath) override { node = imagePath; }
    void Relayout() override { m_view.Relayout(); }
    void SelectionReset() override { ++resets; }

    bool redraw = true;
    int redrawChanges = 0;
    CDrawing* shown = nullptr;
    CString background;
    int shows = 0;
    CString node;
    int resets = 0;

private:
    CDesignViewModel& m_view;
};

// The hotspot page's scenes "hall" (2000 x 1000, a hotspot at (400, 200)
// sized 40 x 20) and "garden" (1000 x 1600, one at (300, 800) sized 60 x
// 40), shown fitted in a 500 x 400 view.
class HotspotSceneSwitch : public ::testing::Test, public CSceneProjectFixture {
protected:
    HotspotSceneSwitch()
    {
        hall = AddScene("hall", 2000, 1000);
        hallSpot = AddHotspot(*hall, 400, 200, 40, 20);
        garden = AddScene("garden", 1000, 1600);
        gardenSpot = AddHotspot(*garden, 300, 800, 60, 40);
        view.SetSceneCheck();
        view.SetClientSize({500, 400});
    }

    // As the scene list pane does it: the scene left, then the one chosen.
    void Choose(const CSceneRecord* scene)
    {
        scenes.Leave();
        EXPECT_TRUE(scenes.Select(scene->imagePath));
    }

    CSceneRecord* hall = nullptr;
    CSceneRecord* garden = nullptr;
    CDrawObject* hallSpot = nullptr;
    CDrawObject* gardenSpot = nullptr;
    CDesignViewModel view{project};
    CSceneWindowsDouble windows{view};
    CHotspotSceneSwitch scenes{project, view, windows};
};

} // namespace

TEST_F(HotspotSceneSwitch, SwitchingScenesWhileFittedShrinksEachOnceAndSavesPictureCoordinates)
{
    Choose(hall);
    EXPECT_EQ(windows.shown, &hall->hotspots);
    EXPECT_EQ(windows.background, hall->imagePath);
    EXPECT_EQ(windows.node, hall->imagePath);
    EXPECT_EQ(hallSpot->GetBounds(), CRect(100, 50, 110, 55));

    for (int round = 0; round < 2; ++round) {
        Choose(garden);
        // The scene left is back in picture coordinates.
        EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220)) << round;
        EXPECT_EQ(gardenSpot->GetBounds(), CRect(75, 200, 90, 210)) << round; // 0.25
        Choose(hall);
        EXPECT_EQ(gardenSpot->GetBounds(), CRect(300, 800, 360, 840)) << round;
        EXPECT_EQ(hallSpot->GetBounds(), CRect(100, 50, 110, 55)) << round;
    }
    // Choosing the scene shown again reloads nothing and lays it out again
    // without shrinking it twice; its node is selected again.
    const int shows = windows.shows;
    windows.node = CString();
    Choose(hall);
    EXPECT_EQ(windows.shows, shows);
    EXPECT_EQ(windows.node, hall->imagePath);
    EXPECT_EQ(hallSpot->GetBounds(), CRect(100, 50, 110, 55));

    {
        // What a save in fit mode does around the writer.
        view.UnscaleForSync();
        const std::vector<CRect> saved = SavedHotspots("hall");
        view.RescaleAfterSync();
        EXPECT_EQ(saved, std::vector<CRect>{CRect(400, 200, 440, 220)});
    }
    EXPECT_EQ(SavedHotspots("garden"), std::vector<CRect>{CRect(300, 800, 360, 840)});
    EXPECT_EQ(windows.redraw, true);
}

TEST_F(HotspotSceneSwitch, SelectingWithoutLeavingFirstStillGrowsTheSceneLeftBack)
{
    EXPECT_TRUE(scenes.Select(hall->imagePath));
    EXPECT_TRUE(scenes.Select(garden->imagePath));
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    EXPECT_TRUE(scenes.Select(garden->imagePath));
    EXPECT_EQ(gardenSpot->GetBounds(), CRect(75, 200, 90, 210));
}

TEST_F(HotspotSceneSwitch, APathOfNoSceneChangesNothingAndLeavesRedrawOn)
{
    Choose(hall);
    const int resets = windows.resets;
    for (const CString& path : {CString("/tour/unknown.png"), CString(kNoScenePath), CString()}) {
        EXPECT_FALSE(scenes.Select(path));
        EXPECT_TRUE(windows.redraw);
        EXPECT_EQ(scenes.GetShownScene(), hall->imagePath);
        EXPECT_EQ(windows.shown, &hall->hotspots);
        EXPECT_EQ(hallSpot->GetBounds(), CRect(100, 50, 110, 55));
    }
    EXPECT_EQ(windows.resets, resets);
    // Every suspension was resumed.
    EXPECT_EQ(windows.redrawChanges % 2, 0);
}

TEST_F(HotspotSceneSwitch, ReleasingTheSceneShownGrowsItBackAndShowsNone)
{
    Choose(hall);
    scenes.Release(garden->imagePath); // not shown: nothing
    EXPECT_EQ(scenes.GetShownScene(), hall->imagePath);

    scenes.Release(hall->imagePath);
    EXPECT_EQ(scenes.GetShownScene(), kNoScenePath);
    EXPECT_FALSE(scenes.IsShowingScene());
    EXPECT_EQ(windows.shown, nullptr);
    EXPECT_EQ(view.GetDrawing(), nullptr);
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    EXPECT_TRUE(windows.redraw);

    // Nothing is shown: leaving shrinks and grows nothing.
    scenes.Leave();
    EXPECT_EQ(hallSpot->GetBounds(), CRect(400, 200, 440, 220));
    Choose(hall);
    EXPECT_EQ(hallSpot->GetBounds(), CRect(100, 50, 110, 55));
}
