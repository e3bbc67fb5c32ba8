/*
 * Checks which entries the context menu enables for a selection of skin elements, what the object
 * selector lists and marks as chosen, and how the preview path follows from a skin file's path.
 * The fixture fills one drawing with four elements and keeps a window beside it. The selection
 * tests pass these to the functions under test and compare the plain values that come back.
 */
#include "editing/SkinContextMenu.h"
#include "editing/SkinObjectSelector.h"
#include "editing/SkinPreviewPath.h"
#include "skin/ButtonSetElement.h"
#include "skin/ImageSetElement.h"
#include "skin/MapElement.h"
#include "skin/SkinNumbering.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "surface/Drawing.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A skin of a viewer, two buttons and an image set.
class SkinSelection : public ::testing::Test {
protected:
    SkinSelection()
    {
        UseEnglishLibrary();
        // The button and image set counters live outside the fixture. They go back to their start
        // before an element takes a number, or the names expected below would depend on the tests
        // that ran earlier.
        ResetButtonNumbering();
        ResetImageSetNumbering();
        viewer = Add(std::make_unique<CViewerElement>());
        auto first = std::make_unique<CButtonSetElement>();
        first->SetKind(1);
        button = Add(std::move(first));
        auto second = std::make_unique<CButtonSetElement>();
        second->SetKind(3);
        otherButton = Add(std::move(second));
        imageSet = Add(std::make_unique<CImageSetElement>());
    }
    CDrawObject* Add(std::unique_ptr<CDrawObject> element)
    {
        // Numbers follow the order of the Add calls, so the first button gets 1. The drawing then
        // takes the element over, and the pointers the fixture keeps do not own it.
        element->AssignNumber();
        return drawing.Add(std::move(element));
    }

    CWindowElement window;
    CDrawing drawing;
    CDrawObject* viewer = nullptr;
    CDrawObject* button = nullptr;
    CDrawObject* otherButton = nullptr;
    CDrawObject* imageSet = nullptr;
};

} // namespace

TEST_F(SkinSelection, CopyIsGreyedForKindsASkinHoldsOnceAndLockFollowsOneElement)
{
    struct Case {
        std::vector<CDrawObject*> selection;
        std::vector<CDrawObject*> locked;
        bool copy;
        bool lock;
    };
    // Copy is refused wherever the viewer stands in the selection, hence both orders of the first
    // pair. Lock is checked for a single locked element: two locked buttons give false, one gives
    // true.
    const Case cases[] = {
        {{viewer, button}, {}, false, false},
        {{button, viewer}, {}, false, false},
        {{button, otherButton}, {button, otherButton}, true, false},
        {{button}, {button}, true, true},
        {{button, imageSet}, {}, true, false},
        {{viewer}, {viewer}, false, true},
        // The window itself is of a kind a skin holds once.
        {{&window}, {}, false, false},
    };
    for (const Case& c : cases) {
        // The rows share the fixture's elements, so a lock set here is toggled back at the end of
        // the pass. The checks between are EXPECTs, which do not leave the loop when they fail.
        for (CDrawObject* element : c.locked) {
            element->ToggleLock();
        }
        const CSkinContextMenu menu = SkinContextMenuFor(c.selection, window);
        EXPECT_TRUE(menu.forSelection);
        EXPECT_EQ(menu.copyEnabled, c.copy);
        EXPECT_EQ(menu.lockChecked, c.lock);
        for (CDrawObject* element : c.locked) {
            element->ToggleLock();
        }
    }
}

TEST_F(SkinSelection, WithNothingSelectedLockFollowsTheWindow)
{
    CSkinContextMenu menu = SkinContextMenuFor({}, window);
    EXPECT_FALSE(menu.forSelection);
    EXPECT_FALSE(menu.lockChecked);
    window.ToggleLock();
    menu = SkinContextMenuFor({}, window);
    EXPECT_FALSE(menu.forSelection);
    EXPECT_TRUE(menu.lockChecked);
}

TEST_F(SkinSelection, TheSelectorListsTheWindowThenTheDrawingInOrder)
{
    CSkinObjectSelector selector = SkinObjectSelectorFor(window, drawing, nullptr);
    const std::vector<CString> names = {window.GetName(), viewer->GetName(), button->GetName(), otherButton->GetName(),
                                        imageSet->GetName()};
    EXPECT_EQ(selector.names, names);
    EXPECT_EQ(selector.chosen, window.GetName());
    // Index 0 is the window and 1 the viewer, so 2 is the first button: kind 1, number 1.
    EXPECT_EQ(selector.names[2], CButtonSetElement::GetKindText(1) + "1" + LoadResString(62478));

    // Bringing the viewer to the front moves it to the end of the drawing's order, so the first
    // button moves up to index 1.
    drawing.BringToFront(viewer);
    selector = SkinObjectSelectorFor(window, drawing, otherButton);
    EXPECT_EQ(selector.names.back(), viewer->GetName());
    EXPECT_EQ(selector.names[1], button->GetName());
    EXPECT_EQ(selector.chosen, otherButton->GetName());
}

TEST(SkinPreviewPath, IsInTheFolderNamedAfterTheSkinFile)
{
    EXPECT_EQ(SkinPreviewPath("/s/Blue.sk"), "/s/Blue/_PREVIEW.SKP");
    // Just the last extension goes: "night.v2.sk" gives the folder "night.v2".
    EXPECT_EQ(SkinPreviewPath("/skins/night.v2.sk"), "/skins/night.v2/_PREVIEW.SKP");
    EXPECT_EQ(SkinPreviewPath(""), "");
}
