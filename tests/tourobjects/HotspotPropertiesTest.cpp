/*
 * Passes hotspots through a property panel and back. FillProperties clears a panel double and
 * builds rows from the hotspot, the test edits row values as a user would, and ApplyProperties
 * reads the rows back through the setters, so a fill has to come before an apply. Scene hotspots
 * use scenePanel, while map hotspots and the compass use mapPanel. The fixture's project supplies
 * the scenes and paths that the link rows offer.
 */
#include "TourTestSupport.h"

#include "props/PropValue.h"
#include "surface/Drawing.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

// A picture of 12 x 8 pixels, a size that differs from the 22 x 22 and 32 x 32 boxes below, so a
// resize to it is easy to see.
const CString kSpot = CString(QM_TEST_DATA_DIR) + "/tour/spot.gif";

// A project of two scenes and two tour paths, the two pages and their
// panels registered.
class HotspotPropertiesTest : public ::testing::Test {
protected:
    HotspotPropertiesTest() : m_services(&tourPath, &hotspotPage)
    {
        // Captions, default texts and names are compared as English text throughout.
        UseEnglishLibrary();
        for (const char* path : {"/tour/hall.jpg", "/tour/garden.jpg"}) {
            auto scene = std::make_unique<CSceneRecord>();
            scene->imagePath = path;
            // Cuts the scene name out of the path: 6 skips "/tour/" and 10 is that plus ".jpg".
            // For "/tour/hall.jpg", 14 characters long, this is Mid(6, 4), giving "hall".
            scene->sceneName = CString(path).Mid(6, CString(path).GetLength() - 10);
            project.AddScene(std::move(scene));
        }
        for (const char* name : {"Slide Show", "Garden walk"}) {
            auto track = std::make_unique<CPathTrack>();
            track->SetPathName(name);
            project.GetPathDrawing().Add(std::move(track));
        }
        // Points into the project, which is declared before tourPath and therefore outlives it.
        tourPath.paths = &project.GetPathDrawing();
    }

    CTourProject project;
    CTourPathEditorDouble tourPath;
    CHotspotEditorDouble hotspotPage;
    CPanelDouble scenePanel;
    CPanelDouble mapPanel;

private:
    // These three hold on to the doubles above, so they are declared last: members are built in
    // order and destroyed in reverse, and the registrations end before the objects they refer to.
    CRegisteredServices m_services;
    CScopedHotspotPropertyPanel m_scenePanelScope{scenePanel};
    CScopedMapPropertyPanel m_mapPanelScope{mapPanel};
};

} // namespace

TEST_F(HotspotPropertiesTest, SceneHotspotsListTheCommonRowsWithColourAndVisibleFirst)
{
    CSceneSoundHotspot sound;
    sound.SetBounds(5, 6, 22, 22);
    sound.FillProperties();
    // One fill means one clear and one refresh of the panel, however many rows are added.
    EXPECT_EQ(scenePanel.cleared, 1);
    EXPECT_EQ(scenePanel.refreshed, 1);
    EXPECT_EQ(scenePanel.Captions(), "Placement{Position{X,Y},Size{Width,Height}},"
                                     "Appearance{Color,Image,Mouse-over Image,Pressed Image,Hint,Hint Color},"
                                     "Behavior{Visible,Sound}");
    EXPECT_EQ(scenePanel.Row("X").GetTextValue(), "5");
    // An empty path is shown as "(None)"; the text stands for no file and is not stored in the
    // hotspot.
    EXPECT_EQ(scenePanel.Row("Image").GetTextValue(), "(None)");
    EXPECT_EQ(scenePanel.Row("Sound").GetTextValue(), "(None)");
    EXPECT_EQ(scenePanel.Row("Visible").GetTextValue(), "Yes");
    // Filling from a scene hotspot leaves the map panel untouched.
    EXPECT_TRUE(mapPanel.rows.empty());

    CMapUrlHotspot url;
    url.FillProperties();
    // A map link hotspot lists neither a Color nor a Visible row, though the other common rows
    // match the scene kind.
    EXPECT_EQ(mapPanel.Captions(),
              "Placement{Position{X,Y},Size{Width,Height}},"
              "Appearance{Image,Mouse-over Image,Pressed Image,Hint,Hint Color},Behavior{Address,Target}");
}

TEST_F(HotspotPropertiesTest, RowsReadBackThroughTheSettersAndTheDefaultTextMeansNoFile)
{
    CSceneSoundHotspot sound;
    sound.SetBounds(5, 6, 22, 22);
    sound.SetSoundFile("/tour/bell.wav");
    sound.FillProperties();
    // Goes through the same lower limit as the setters: 0 becomes 1. With Width 30 and the
    // untouched Y 6 and Height 22, the box ends up as (1, 6) to (31, 28).
    scenePanel.Row("X").GetValue()->SetText("0");
    scenePanel.Row("Width").GetValue()->SetText("30");
    scenePanel.Row("Hint").GetValue()->SetText("Ring");
    scenePanel.Row("Hint Color").GetValue()->SetInt(RGB(1, 2, 3));
    scenePanel.Row("Color").GetValue()->SetInt(RGB(4, 5, 6));
    scenePanel.Row("Mouse-over Image").GetValue()->SetText("/tour/over.png");
    scenePanel.Row("Visible").GetValue()->SetText("No");
    // Typing the default text clears the bell set above; it must not be taken for a file of that
    // name.
    scenePanel.Row("Sound").GetValue()->SetText("(None)");
    sound.ApplyProperties();
    EXPECT_EQ(sound.GetBounds(), CRect(1, 6, 31, 28));
    EXPECT_EQ(sound.GetHint(), "Ring");
    EXPECT_EQ(sound.GetHintColor(), RGB(1, 2, 3));
    EXPECT_EQ(sound.GetColor(), RGB(4, 5, 6));
    EXPECT_EQ(sound.GetImagePath(), "");
    EXPECT_EQ(sound.GetMOImagePath(), "/tour/over.png");
    EXPECT_FALSE(sound.IsVisible());
    EXPECT_EQ(sound.GetSoundFile(), "");
    // Saving has to give empty elements too, so the "(None)" of the rows does not leak into the
    // project file.
    CSoundHotspotType saved = sound.SaveSceneXml("/tour/t.vtp").GetSoundHotspot();
    EXPECT_EQ(saved.GetHotspot().GetImage().ToString(), "");
    EXPECT_EQ(saved.GetHotspot().GetVisible().ToString(), "false");
    EXPECT_EQ(saved.GetSoundFile().ToString(), "");

    // Rows the panel has destroyed change nothing.
    scenePanel.Clear();
    sound.ApplyProperties();
    EXPECT_EQ(sound.GetHint(), "Ring");
}

TEST_F(HotspotPropertiesTest, ANewPictureResizesTheHotspotButAnUnchangedOneDoesNot)
{
    CSceneUrlHotspot url;
    url.SetBounds(10, 10, 22, 22);
    url.FillProperties();
    // The Width and Height rows still read 22 when this is applied. The new picture's size wins
    // over them and is written back into both rows, after which the panel is invalidated once to
    // show it.
    scenePanel.Row("Image").GetValue()->SetText(kSpot);
    url.ApplyProperties();
    EXPECT_EQ(url.GetBounds(), CRect(10, 10, 22, 18)); // the picture's 12 x 8
    EXPECT_EQ(scenePanel.Row("Width").GetTextValue(), "12");
    EXPECT_EQ(scenePanel.Row("Height").GetTextValue(), "8");
    EXPECT_EQ(scenePanel.invalidated, 1);

    // The Image row now holds the path the hotspot already has, so the typed width stands and the
    // count of invalidations stays at 1. If applying resized every time, a picture hotspot could
    // not be given another size.
    url.FillProperties();
    scenePanel.Row("Width").GetValue()->SetText("40");
    url.ApplyProperties();
    EXPECT_EQ(url.GetWidth(), 40);
    EXPECT_EQ(scenePanel.invalidated, 1);
}

TEST_F(HotspotPropertiesTest, AnImageHotspotLinksTheFirstSceneUntilAnotherIsChosen)
{
    CSceneImageHotspot image;
    image.SetProject(&project);
    // Filling changes the hotspot here: with no link yet, it takes the project's first scene.
    image.FillProperties();
    EXPECT_EQ(image.GetLinkedScene(), "/tour/hall.jpg");
    CPropertyItem& row = scenePanel.Row("Linked Scene");
    // The row shows the scene's name but carries its path beside it as the image path, and that
    // path is what identifies the choice.
    EXPECT_EQ(row.GetTextValue(), "hall");
    EXPECT_EQ(row.GetValue()->GetImagePath(), "/tour/hall.jpg");
    EXPECT_EQ(image.GetHintText(), "hall");

    row.GetValue()->SetImagePath("/tour/garden.jpg");
    image.ApplyProperties();
    EXPECT_EQ(image.GetLinkedScene(), "/tour/garden.jpg");
    EXPECT_EQ(image.GetHintText(), "garden");
    // The single call comes from applying the new link; the fill that set the default link added
    // none.
    EXPECT_EQ(hotspotPage.calls, (std::vector<std::string>{"invalidate"}));

    // Without scenes there is no first one to take, so the link stays empty. The next fill clears
    // the panel, so the row reference above must not be used after it.
    project.RemoveAllScenes();
    CSceneImageHotspot unlinked;
    unlinked.SetProject(&project);
    unlinked.FillProperties();
    EXPECT_EQ(unlinked.GetLinkedScene(), "");
}

TEST_F(HotspotPropertiesTest, UrlTargetsOutsideTheFourChoicesAreKept)
{
    CSceneUrlHotspot url;
    url.SetTarget(7);
    url.FillProperties();
    EXPECT_EQ(scenePanel.Row("Target").GetTextValue(), "");
    // Target 7 matches none of the choices and leaves the row blank. Applying a blank row must
    // keep the 7, or opening the panel would alter a loaded project.
    url.ApplyProperties();
    EXPECT_EQ(url.GetTarget(), 7);
    EXPECT_EQ(url.SaveSceneXml("").GetUrlHotspot().GetTarget().Value(), 7);

    CMapUrlHotspot onMap;
    onMap.FillProperties();
    EXPECT_EQ(mapPanel.Row("Target").GetTextValue(), "_blank");
    mapPanel.Row("Target").GetValue()->SetText("_self");
    mapPanel.Row("Address").GetValue()->SetText("https://example.org/");
    onMap.ApplyProperties();
    // The row works in texts, the hotspot in numbers: "_self" is stored and saved as 2.
    EXPECT_EQ(onMap.GetTarget(), 2);
    EXPECT_EQ(onMap.GetHref(), "https://example.org/");
    EXPECT_EQ(onMap.SaveMapXml("").GetUrlHotspot().GetTarget().Value(), 2);
}

TEST_F(HotspotPropertiesTest, TourHotspotsChooseAmongTheProjectsPaths)
{
    CMapTourHotspot tour;
    tour.SetProject(&project);
    tour.AssignNumber();
    tour.FillProperties();
    CPropertyItem& row = mapPanel.Row("Tour Path");
    // The row starts on the first of the fixture's two paths, so the later "Garden walk" can only
    // come from the edit.
    EXPECT_EQ(row.GetTextValue(), "Slide Show");
    mapPanel.Row("Tour Path").GetValue()->SetText("Garden walk");
    tour.ApplyProperties();
    EXPECT_EQ(tour.GetTourPath(), "Garden walk");
}

TEST_F(HotspotPropertiesTest, TheCompassHoldsItsAngleAndBrightnessWithinTheirLimits)
{
    CCompassHotspot compass;
    compass.SetProject(&project);
    compass.AssignNumber();
    compass.SetBounds(20, 30, 32, 32);
    compass.SetLinkedPanorama("/tour/garden.jpg");
    compass.FillProperties();
    // No Size group is offered, since the compass takes its size from its picture.
    EXPECT_EQ(mapPanel.Captions(), "Placement{Position{X,Y}},Appearance{Border Color,Brightness,Compass Image},"
                                   "Behavior{Linked Panorama,Initial Angle}");
    EXPECT_EQ(mapPanel.Row("Compass Image").GetTextValue(), "(Default)");
    EXPECT_EQ(mapPanel.Row("Linked Panorama").GetTextValue(), "garden");

    struct Case {
        const char* angle;
        const char* brightness;
        int storedAngle;
        int storedBrightness;
    };
    // Values beyond -180 to 180 for the angle and -100 to 100 for the brightness are held at the
    // nearer limit. The last case does not fit a 32-bit int, so it must also end at the limit and
    // not wrap round to some value in between.
    const Case cases[] = {{"200", "150", 180, 100},
                          {"-250", "-101", -180, -100},
                          {"-45", "7", -45, 7},
                          {"99999999999", "-99999999999", 180, -100}};
    for (const Case& c : cases) {
        compass.FillProperties();
        mapPanel.Row("Initial Angle").GetValue()->SetText(c.angle);
        mapPanel.Row("Brightness").GetValue()->SetText(c.brightness);
        mapPanel.Row("X").GetValue()->SetText("-3");
        compass.ApplyProperties();
        EXPECT_EQ(compass.GetInitialAngle(), c.storedAngle) << c.angle;
        EXPECT_EQ(compass.GetBrightness(), c.storedBrightness) << c.brightness;
    }
    EXPECT_EQ(compass.GetX(), 1);
    EXPECT_EQ(compass.GetCompassImage(), "(Default)");
    EXPECT_EQ(compass.GetLinkedPanorama(), "/tour/garden.jpg");
    // Nothing in this test calls ReloadResources, so the panel round trip itself has loaded the
    // picture.
    EXPECT_TRUE(compass.GetCompassPicture().IsLoaded());

    compass.FillProperties();
    mapPanel.Row("Compass Image").GetValue()->SetText(kSpot);
    mapPanel.Row("Linked Panorama").GetValue()->SetImagePath("(None)");
    compass.ApplyProperties();
    // X is still 1 from the loop's "-3", and the 12 x 8 picture sets the size: 1 + 12 = 13 and 30
    // + 8 = 38.
    EXPECT_EQ(compass.GetBounds(), CRect(1, 30, 13, 38));
    EXPECT_EQ(compass.GetLinkedPanorama(), "");
}
