/*
 * Exercises hotspot objects directly, with no panel or project: how they hold their position, take
 * numbers, copy themselves, describe themselves, accept a visitor and draw. Names come from
 * counters that outlive the hotspots, so the fixture resets them before each test. Setting an
 * image path does not load the picture; ReloadResources does, and drawing and the compass size
 * depend on it having run. The drawing tests paint on a small white canvas and read back single
 * pixels.
 */
#include "TourTestSupport.h"

#include "surface/DefaultVisitor.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapImageHotspot.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tourtest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
const CString kSpot = CString(QM_TEST_DATA_DIR) + "/tour/spot.gif";

// Covers all nine kinds included above. A kind left out would carry its count over from earlier
// tests, and checks on its names would then depend on the order in which tests run.
void ResetAllNumbering()
{
    ResetSceneImageHotspotNumbering();
    ResetSceneUrlHotspotNumbering();
    ResetSceneSoundHotspotNumbering();
    ResetSceneTourHotspotNumbering();
    ResetMapImageHotspotNumbering();
    ResetMapUrlHotspotNumbering();
    ResetMapSoundHotspotNumbering();
    ResetMapTourHotspotNumbering();
    ResetCompassHotspotNumbering();
}

// Built anew for each test, so numbering starts from 1 every time.
class HotspotTest : public ::testing::Test {
protected:
    HotspotTest()
    {
        UseEnglishLibrary();
        ResetAllNumbering();
    }
};

// Which handler a hotspot's Accept called.
class CRecordingVisitor : public CDefaultVisitor {
public:
    // Overrides the four scene handlers only; other objects fall through to the default visitor.
    bool VisitSceneUrlHotspot(CSceneUrlHotspot&) override { return Record("url"); }
    bool VisitSceneTourHotspot(CSceneTourHotspot&) override { return Record("tour"); }
    bool VisitSceneSoundHotspot(CSceneSoundHotspot&) override { return Record("sound"); }
    bool VisitSceneImageHotspot(CSceneImageHotspot&) override { return Record("image"); }
    std::string visited;

private:
    // Returns true so that Accept's result tells these handlers apart from the default ones, as
    // the map hotspot's false shows below.
    bool Record(const char* kind)
    {
        visited += kind;
        return true;
    }
};

} // namespace

TEST_F(HotspotTest, PositionsBelowOneBecomeOneHoweverTheyAreSet)
{
    CSceneSoundHotspot hotspot;
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}};
    for (auto [given, stored] : cases) {
        hotspot.SetX(given);
        hotspot.SetY(given);
        EXPECT_EQ(hotspot.GetX(), stored) << given;
        EXPECT_EQ(hotspot.GetY(), stored) << given;
    }
    // The limit shifts the box and does not cut it: (-3, 0) with size 10 x 10 becomes (1, 1) to
    // (11, 11). Moving up by 20 would give y = -19, which becomes 1 again with the height kept.
    hotspot.SetBounds(-3, 0, 10, 10);
    hotspot.MoveBy(0, -20);
    EXPECT_EQ(hotspot.GetBounds(), CRect(1, 1, 11, 11));
    // A paste point is limited in the same way, each axis by itself: x goes from -7 to 1 while y
    // stays 4.
    std::unique_ptr<CDrawObject> pasted = hotspot.Duplicate(-7, 4);
    EXPECT_EQ(pasted->GetBounds(), CRect(1, 4, 11, 14));
}

TEST_F(HotspotTest, EachKindCountsItsOwnNumbersUntilItsCounterIsReset)
{
    CSceneImageHotspot first, second;
    CMapImageHotspot onMap;
    CCompassHotspot compass;
    first.AssignNumber();
    second.AssignNumber();
    onMap.AssignNumber();
    compass.AssignNumber();
    EXPECT_EQ(first.GetName(), "Image Hotspot 1");
    EXPECT_EQ(second.GetName(), "Image Hotspot 2");
    // Scene and map hotspots share the name text but not the counter, so both can have a number 1.
    EXPECT_EQ(onMap.GetName(), "Image Hotspot 1");
    EXPECT_EQ(compass.GetName(), "Compass 1");

    ResetSceneImageHotspotNumbering();
    CSceneImageHotspot afterReset;
    afterReset.AssignNumber();
    // Numbering the same hotspot again takes a fresh number from its counter. It gets 2, which
    // also shows that the reset of the scene counter left the map counter alone.
    onMap.AssignNumber();
    EXPECT_EQ(afterReset.GetName(), "Image Hotspot 1");
    EXPECT_EQ(onMap.GetName(), "Image Hotspot 2");

    // Factories, so that each hotspot is created inside the loop and can be checked before and
    // after it takes its number.
    const std::pair<std::function<std::unique_ptr<CHotspot>()>, const char*> names[] = {
        {[] { return std::make_unique<CSceneSoundHotspot>(); }, "Sound Hotspot 1"},
        {[] { return std::make_unique<CSceneTourHotspot>(); }, "Tour Hotspot 1"},
        {[] { return std::make_unique<CSceneUrlHotspot>(); }, "Link Hotspot 1"},
        {[] { return std::make_unique<CMapSoundHotspot>(); }, "Sound Hotspot 1"},
        {[] { return std::make_unique<CMapTourHotspot>(); }, "Tour Hotspot 1"},
        {[] { return std::make_unique<CMapUrlHotspot>(); }, "Link Hotspot 1"},
    };
    for (const auto& [make, name] : names) {
        std::unique_ptr<CHotspot> hotspot = make();
        // An unnumbered hotspot shows 0. The expected text swaps the last character of the table's
        // name, so "Sound Hotspot 1" becomes "Sound Hotspot 0"; this works only while the table's
        // numbers have one digit.
        EXPECT_EQ(hotspot->GetName(), CString(name).Left(CString(name).GetLength() - 1) + "0");
        hotspot->AssignNumber();
        EXPECT_EQ(hotspot->GetName(), name);
    }
}

TEST_F(HotspotTest, NewHotspotsTakeTheirKindsSizeAndDefaults)
{
    // Each entry asks a temporary prototype for a new object. The prototype is gone when the
    // lambda returns, so the created hotspot must not depend on it.
    const std::pair<std::function<std::unique_ptr<CDrawObject>()>, int> prototypes[] = {
        {[] { return CSceneImageHotspot().CreateAt(5, 6); }, 22},
        {[] { return CSceneSoundHotspot().CreateAt(5, 6); }, 22},
        {[] { return CSceneTourHotspot().CreateAt(5, 6); }, 22},
        {[] { return CSceneUrlHotspot().CreateAt(5, 6); }, 22},
        {[] { return CMapImageHotspot().CreateAt(5, 6); }, 22},
        {[] { return CMapSoundHotspot().CreateAt(5, 6); }, 22},
        {[] { return CMapTourHotspot().CreateAt(5, 6); }, 22},
        {[] { return CMapUrlHotspot().CreateAt(5, 6); }, 22},
        {[] { return CCompassHotspot().CreateAt(5, 6); }, 32},
    };
    for (const auto& [create, size] : prototypes) {
        std::unique_ptr<CDrawObject> created = create();
        ASSERT_NE(created, nullptr);
        // CreateAt takes a corner and no size; the kind supplies it. At (5, 6) a 22-pixel kind
        // reaches (27, 28) and the compass (37, 38).
        EXPECT_EQ(created->GetBounds(), CRect(5, 6, 5 + size, 6 + size));
        auto* hotspot = dynamic_cast<CHotspot*>(created.get());
        ASSERT_NE(hotspot, nullptr);
        EXPECT_EQ(hotspot->GetNumber(), 0); // the place tool numbers it
        // A COLORREF keeps red in its lowest byte, so this is pure red, and the hint colour below
        // is red 255, green 255, blue 225.
        EXPECT_EQ(hotspot->GetColor(), 0x0000FFu);
        EXPECT_EQ(hotspot->GetHintColor(), 0xE1FFFFu);
        EXPECT_TRUE(hotspot->IsVisible());
    }

    CSceneTourHotspot tour;
    CMapTourHotspot mapTour;
    tour.AssignNumber();
    mapTour.AssignNumber();
    // Both have this path without a project to look it up in.
    EXPECT_EQ(tour.GetTourPath(), "Slide Show");
    EXPECT_EQ(mapTour.GetTourPath(), "Slide Show");
}

TEST_F(HotspotTest, APastedHotspotIsACopyAtThePastePointWithTheNextNumber)
{
    CSceneSoundHotspot original;
    original.AssignNumber();
    original.SetBounds(10, 20, 30, 40);
    original.SetColor(RGB(1, 2, 3));
    original.SetHint("Bells");
    original.SetHintColor(RGB(4, 5, 6));
    original.SetImagePath(kSpot);
    original.SetMOImagePath("/tour/over.png");
    original.SetMDImagePath("/tour/down.png");
    original.SetVisible(false);
    original.SetSoundFile("/tour/bell.wav");
    // Loads the original's picture first, so the check that the copy has none proves that
    // Duplicate leaves the loaded picture out.
    original.ReloadResources();
    CSceneSoundHotspot other;
    other.AssignNumber(); // number 2 is taken

    // The two arguments are the new corner, not an offset; the 30 x 40 size is kept, which gives
    // (130, 240) as the far corner. The copy draws its number from the shared counter and gets 3,
    // where adding one to the original's number would clash with the 2 taken above.
    std::unique_ptr<CDrawObject> pasted = original.Duplicate(100, 200);
    auto& copy = dynamic_cast<CSceneSoundHotspot&>(*pasted);
    EXPECT_EQ(copy.GetBounds(), CRect(100, 200, 130, 240));
    EXPECT_EQ(copy.GetName(), "Sound Hotspot 3");
    EXPECT_EQ(copy.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(copy.GetHint(), "Bells");
    EXPECT_EQ(copy.GetHintColor(), RGB(4, 5, 6));
    EXPECT_EQ(copy.GetImagePath(), kSpot);
    EXPECT_EQ(copy.GetMOImagePath(), "/tour/over.png");
    EXPECT_EQ(copy.GetMDImagePath(), "/tour/down.png");
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_EQ(copy.GetSoundFile(), "/tour/bell.wav");
    EXPECT_FALSE(copy.GetPicture().IsLoaded()); // the paste reloads it
    copy.ReloadResources();
    // The copied path is enough to load the picture again.
    EXPECT_TRUE(copy.GetPicture().IsLoaded());
    EXPECT_EQ(original.GetName(), "Sound Hotspot 1");

    CCompassHotspot compass;
    compass.AssignNumber();
    compass.SetBrightness(-20);
    compass.SetInitialAngle(45);
    compass.SetLinkedPanorama("/tour/hall.jpg");
    compass.SetBorderColor(RGB(9, 8, 7));
    // The compass has fields of its own besides the common ones, and a field missing from the copy
    // would silently fall back to its default, such as 80 for the brightness.
    std::unique_ptr<CDrawObject> pastedCompass = compass.Duplicate(50, 60);
    auto& compassCopy = dynamic_cast<CCompassHotspot&>(*pastedCompass);
    EXPECT_EQ(compassCopy.GetName(), "Compass 2");
    EXPECT_EQ(compassCopy.GetBrightness(), -20);
    EXPECT_EQ(compassCopy.GetInitialAngle(), 45);
    EXPECT_EQ(compassCopy.GetLinkedPanorama(), "/tour/hall.jpg");
    EXPECT_EQ(compassCopy.GetBorderColor(), RGB(9, 8, 7));
    EXPECT_EQ(compassCopy.GetCompassImage(), "(Default)");
}

TEST_F(HotspotTest, SceneHotspotsExplainThemselvesByHintOrTarget)
{
    CSceneSoundHotspot sound;
    // The file name is cut at either kind of slash, and a path without a folder is used whole.
    sound.SetSoundFile("C:\\a\\b.au");
    EXPECT_EQ(sound.GetHintText(), "b.au");
    sound.SetSoundFile("/tour/sounds/bell.wav");
    EXPECT_EQ(sound.GetHintText(), "bell.wav");
    sound.SetSoundFile("bell.wav");
    EXPECT_EQ(sound.GetHintText(), "bell.wav");
    // A hint of its own takes precedence over the text derived from the target.
    sound.SetHint("Ring");
    EXPECT_EQ(sound.GetHintText(), "Ring");

    CSceneTourHotspot tour;
    tour.SetTourPath("Garden walk");
    EXPECT_EQ(tour.GetHintText(), "Garden walk");
    CSceneUrlHotspot url;
    url.SetHref("https://example.org/");
    EXPECT_EQ(url.GetHintText(), "https://example.org/");
    CSceneImageHotspot image; // no project: the link names no scene
    image.SetImage("/tour/hall.jpg");
    // The hint would be the linked scene's name, which needs a project to find it. The link itself
    // is kept.
    EXPECT_EQ(image.GetHintText(), "");
    EXPECT_EQ(image.GetLinkedScene(), "/tour/hall.jpg");

    CMapSoundHotspot mapSound;
    mapSound.SetSoundFile("/tour/bell.wav");
    mapSound.SetHint("Ring");
    // Map hotspots give no hint text, even with both a hint and a sound set.
    EXPECT_EQ(mapSound.GetHintText(), "");
}

TEST_F(HotspotTest, SceneHotspotsCallTheirOwnVisitorHandler)
{
    CRecordingVisitor visitor;
    CSceneImageHotspot image;
    CSceneSoundHotspot sound;
    CSceneTourHotspot tour;
    CSceneUrlHotspot url;
    CMapImageHotspot onMap;
    EXPECT_TRUE(image.Accept(visitor));
    EXPECT_TRUE(sound.Accept(visitor));
    EXPECT_TRUE(tour.Accept(visitor));
    EXPECT_TRUE(url.Accept(visitor));
    // A map hotspot reaches none of the scene handlers: the result is false and the recorded text
    // below has no entry for it.
    EXPECT_FALSE(onMap.Accept(visitor));
    EXPECT_EQ(visitor.visited, "imagesoundtoururl");
}

TEST_F(HotspotTest, AHotspotWithoutAPictureDrawsItsOwnShape)
{
    CSceneImageHotspot scene;
    // The centre is (120, 60), and the shape is placed around it, not at the box's corner.
    scene.SetBounds(100, 50, 40, 20);
    scene.SetColor(RGB(0, 0, 255));
    CCanvasPixels canvas(160, 90);
    scene.Draw(canvas.Dc());
    const COLORREF blue = RGB(0, 0, 255);
    // Disc over (112, 52)-(127, 67), ring over (110, 50)-(129, 69).
    EXPECT_EQ(canvas.At(119, 59), blue);
    EXPECT_EQ(canvas.At(112, 59), blue);
    EXPECT_EQ(canvas.At(126, 59), blue);
    EXPECT_EQ(canvas.At(119, 52), blue);
    // Column 111 is the gap between ring and disc. Right and bottom edges are exclusive, so the
    // ring's last column is 128 and 129 stays white, as does row 69.
    EXPECT_EQ(canvas.At(111, 59), kWhite);
    EXPECT_EQ(canvas.At(110, 59), blue);
    EXPECT_EQ(canvas.At(128, 59), blue);
    EXPECT_EQ(canvas.At(119, 50), blue);
    EXPECT_EQ(canvas.At(119, 68), blue);
    EXPECT_EQ(canvas.At(129, 59), kWhite);
    EXPECT_EQ(canvas.At(119, 69), kWhite);

    CMapUrlHotspot map;
    map.SetBounds(10, 10, 30, 20);
    CCanvasPixels mapCanvas(60, 40);
    map.Draw(mapCanvas.Dc());
    // A 2-pixel pen centred on the edge.
    EXPECT_EQ(mapCanvas.At(9, 20), CMapHotspot::kFrameColor);
    EXPECT_EQ(mapCanvas.At(10, 20), CMapHotspot::kFrameColor);
    EXPECT_EQ(mapCanvas.At(11, 20), kWhite);
    EXPECT_EQ(mapCanvas.At(25, 10), CMapHotspot::kFrameColor);
    EXPECT_EQ(mapCanvas.At(25, 20), kWhite);
    EXPECT_EQ(mapCanvas.At(8, 20), kWhite);
}

TEST_F(HotspotTest, AHotspotWithAPictureDrawsOnlyThePictureCentred)
{
    const COLORREF green = RGB(90, 160, 80);
    CMapImageHotspot map;
    map.SetBounds(10, 10, 30, 20);
    map.SetImagePath(kSpot);
    map.ReloadResources();
    // Stops here if the picture is missing, since the pixel checks would then be reading the
    // frame.
    ASSERT_TRUE(map.GetPicture().IsLoaded());
    CCanvasPixels canvas(60, 40);
    map.Draw(canvas.Dc());
    // The 12 x 8 picture sits at (19, 16); its top-left corner is transparent.
    EXPECT_EQ(canvas.At(19 + 5, 16), green);
    EXPECT_EQ(canvas.At(30, 23), green);
    EXPECT_EQ(canvas.At(19, 16), kWhite);
    EXPECT_EQ(canvas.At(18, 20), kWhite);
    EXPECT_EQ(canvas.At(31, 20), kWhite);
    EXPECT_EQ(canvas.At(10, 20), kWhite); // no frame

    CSceneUrlHotspot scene;
    scene.SetBounds(10, 10, 30, 20);
    scene.SetImagePath(kSpot);
    scene.ReloadResources();
    CCanvasPixels sceneCanvas(60, 40);
    scene.Draw(sceneCanvas.Dc());
    EXPECT_EQ(sceneCanvas.At(25, 20), green);
    // Ten pixels left of the centre, where the ring's edge lay in the test above, so the white
    // shows that the shape is not drawn behind the picture.
    EXPECT_EQ(sceneCanvas.At(15, 20), kWhite);

    scene.SetImagePath("/no/such/picture.png");
    scene.ReloadResources();
    // A failed load drops the picture shown before; the hotspot does not go on displaying an image
    // that its path no longer names.
    EXPECT_FALSE(scene.GetPicture().IsLoaded());
}

TEST_F(HotspotTest, TheCompassShowsItsPictureAndAlwaysTakesItsSize)
{
    std::unique_ptr<CDrawObject> created = CCompassHotspot().CreateAt(40, 50);
    auto& compass = dynamic_cast<CCompassHotspot&>(*created);
    compass.AssignNumber();
    compass.ReloadResources();
    EXPECT_EQ(compass.GetCompassImage(), "(Default)");
    ASSERT_TRUE(compass.GetCompassPicture().IsLoaded());
    EXPECT_EQ(compass.GetCompassPicture().GetWidth(), 32);
    EXPECT_EQ(compass.GetCompassPicture().GetHeight(), 32);
    EXPECT_EQ(compass.GetBrightness(), 80);
    // Pure blue, as the highest of the three COLORREF bytes is blue.
    EXPECT_EQ(compass.GetBorderColor(), 0xFF0000u);

    compass.ToggleLock();
    // The position is taken but the size asked for is ignored: 100 x 90 becomes the picture's 32 x
    // 32.
    compass.SetBoundsChecked(7, 8, 100, 90);
    EXPECT_EQ(compass.GetBounds(), CRect(7, 8, 39, 40));

    CCanvasPixels canvas(50, 50);
    compass.Draw(canvas.Dc());
    // Samples the middle of the 32 x 32 picture, 16 pixels in from the corner at (7, 8).
    EXPECT_EQ(canvas.At(7 + 16, 8 + 16), RGB(45, 91, 141)); // the rose's hub

    compass.SetCompassImage(kSpot);
    // The reload has to come before the bounds are set, because the size is taken from the loaded
    // picture: 7 + 12 = 19 and 8 + 8 = 16.
    compass.ReloadResources();
    compass.SetBoundsChecked(7, 8, 1, 1);
    EXPECT_EQ(compass.GetBounds(), CRect(7, 8, 19, 16));
    compass.SetCompassImage("/no/such/compass.gif");
    compass.ReloadResources();
    compass.SetBoundsChecked(7, 8, 1, 1);
    // With a file that cannot be loaded, the compass goes back to 32 x 32 and does not keep the 12
    // x 8 of the picture before.
    EXPECT_EQ(compass.GetBounds(), CRect(7, 8, 39, 40));
}
