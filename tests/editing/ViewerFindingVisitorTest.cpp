/*
 * Checks that a skin's viewer size comes from the first viewer element in the drawing, and that
 * the visitor answers yes or no through Accept.
 */
#include "editing/ViewerFindingVisitor.h"

#include "skin/ButtonSetElement.h"
#include "skin/MapElement.h"
#include "skin/ViewerElement.h"
#include "surface/Drawing.h"
#include "tourobjects/SceneSoundHotspot.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ViewerFindingVisitor, TheFirstViewerOfTheSkinGivesTheSize)
{
    CDrawing skin;
    EXPECT_EQ(FindSkinViewerSize(skin), std::nullopt);
    auto map = std::make_unique<CMapElement>();
    map->SetBounds(0, 0, 300, 200);
    skin.Add(std::move(map));
    EXPECT_EQ(FindSkinViewerSize(skin), std::nullopt);
    auto viewer = std::make_unique<CViewerElement>();
    viewer->SetBounds(10, 10, 640, 360);
    skin.Add(std::move(viewer));
    auto second = std::make_unique<CViewerElement>();
    second->SetBounds(10, 10, 100, 100);
    skin.Add(std::move(second));
    // The second viewer is 100 x 100, so a search that kept the last one found would give that
    // size instead.
    EXPECT_EQ(FindSkinViewerSize(skin), CSize(640, 360));

    CViewerFindingVisitor visitor;
    CSceneSoundHotspot hotspot;
    CButtonSetElement buttons;
    EXPECT_TRUE(hotspot.Accept(visitor));
    EXPECT_FALSE(buttons.Accept(visitor));
}
