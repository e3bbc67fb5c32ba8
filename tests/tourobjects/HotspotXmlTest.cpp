/*
 * Saves hotspots as XML elements and reads them back. Two tables, one for scene kinds and one for
 * map kinds, pair a filled hotspot with the element text it must produce and with a reader that
 * rebuilds it. The main test writes, compares, reads and writes again, so a value lost in either
 * direction changes the second text. File paths are absolute in the objects and relative to the
 * project file in the XML, and readers turn them back through Absolute. Two further tests cover
 * unusual input and the default compass.
 */
#include "TourTestSupport.h"

#include "services/PathUtilities.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/MapImageHotspot.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/TourXml.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tourtest;

namespace {

// Relative paths are worked out from this file's folder, so "/work/over.png" is saved as
// "../over.png" and a file below the folder begins with "./".
const CString kProject = "/work/tour/tour.vtp";

// The common part that every kind but the compass writes, as set by Fill.
const std::string kCommon = "Hotspot{Position{X=5,Y=6},Size{Height=30,Width=40},Color{Red=1,Green=2,Blue=3},"
                            "Hint=Look here,HintColor{Red=4,Green=5,Blue=6},Image=./img/spot.png,"
                            "MOImage=../over.png,MDImage,Visible=false}";

// Must stay in step with kCommon. Nearly every number is different, so swapped children would show
// in the outline, and the visible flag is set against its default of true. The third image path is
// left unset on purpose: kCommon expects its element to be written empty, as a bare "MDImage".
void Fill(CHotspot& hotspot)
{
    hotspot.SetBounds(5, 6, 40, 30);
    hotspot.SetColor(RGB(1, 2, 3));
    hotspot.SetHint("Look here");
    hotspot.SetHintColor(RGB(4, 5, 6));
    hotspot.SetImagePath("/work/tour/img/spot.png");
    hotspot.SetMOImagePath("/work/over.png");
    hotspot.SetVisible(false);
}

// One kind: how to make it filled, its element in the file, and how the
// reader makes it again from that element (constructor, LoadXml, setters).
template <class ListElement>
struct KindCase {
    const char* name;
    std::function<std::unique_ptr<CHotspot>()> make;
    // Written in DomOutline's notation, where the order of children counts, so a writer that
    // reorders them fails even if every value is right.
    std::string element;
    // Takes the whole list element and picks its own kind out of it, which is why the struct is a
    // template: scene and map hotspots are saved in different list types.
    std::function<std::unique_ptr<CHotspot>(const ListElement&)> read;
};

// Used for the file paths that LoadXml does not handle, those stored beside the common part.
// "./scenes/hall.jpg" becomes "/work/tour/scenes/hall.jpg", the form the setters were given in the
// first place.
CString Absolute(const CSchemaString& stored)
{
    return MakeAbsolutePath(kProject, stored);
}

std::vector<KindCase<CSceneHotspotElementType>> SceneKinds()
{
    return {
        {"scene image",
         [] {
             auto hotspot = std::make_unique<CSceneImageHotspot>();
             Fill(*hotspot);
             // The linked scene, not the hotspot's own picture, which Fill sets through
             // SetImagePath. Both are saved under the name Image, one inside the Hotspot element
             // and one beside it, so mixing them up would show in the outline.
             hotspot->SetImage("/work/tour/scenes/hall.jpg");
             return hotspot;
         },
         "ImageHotspot{" + kCommon + ",Image=./scenes/hall.jpg}",
         [](const CSceneHotspotElementType& list) {
             CSceneImageHotspotType element = list.GetImageHotspot();
             auto hotspot = std::make_unique<CSceneImageHotspot>();
             // Restores the common part, resolving its image paths against the project file; the
             // value that belongs to this kind alone has to be set separately afterwards.
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetImage(Absolute(element.GetImage()));
             return hotspot;
         }},
        {"scene sound",
         [] {
             auto hotspot = std::make_unique<CSceneSoundHotspot>();
             Fill(*hotspot);
             // Lies outside the project folder, so the saved form has to climb with "../".
             hotspot->SetSoundFile("/work/sounds/bell.wav");
             return hotspot;
         },
         "SoundHotspot{" + kCommon + ",SoundFile=../sounds/bell.wav}",
         [](const CSceneHotspotElementType& list) {
             CSoundHotspotType element = list.GetSoundHotspot();
             auto hotspot = std::make_unique<CSceneSoundHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetSoundFile(Absolute(element.GetSoundFile()));
             return hotspot;
         }},
        {"scene tour",
         [] {
             auto hotspot = std::make_unique<CSceneTourHotspot>();
             Fill(*hotspot);
             hotspot->SetTourPath("Garden walk");
             return hotspot;
         },
         "TourHotspot{" + kCommon + ",TourPath=Garden walk}",
         [](const CSceneHotspotElementType& list) {
             CTourHotspotType element = list.GetTourHotspot();
             auto hotspot = std::make_unique<CSceneTourHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             // A tour path is the name of a path in the project and not a file, so it is stored
             // and read without any conversion.
             hotspot->SetTourPath(element.GetTourPath());
             return hotspot;
         }},
        {"scene url",
         [] {
             auto hotspot = std::make_unique<CSceneUrlHotspot>();
             Fill(*hotspot);
             // The ampersand has to come back as it is, and the address must not be treated as a
             // file path.
             hotspot->SetHref("https://example.org/?a=1&b=2");
             hotspot->SetTarget(7); // outside the four choices: kept
             return hotspot;
         },
         "UrlHotspot{" + kCommon + ",Href=https://example.org/?a=1&b=2,Target=7}",
         [](const CSceneHotspotElementType& list) {
             CUrlHotspotType element = list.GetUrlHotspot();
             auto hotspot = std::make_unique<CSceneUrlHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetHref(element.GetHref());
             // Passed on unchecked, so the 7 survives the round trip.
             hotspot->SetTarget(element.GetTarget());
             return hotspot;
         }},
    };
}

// The map reader's compass: the box from Position and Size, the setters,
// then the picture.
std::unique_ptr<CHotspot> ReadCompass(const CMapHotspotElementType& list)
{
    // The compass element has no common Hotspot part, so LoadXml is not used and each value is
    // copied by hand.
    CCompassHotspotType element = list.GetCompassHotspot();
    auto compass = std::make_unique<CCompassHotspot>();
    compass->SetBounds(element.GetPosition().GetX(), element.GetPosition().GetY(), element.GetSize().GetWidth(),
                       element.GetSize().GetHeight());
    compass->SetBorderColor(RGB(element.GetBorderColor().GetRed(), element.GetBorderColor().GetGreen(),
                                element.GetBorderColor().GetBlue()));
    compass->SetBrightness(element.GetBrightness());
    // Absolute leaves the default text "(Default)" as it is, so a compass with the built-in
    // picture can take the same route as one with a file.
    compass->SetCompassImage(Absolute(element.GetCompassImage()));
    compass->SetLinkedPanorama(Absolute(element.GetLinkedPanorama()));
    compass->SetInitialAngle(element.GetInitialAngle());
    // Has to follow SetCompassImage, as it loads the picture which that path names.
    compass->ReloadResources();
    return compass;
}

std::vector<KindCase<CMapHotspotElementType>> MapKinds()
{
    return {
        {"map image",
         [] {
             auto hotspot = std::make_unique<CMapImageHotspot>();
             Fill(*hotspot);
             hotspot->SetImage("/work/tour/scenes/hall.jpg");
             return hotspot;
         },
         "ImageHotspot{" + kCommon + ",Image=./scenes/hall.jpg}",
         [](const CMapHotspotElementType& list) {
             CMapImageHotspotType element = list.GetImageHotspot();
             auto hotspot = std::make_unique<CMapImageHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetImage(Absolute(element.GetImage()));
             return hotspot;
         }},
        {"map sound",
         [] {
             auto hotspot = std::make_unique<CMapSoundHotspot>();
             Fill(*hotspot);
             // Inside the project folder this time, giving "./bell.wav", the counterpart to the
             // scene sound above.
             hotspot->SetSoundFile("/work/tour/bell.wav");
             return hotspot;
         },
         "SoundHotspot{" + kCommon + ",SoundFile=./bell.wav}",
         [](const CMapHotspotElementType& list) {
             CSoundHotspotType element = list.GetSoundHotspot();
             auto hotspot = std::make_unique<CMapSoundHotspot>();
             // Reads the same common part as the scene kinds do; only the list type around it
             // differs.
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetSoundFile(Absolute(element.GetSoundFile()));
             return hotspot;
         }},
        {"map tour",
         [] {
             auto hotspot = std::make_unique<CMapTourHotspot>();
             Fill(*hotspot);
             hotspot->SetTourPath("Slide Show");
             return hotspot;
         },
         "TourHotspot{" + kCommon + ",TourPath=Slide Show}",
         [](const CMapHotspotElementType& list) {
             CTourHotspotType element = list.GetTourHotspot();
             auto hotspot = std::make_unique<CMapTourHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetTourPath(element.GetTourPath());
             return hotspot;
         }},
        {"map url",
         [] {
             auto hotspot = std::make_unique<CMapUrlHotspot>();
             Fill(*hotspot);
             hotspot->SetHref("https://example.org/");
             // One of the regular choices, unlike the 7 of the scene case.
             hotspot->SetTarget(2);
             return hotspot;
         },
         "UrlHotspot{" + kCommon + ",Href=https://example.org/,Target=2}",
         [](const CMapHotspotElementType& list) {
             CUrlHotspotType element = list.GetUrlHotspot();
             auto hotspot = std::make_unique<CMapUrlHotspot>();
             hotspot->LoadXml(element.GetHotspot(), kProject);
             hotspot->SetHref(element.GetHref());
             hotspot->SetTarget(element.GetTarget());
             return hotspot;
         }},
        {"compass",
         [] {
             auto compass = std::make_unique<CCompassHotspot>();
             // Set to the compass's usual 32 x 32, and the expected text asks for that size again
             // after ReadCompass has reloaded the picture.
             compass->SetBounds(70, 80, 32, 32);
             compass->SetBorderColor(RGB(10, 20, 30));
             compass->SetBrightness(-15);
             compass->SetCompassImage("/work/tour/img/rose.gif");
             compass->SetLinkedPanorama("/work/tour/scenes/hall.jpg");
             // Negative like the brightness above, so the signs are checked in both directions.
             compass->SetInitialAngle(-90);
             return compass;
         },
         "CompassHotspot{Position{X=70,Y=80},Size{Height=32,Width=32},BorderColor{Red=10,Green=20,Blue=30},"
         "Brightness=-15,CompassImage=./img/rose.gif,LinkedPanorama=./scenes/hall.jpg,InitialAngle=-90}",
         [](const CMapHotspotElementType& list) { return ReadCompass(list); }},
    };
}

} // namespace

TEST(HotspotXml, EveryKindWritesItsChildrenInOrderAndReadsBackEqual)
{
    // There is no fixture here, so each test selects the language itself.
    UseEnglishLibrary();
    for (const auto& kind : SceneKinds()) {
        // Adds the kind's name to any failure message, since all kinds share the same checks.
        SCOPED_TRACE(kind.name);
        CSceneHotspotElementType saved = kind.make()->SaveSceneXml(kProject);
        EXPECT_EQ(DomOutline(saved.GetDomNode()), kind.element);
        std::unique_ptr<CHotspot> read = kind.read(saved);
        // Comparing the second save covers every saved value at once, without a getter check for
        // each field.
        EXPECT_EQ(DomOutline(read->SaveSceneXml(kProject).GetDomNode()), kind.element);
        // The second save alone could not show this: a path wrongly kept relative in the object
        // might still be written as the same text.
        EXPECT_EQ(read->GetImagePath(), "/work/tour/img/spot.png");
        EXPECT_EQ(DomOutline(read->SaveMapXml(kProject).GetDomNode()), ""); // a scene kind has no map form
    }
    for (const auto& kind : MapKinds()) {
        SCOPED_TRACE(kind.name);
        CMapHotspotElementType saved = kind.make()->SaveMapXml(kProject);
        EXPECT_EQ(DomOutline(saved.GetDomNode()), kind.element);
        // The compass is in this table and its reader sets no image path, so this loop compares
        // outlines and leaves out the path check made for the scene kinds.
        std::unique_ptr<CHotspot> read = kind.read(saved);
        EXPECT_EQ(DomOutline(read->SaveMapXml(kProject).GetDomNode()), kind.element);
        EXPECT_EQ(DomOutline(read->SaveSceneXml(kProject).GetDomNode()), "");
    }
}

TEST(HotspotXml, ReadingFindsChildrenByNameMasksColoursAndClampsThePosition)
{
    UseEnglishLibrary();
    // Children in another order than the writer's, a position off the
    // canvas and colour parts above a byte.
    CHotspotType node;
    node.AddVisible(CSchemaBoolean(true));
    CColorType hintColor = ColorElement(RGB(7, 8, 9));
    node.AddHintColor(hintColor);
    CColorType color;
    // Colour parts are cut to their low byte and not limited to 255: 257 becomes 1 and -1 becomes
    // 255, so the colour read is RGB(1, 2, 255).
    color.AddRed(257);
    color.AddGreen(2);
    color.AddBlue(-1);
    node.AddColor(color);
    CSizeType size;
    size.AddWidth(40);
    size.AddHeight(30);
    node.AddSize(size);
    // Comes after the size here, yet the box must be right whichever is found first. Both
    // coordinates are raised to 1 and the 40 x 30 size is kept, which gives (41, 31) as the far
    // corner.
    CLocationType position = PositionElement(0, -3);
    node.AddPosition(position);
    // An empty path has to stay empty; resolving it would yield the project folder and look like a
    // picture that is set.
    node.AddImage(CSchemaString(""));
    // Backslashes and a missing "./" are accepted: the result is "/work/tour/media/over.png".
    node.AddMOImage(CSchemaString("media\\over.png"));
    // The default text is not a file name, so it must come through without the project folder in
    // front.
    node.AddMDImage(CSchemaString("(Default)"));
    node.AddHint(CSchemaString("Hi"));

    CSceneSoundHotspot read;
    read.LoadXml(node, kProject);
    EXPECT_EQ(read.GetBounds(), CRect(1, 1, 41, 31));
    EXPECT_EQ(read.GetColor(), RGB(1, 2, 255));
    EXPECT_EQ(read.GetHintColor(), RGB(7, 8, 9));
    EXPECT_EQ(read.GetImagePath(), "");
    EXPECT_EQ(read.GetMOImagePath(), "/work/tour/media/over.png");
    EXPECT_EQ(read.GetMDImagePath(), "(Default)");
    EXPECT_EQ(read.GetHint(), "Hi");
    EXPECT_TRUE(read.IsVisible());
    EXPECT_FALSE(read.GetPicture().IsLoaded()); // the reader loads it where it needs it

    // Has a size but none of the other children. A missing child is an error that the caller of
    // LoadXml must be ready to catch, and not a reason to fall back to defaults.
    CHotspotType partial;
    CSizeType partialSize = SizeElement(4, 4);
    partial.AddSize(partialSize);
    CSceneSoundHotspot broken;
    EXPECT_THROW(broken.LoadXml(partial, kProject), CXmlException);
}

TEST(HotspotXml, ANewCompassKeepsTheDefaultTextForTheBuiltInPicture)
{
    UseEnglishLibrary();
    ResetCompassHotspotNumbering();
    std::unique_ptr<CDrawObject> created = CCompassHotspot().CreateAt(10, 12);
    created->AssignNumber();
    created->ReloadResources();
    auto& compass = dynamic_cast<CCompassHotspot&>(*created);
    CMapHotspotElementType saved = compass.SaveMapXml(kProject);
    // The defaults as they reach the project file: the blue border 0xFF0000 is split into its
    // parts, the built-in picture is saved by its default text with no "./" added, and the unset
    // panorama is an empty element.
    EXPECT_EQ(DomOutline(saved.GetDomNode()),
              "CompassHotspot{Position{X=10,Y=12},Size{Height=32,Width=32},BorderColor{Red=0,Green=0,Blue=255},"
              "Brightness=80,CompassImage=(Default),LinkedPanorama,InitialAngle=0}");
    // Reads the saved element rather than a hand-made one, so the default text is followed through
    // writer and reader together.
    std::unique_ptr<CHotspot> read = ReadCompass(saved);
    auto& readCompass = dynamic_cast<CCompassHotspot&>(*read);
    EXPECT_EQ(readCompass.GetCompassImage(), "(Default)");
    EXPECT_EQ(readCompass.GetLinkedPanorama(), "");
    // The default text alone would not prove that a picture was found, so the loaded state is
    // checked before the width is read.
    ASSERT_TRUE(readCompass.GetCompassPicture().IsLoaded());
    EXPECT_EQ(readCompass.GetCompassPicture().GetWidth(), 32);
}
