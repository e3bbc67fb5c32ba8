/*
 * Checks that the visitor keeps a skin's element flags in step with what is placed and deleted. An
 * element is handed to the visitor through Accept, which returns the visitor's answer; the visitor
 * changes the flags object it was constructed with, and the tests compare that object as a whole.
 */
#include "editing/SkinFlagsVisitor.h"

#include "projectfiles/SkinElementFlags.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "surface/SingleInstanceVisitor.h"
#include "tests/editing/EditingTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Returns the base type, so that elements of different kinds fit in one list.
template <class Element>
std::unique_ptr<CDrawObject> Make()
{
    return std::make_unique<Element>();
}

} // namespace

// Each single-instance kind: placing sets its flag, deleting clears it
// (both hand the element to the visitor), and the answer is the flag.
TEST(SkinFlagsVisitor, PlacingAndDeletingASingleInstanceKindTurnsItsFlag)
{
    CEnglishBoxes library;
    struct Case {
        std::unique_ptr<CDrawObject> element;
        // A pointer to member names the flag that belongs to the element, so one loop can check
        // every kind.
        bool CSkinElementFlags::*flag;
    };
    std::vector<Case> cases;
    // Added one by one because a case owns its element and cannot be copied, which an initializer
    // list would require.
    cases.push_back({Make<CViewerElement>(), &CSkinElementFlags::viewer});
    cases.push_back({Make<CMapElement>(), &CSkinElementFlags::map});
    cases.push_back({Make<CListboxElement>(), &CSkinElementFlags::listbox});
    cases.push_back({Make<CComboboxElement>(), &CSkinElementFlags::combobox});
    cases.push_back({Make<CThumbnailElement>(), &CSkinElementFlags::thumbnail});
    cases.push_back({Make<CAgentInfoElement>(), &CSkinElementFlags::agentInfo});
    cases.push_back({Make<CSceneDescriptionElement>(), &CSkinElementFlags::sceneDescription});
    cases.push_back({Make<CStatusbarElement>(), &CSkinElementFlags::statusbar});
    for (Case& c : cases) {
        // New for each case, so no kind is affected by those before it.
        CSingleInstanceVisitor singleInstance;
        CSkinElementFlags flags;
        CSkinFlagsVisitor visitor(singleInstance, flags);
        EXPECT_TRUE(c.element->Accept(visitor)) << "placed";
        CSkinElementFlags expected;
        expected.*c.flag = true;
        // Comparing all flags also proves that no other kind's flag was turned on.
        EXPECT_EQ(flags, expected);
        // The same visitor sees the same element again: the flag was set, so this visit clears it
        // and answers false.
        EXPECT_FALSE(c.element->Accept(visitor)) << "deleted";
        EXPECT_EQ(flags, CSkinElementFlags());
    }
}

// The kinds a skin may hold many of change no flag and answer false; the
// window answers true.
TEST(SkinFlagsVisitor, ManyInstanceKindsAndTheWindowChangeNoFlag)
{
    CEnglishBoxes library;
    CSingleInstanceVisitor singleInstance;
    CSkinElementFlags flags;
    // One flag is set beforehand, so that a visit which wrongly cleared the flags would be noticed
    // as well as one which set them.
    flags.map = true;
    const CSkinElementFlags before = flags;
    CSkinFlagsVisitor visitor(singleInstance, flags);
    std::vector<std::unique_ptr<CDrawObject>> many;
    many.push_back(Make<CTextLinkSetElement>());
    many.push_back(Make<CLabelSetElement>());
    many.push_back(Make<CImageSetElement>());
    many.push_back(Make<CButtonSetElement>());
    for (auto& element : many)
        EXPECT_FALSE(element->Accept(visitor));
    CWindowElement window;
    EXPECT_TRUE(window.Accept(visitor));
    // Compared once, after all five visits.
    EXPECT_EQ(flags, before);
}
