/*
 * Checks the choices behind the link and scene dialogs and how their results are written to a
 * property row. A choice is built from the current link or scene key and a project; it offers the
 * scenes that fit, finds the current one among them and gives back a result for OK. That result
 * then goes through ApplyLinkTarget or ApplySceneChoice into a CPropTextValue. Scenes are told
 * apart by image path throughout, because the fixture holds two of the same name.
 */
#include "editing/ActionTargetChoice.h"
#include "editing/InspectorStringIds.h"
#include "editing/PropertyDialogResults.h"
#include "editing/ScenePickChoice.h"
#include "props/PropTextValue.h"
#include "res/StringIds.h"
#include "tests/support/SkinTestSupport.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

namespace {

// Hall (sphere), Lobby (flat), a second Hall (cylinder), Garden (flat).
class Scenes : public ::testing::Test {
protected:
    Scenes()
    {
        UseEnglishLibrary();
        // The order fixes the indexes the tests expect. The full list is hall 0, lobby 1, hall2 2,
        // garden 3; the panoramas alone are hall 0, hall2 1; the flat ones are lobby 0, garden 1.
        Add(0, "/hall.jpg", "Hall");
        Add(2, "/lobby.jpg", "Lobby");
        Add(1, "/hall2.jpg", "Hall");
        Add(2, "/garden.jpg", "Garden");
    }
    void Add(int kind, const char* path, const char* name)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imageType = FromFileValue<EProjectionKind>(kind);
        scene->imagePath = path;
        scene->sceneName = name;
        // The project takes ownership here, so the fields are filled in before the move.
        project.AddScene(std::move(scene));
    }
    // Compares by path, since names could not show which of the two Halls was listed.
    static std::vector<CString> Keys(const CSceneChoiceList& list)
    {
        std::vector<CString> keys;
        for (const auto& entry : list.GetEntries()) {
            keys.push_back(entry.imagePath);
        }
        return keys;
    }

    CTourProject project;
};

using KeyList = std::vector<CString>;

} // namespace

TEST_F(Scenes, AWebLinkReopensWithItsAddressAndKeepsItAcrossKindChanges)
{
    // The link carries a scene key as well as an address; the checks below show that each survives
    // while the other kind is in use.
    CActionTargetChoice choice({CLinkTarget::kWebAddress, "/hall.jpg", "http://example.org", 3}, project);
    EXPECT_EQ(choice.GetKind(), CLinkTarget::kWebAddress);
    EXPECT_FALSE(choice.ShowsScenes());
    EXPECT_EQ(choice.GetScenes().GetCount(), 0);
    EXPECT_EQ(choice.GetInitialAddress(), "http://example.org");
    EXPECT_EQ(choice.GetInitialTargetRadio(), 3);
    EXPECT_EQ(choice.GetListLabelId(), 0);

    choice.SetKind(CLinkTarget::kPanorama);
    // The panorama kind takes in both spheres and cylinders, in project order.
    EXPECT_EQ(Keys(choice.GetScenes()), (KeyList{"/hall.jpg", "/hall2.jpg"}));
    EXPECT_EQ(choice.GetSelection(), 0);
    EXPECT_EQ(choice.GetListLabelId(), IDS_LINK_PANORAMA_LABEL);
    choice.SetKind(CLinkTarget::kFlatImage);
    EXPECT_EQ(Keys(choice.GetScenes()), (KeyList{"/lobby.jpg", "/garden.jpg"}));
    EXPECT_EQ(choice.GetListLabelId(), IDS_LINK_FLAT_IMAGE_LABEL);
    choice.SetKind(CLinkTarget::kWebAddress);

    // OK takes the address and target shown; the scene stays as it was.
    CLinkTarget web = choice.Result("http://example.org", 3);
    EXPECT_EQ(web.kind, CLinkTarget::kWebAddress);
    EXPECT_EQ(web.address, "http://example.org");
    EXPECT_EQ(web.target, 3);
    EXPECT_EQ(web.scene, "/hall.jpg");
    EXPECT_EQ(choice.Result("http://other.org", -1).target, 3); // no radio checked

    // A scene kind takes the scene and leaves address and target alone.
    choice.SetKind(CLinkTarget::kFlatImage);
    choice.Select(1);
    CLinkTarget flat = choice.Result("http://changed.org", 0);
    EXPECT_EQ(flat.kind, CLinkTarget::kFlatImage);
    EXPECT_EQ(flat.scene, "/garden.jpg");
    EXPECT_EQ(flat.address, "http://example.org");
    EXPECT_EQ(flat.target, 3);

    // Target 7 has no radio, so none is checked at first.
    EXPECT_EQ(CActionTargetChoice({CLinkTarget::kWebAddress, "", "", 7}, project).GetInitialTargetRadio(), -1);
}

TEST_F(Scenes, OfTwoScenesOfOneNameTheKeyDecidesBothWays)
{
    CActionTargetChoice link({CLinkTarget::kPanorama, "/hall2.jpg", "", 0}, project);
    EXPECT_EQ(link.GetSelection(), 1);
    EXPECT_EQ(link.GetSelectedScene(), "/hall2.jpg");
    EXPECT_EQ(link.Result("", -1).scene, "/hall2.jpg");

    CScenePickChoice pick("/hall2.jpg", false, project);
    // The same scene is entry 2 here but entry 1 in the link's list, which leaves out the flat
    // Lobby.
    EXPECT_EQ(pick.GetSelection(), 2);
    EXPECT_EQ(pick.Result(), "/hall2.jpg");

    CPropTextValue value("Hall", 6);
    ApplySceneChoice(value, pick.Result(), false, project);
    EXPECT_EQ(value.GetImagePath(), "/hall2.jpg");
    EXPECT_EQ(value.GetText(), "Hall");

    ApplyLinkTarget(value, link.Result("", -1), project);
    // The row keeps the scene's key as its link and shows the scene's name as its text.
    EXPECT_EQ(value.GetLinkText(), "/hall2.jpg");
    EXPECT_EQ(LinkTargetOf(value).scene, "/hall2.jpg");
    EXPECT_EQ(value.GetText(), "Hall");
    // For a web link the text is the address, even though a scene key comes along with it.
    ApplyLinkTarget(value, {CLinkTarget::kWebAddress, "/hall2.jpg", "http://example.org", 1}, project);
    EXPECT_EQ(value.GetText(), "http://example.org");
    EXPECT_EQ(LinkTargetOf(value).address, "http://example.org");
    EXPECT_EQ(LinkTargetOf(value).target, 1);
    ApplyLinkTarget(value, {CLinkTarget::kWebAddress, "", "", 1}, project);
    EXPECT_EQ(value.GetText(), LoadResString(IDS_UNSET_VALUE));
}

TEST_F(Scenes, PanoramasOnlyNeverOfferAFlatSceneNotEvenTheCurrentOne)
{
    struct Case {
        const char* key;
        bool panoramasOnly;
        int selection;
        const char* result; // after OK with that selection
    };
    // A selection of -1 hands the original key back, whether its scene was filtered out (lobby) or
    // is not in the project (gone). Only an empty key is replaced by the first entry.
    const Case cases[] = {
        {"/lobby.jpg", true, -1, "/lobby.jpg"}, // not offered, not replaced by the first
        {"", true, 0, "/hall.jpg"},             // an empty key takes the first
        {"/hall2.jpg", true, 1, "/hall2.jpg"},
        {"/garden.jpg", false, 3, "/garden.jpg"},
        {"/gone.jpg", false, -1, "/gone.jpg"},
    };
    for (const Case& c : cases) {
        CScenePickChoice pick(c.key, c.panoramasOnly, project);
        EXPECT_EQ(pick.GetScenes().GetCount(), c.panoramasOnly ? 2 : 4) << c.key;
        EXPECT_EQ(pick.GetSelection(), c.selection) << c.key;
        EXPECT_EQ(pick.Result(), c.result) << c.key;
    }
    // The link choice differs from the scene pick: a key that is not found gives an empty scene,
    // not the old key.
    CActionTargetChoice link({CLinkTarget::kPanorama, "/gone.jpg", "", 0}, project);
    EXPECT_EQ(link.GetSelection(), -1);
    EXPECT_EQ(link.Result("", -1).scene, ""); // OK without a selection

    // A scene-or-none row: a key of no scene clears the row.
    CPropTextValue value("Hall", 9);
    ApplySceneChoice(value, "/hall.jpg", true, project);
    EXPECT_EQ(value.GetImagePath(), "/hall.jpg");
    EXPECT_EQ(value.GetText(), "Hall");
    ApplySceneChoice(value, "/gone.jpg", true, project);
    EXPECT_EQ(value.GetImagePath(), "");
    EXPECT_EQ(value.GetText(), LoadResString(IDS_UNSET_VALUE));
}
