/*
 * Checks that a skin element reaches project data through the window it is bound to. The typed
 * test runs one body over each listed element kind and follows the window pointer from the bound
 * element into its copies. The plain tests put two projects side by side, so that a lookup in the
 * wrong one shows up as a wrong name. A window has its project before an element is bound to it,
 * and the property rows are filled last.
 */
#include "ElementTestSupport.h"

#include "props/PropChoiceValue.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/SkinStringIds.h"
#include "skin/SkinWindowBinding.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

namespace {

template <class E>
class SkinWindowOfEveryKind : public CSkinElementTest {
};

using CSkinKinds = ::testing::Types<CViewerElement, CThumbnailElement, CTextLinkSetElement, CStatusbarElement,
                                    CSceneDescriptionElement, CMapElement, CListboxElement, CLabelSetElement,
                                    CImageSetElement, CComboboxElement, CButtonSetElement, CAgentInfoElement>;
TYPED_TEST_SUITE(SkinWindowOfEveryKind, CSkinKinds);

// The cast is unchecked: E must be the object's real kind, and the caller has to rule out a null
// object first.
template <class E>
const CWindowElement* SkinWindowOf(const std::unique_ptr<CDrawObject>& object)
{
    return static_cast<const E&>(*object).GetSkinWindow();
}

// A skin of its own project: the window and a project with the scene
// "/tour/hall.jpg" under `sceneName` and one tour path.
struct COwnSkin {
    COwnSkin(const char* sceneName, const char* pathName)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = "/tour/hall.jpg";
        scene->sceneName = sceneName;
        project.AddScene(std::move(scene));
        project.GetPathDrawing().Add(std::make_unique<CNamedObject>(pathName));
        window.SetProject(&project);
    }

    // Declared before the window, which keeps a pointer to it: members are destroyed in reverse
    // order, so the window goes first.
    CTourProject project;
    CWindowElement window;
};

class SkinWindowTest : public CSkinElementTest {
protected:
    // Both skins hold the same image path under different names: "/tour/hall.jpg" is "Hall" here
    // and "Salle" in the other, so the path alone cannot tell which project answered.
    COwnSkin first{"Hall", "Morning walk"};
    COwnSkin second{"Salle", "Promenade"};
    CTestPropertyPanel panel;
};

} // namespace

// The readers bind every element they read, and the elements that a place
// tool makes or a paste copies stay with the same skin.
TYPED_TEST(SkinWindowOfEveryKind, BoundElementsAndTheirPlacedAndPastedCopiesKeepTheirWindow)
{
    CWindowElement window;
    TypeParam element;
    EXPECT_EQ(element.GetSkinWindow(), nullptr);
    BindToSkinWindow(element, window);
    EXPECT_EQ(element.GetSkinWindow(), &window);

    std::unique_ptr<CDrawObject> placed = element.CreateAt(3, 4);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(SkinWindowOf<TypeParam>(placed), &window);
    // A kind may answer null here and still pass, while CreateAt above must return an object.
    if (std::unique_ptr<CDrawObject> pasted = element.Duplicate(9, 9)) {
        EXPECT_EQ(SkinWindowOf<TypeParam>(pasted), &window);
    }
}

TEST_F(SkinWindowTest, TheWindowItselfAndOtherDrawablesAreNoElementsOfIt)
{
    CWindowElement other;
    CNamedObject drawable("x");
    BindToSkinWindow(other, first.window); // nothing to bind: no crash, no change
    BindToSkinWindow(drawable, first.window);
    // The window `other` was never given a project, so null here also shows that binding did not
    // lend it the one of `first`.
    EXPECT_EQ(ProjectOfSkin(&other), nullptr);
    EXPECT_EQ(ProjectOfSkin(nullptr), nullptr);
    EXPECT_EQ(ProjectOfSkin(&first.window), &first.project);
}

TEST_F(SkinWindowTest, EachSkinsElementsNameTheScenesAndPathsOfItsOwnProject)
{
    for (COwnSkin* skin : {&first, &second}) {
        CImageSetElement image;
        image.SetSkinWindow(&skin->window);
        image.SetAction(CSkinAction{EActionKind::PanoramaScene, "", "/tour/hall.jpg", 0});
        image.FillProperties();
        EXPECT_EQ(panel.Find(IDS_IMAGESET_ACTION)->GetTextValue(), skin->project.GetScenePath("/tour/hall.jpg"));

        CButtonSetElement button;
        button.SetSkinWindow(&skin->window);
        button.SetKind(CButtonSetElement::kTourPathKind);
        button.AssignNumber();
        button.FillProperties();
        // Each project has one path, so the choices must be exactly "Morning walk" in the first
        // round and "Promenade" in the second.
        EXPECT_EQ(static_cast<CPropChoiceValue*>(panel.Find(IDS_BUTTON_TOURPATH)->GetValue())->GetChoices(),
                  std::vector<CString>{skin->project.GetPathDrawing().GetAt(0)->GetName()});
    }

    // Without a skin window there is no project to name scenes by.
    CTextLinkSetElement link;
    link.SetAction(CSkinAction{EActionKind::PanoramaScene, "", "/tour/hall.jpg", 0});
    link.FillProperties();
    EXPECT_NE(panel.Find(IDS_TEXTLINK_ACTION)->GetTextValue(), "Hall");
}
