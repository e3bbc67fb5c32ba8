/*
 * Checks that tour objects look up scene names and path names in the project they were given, not
 * in some other open one. The two projects share a picture path but differ in the names behind it,
 * so a lookup in the wrong project shows up as the wrong text. Hints are read from the object
 * directly, while property rows go through FillProperties into the panel double and are read back
 * from there.
 */
#include "TourTestSupport.h"

#include "props/PropChoiceValue.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

// Two projects open side by side: both have a scene of the same picture,
// under names of their own, and a tour path of their own.
class ObjectProjectTest : public ::testing::Test {
protected:
    ObjectProjectTest()
    {
        UseEnglishLibrary();
        Fill(first, "Hall", "Morning walk");
        Fill(second, "Salle", "Promenade");
    }

    static void Fill(CTourProject& project, const char* sceneName, const char* pathName)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = "/tour/hall.jpg";
        scene->sceneName = sceneName;
        project.AddScene(std::move(scene));
        auto track = std::make_unique<CPathTrack>();
        track->SetPathName(pathName);
        project.GetPathDrawing().Add(std::move(track));
    }

    // The choices of the tour-path row last filled.
    std::vector<CString> PathChoices() const
    {
        return static_cast<const CPropChoiceValue*>(panel.Row("Tour Path").GetValue())->GetChoices();
    }

    CTourProject first;
    CTourProject second;
    CPanelDouble panel;
    // Both registrations lead to the same panel double, so a test finds its row whichever of the
    // two an object fills. They follow the panel in declaration order and therefore end before it
    // is destroyed.
    CScopedHotspotPropertyPanel m_sceneScope{panel};
    CScopedMapPropertyPanel m_mapScope{panel};
};

} // namespace

TEST_F(ObjectProjectTest, EachHotspotNamesTheScenesOfItsOwnProject)
{
    CSceneImageHotspot ofFirst;
    ofFirst.SetProject(&first);
    ofFirst.SetImage("/tour/hall.jpg");
    CSceneImageHotspot ofSecond;
    ofSecond.SetProject(&second);
    ofSecond.SetImage("/tour/hall.jpg");
    EXPECT_EQ(ofFirst.GetHintText(), "Hall");
    EXPECT_EQ(ofSecond.GetHintText(), "Salle");

    // With no project there is nowhere to look the picture up, so the hint stays empty although
    // the image is set.
    CSceneImageHotspot ofNone;
    ofNone.SetImage("/tour/hall.jpg");
    EXPECT_EQ(ofNone.GetHintText(), "");

    ofSecond.FillProperties();
    EXPECT_EQ(panel.Row("Linked Scene").GetTextValue(), "Salle");

    CCompassHotspot compass;
    compass.SetProject(&first);
    compass.SetLinkedPanorama("/tour/hall.jpg");
    compass.FillProperties();
    EXPECT_EQ(panel.Row("Linked Panorama").GetTextValue(), "Hall");
}

TEST_F(ObjectProjectTest, PlacedAndPastedHotspotsStayWithTheirProject)
{
    // The place tool makes new hotspots from a prototype of the page's
    // project; a paste copies the hotspot with everything it has.
    CSceneImageHotspot prototype;
    prototype.SetProject(&second);
    std::unique_ptr<CDrawObject> placed = prototype.CreateAt(10, 10);
    auto& image = static_cast<CSceneImageHotspot&>(*placed);
    image.SetImage("/tour/hall.jpg");
    // The pointers are compared: the new hotspot refers to the very same project and not to a copy
    // of it.
    EXPECT_EQ(image.GetProject(), &second);
    EXPECT_EQ(image.GetHintText(), "Salle");
    // Nothing is set on the copy, so its hint proves that both the image and the project came
    // along.
    std::unique_ptr<CDrawObject> pasted = image.Duplicate(40, 40);
    EXPECT_EQ(static_cast<CSceneImageHotspot&>(*pasted).GetHintText(), "Salle");

    CMapTourHotspot tourPrototype;
    tourPrototype.SetProject(&first);
    std::unique_ptr<CDrawObject> tour = tourPrototype.CreateAt(5, 5);
    std::unique_ptr<CDrawObject> tourCopy = tour->Duplicate(9, 9);
    // The row is refilled for the original and then for its copy. An exact list of one name also
    // shows that the second project's "Promenade" did not slip in.
    for (CDrawObject* object : {tour.get(), tourCopy.get()}) {
        object->FillProperties();
        EXPECT_EQ(PathChoices(), std::vector<CString>{"Morning walk"});
    }
}

TEST_F(ObjectProjectTest, ACopiedKeyframeKeepsItsProject)
{
    // The arguments are x, y, width and height: a keyframe at the left edge of the second row.
    CPathFrame frame(0, 20, 10, 20);
    frame.SetProject(&second);
    std::unique_ptr<CDrawObject> copy = frame.Duplicate(30, 20);
    EXPECT_EQ(static_cast<CPathFrame&>(*copy).GetProject(), &second);
}
