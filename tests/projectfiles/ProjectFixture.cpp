/*
 * Builds the project that the project file tests save, open and compare. Construction loads the
 * English strings, copies sample pictures into a scratch folder under the names the project uses,
 * and then creates the services on top of the project's skin drawing. Filling is a separate step
 * that puts values into the window, skin, scenes, hotspots, paths, link map, map and settings
 * through a few placing helpers. Window and map picture belong to the services, the rest to the
 * project, so a save needs both. Tests depend on many of the literal values and on the order in
 * which objects are added.
 */
#include "tests/projectfiles/ProjectFixture.h"

#include "res/ResourceLibrary.h"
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
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/MapImageHotspot.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/TimeCursor.h"

#include <filesystem>

namespace {

const std::pair<const char*, const char*> kMedia[] = {
    {"pano-sphere.jpg", "codecs/jpeg_colour.jpg"},
    {"pano-cylinder.jpg", "codecs/jpeg_grey.jpg"},
    {"pano-flat.png", "codecs/png_rgba.png"},
    {"back.jpg", "codecs/jpeg_progressive.jpg"},
    {"bar.png", "codecs/png_palette.png"},
    {"bar-mo.png", "codecs/png_palette2.png"},
    {"bar-md.png", "codecs/png_grey.png"},
    {"wait.gif", "codecs/gif_transparent.gif"},
    {"mask.png", "codecs/png_rgb16.png"},
    {"agent.jpg", "codecs/jpeg_grey.jpg"},
    {"button.png", "codecs/png_interlaced.png"},
    {"button-mo.png", "codecs/png_grey16.png"},
    {"button-md.png", "codecs/png_grey_alpha.png"},
    {"help.gif", "codecs/gif_offset.gif"},
    {"picture.bmp", "codecs/bmp24.bmp"},
    {"combo.gif", "codecs/gif_interlaced.gif"},
    {"spot.png", "codecs/png_rgba.png"},
    {"compass.gif", "pictures/transparent.gif"},
    {"map.jpg", "codecs/jpeg_colour.jpg"},
    {"close.bmp", "codecs/bmp8.bmp"},
    {"sea.au", "codecs/bmp1.bmp"},
    {"bell.au", "codecs/bmp4.bmp"},
};

} // namespace

ProjectFixture::ProjectFixture()
{
    // Loaded before anything else because FillEverything reads resource strings for path names.
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    folder.MakeFolder("tours");
    for (const auto& [name, source] : kMedia) {
        // Repeating this for each file is harmless: an existing folder is not an error. A missing
        // source file makes the copy throw, which fails the test during construction.
        std::filesystem::create_directories(folder / "media");
        std::filesystem::copy_file(std::string(QM_TEST_DATA_DIR) + "/" + source, Media(name));
    }
    services = std::make_unique<CProjectTestServices>(folder / "app", project.GetSkinDrawing());
}

ProjectFixture::~ProjectFixture()
{
    // The services go first, while the string resources and the project's skin drawing they were
    // built on still exist.
    services.reset();
    SetResourceModule(nullptr);
}

// Uses its own "app2" folder beside the fixture's "app", while both share the scratch folder and
// its media. The initialiser reads project, so that member has to be declared before services.
ReopenedProject::ReopenedProject(const ScratchFolder& folder)
    : services(std::make_unique<CProjectTestServices>(folder / "app2", project.GetSkinDrawing()))
{
}

namespace {

CFontSpec Font(const char* face, int size, bool bold, bool italic)
{
    CFontSpec font;
    font.SetFaceName(face);
    font.SetSize(size);
    font.SetBold(bold);
    font.SetItalic(italic);
    return font;
}

// Ownership passes to the drawing, and the returned reference stays valid only while the drawing
// keeps the element. The cast relies on Add answering the very element it was given.
template <class Element>
Element& Place(CDrawing& drawing, int x, int y, int width, int height)
{
    auto element = std::make_unique<Element>();
    element->AssignNumber();
    element->SetBounds(x, y, width, height);
    return static_cast<Element&>(*drawing.Add(std::move(element)));
}

template <class Hotspot>
Hotspot& PlaceHotspot(CDrawing& drawing, int x, int y, const CString& image)
{
    auto hotspot = std::make_unique<Hotspot>();
    hotspot->AssignNumber();
    hotspot->SetBounds(x, y, 22, 22);
    hotspot->SetImagePath(image);
    // Contains characters that XML must escape, and ends in x so that hotspots in one drawing get
    // different hints: x 40 gives "hint <&> 40".
    hotspot->SetHint("hint <&> " + CString(std::to_string(x)));
    hotspot->SetColor(RGB(64, 128, 192));
    hotspot->SetHintColor(RGB(1, 2, 3));
    return static_cast<Hotspot&>(*drawing.Add(std::move(hotspot)));
}

// Times count from 1 and take 10 units each, so time 3 sits at x 20. The row selects the path the
// keyframe belongs to and must match its track's row. It also fixes the direction: true on even
// rows, false on odd ones.
CPathFrame& AddKeyframe(CDrawing& keyframes, int time, int row, const CString& scene, float pan)
{
    auto frame = std::make_unique<CPathFrame>((time - 1) * 10, row * 20, 10, 20);
    frame->SetFileName(scene);
    frame->SetPan(pan);
    frame->SetTilt(-10);
    frame->SetFov(70);
    frame->SetDirection(row % 2 == 0);
    return static_cast<CPathFrame&>(*keyframes.Add(std::move(frame)));
}

CPathTrack& AddTrack(CDrawing& paths, const CString& name, int row)
{
    auto track = std::make_unique<CPathTrack>();
    track->SetBounds(0, row * 20, 999, 20);
    track->SetPathName(name);
    // This flips the lock instead of setting it, so it must run exactly once on a new track.
    track->ToggleLock();
    return static_cast<CPathTrack&>(*paths.Add(std::move(track)));
}

} // namespace

// Adds to whatever the drawings already hold, so a second call would duplicate elements, scenes
// and paths. Call it once, on a fresh fixture.
void ProjectFixture::FillEverything()
{
    CWindowElement& window = services->window;
    window.SetWidth(640);
    window.SetHeight(480);
    // The dash and the umlaut lie outside ASCII, so a save and reopen also exercises text
    // encoding.
    window.SetTitle("Harbour tour – Zürich");
    window.SetViewBackColor(RGB(10, 20, 30));
    window.SetViewBackImage(MediaPath("back.jpg"));
    window.SetHScrollBarImage(MediaPath("bar.png"));
    window.SetHScrollMOImage(MediaPath("bar-mo.png"));
    window.SetVScrollMDImage(MediaPath("bar-md.png"));
    window.SetWaitingImagePath(MediaPath("wait.gif"));

    CDrawing& skin = project.GetSkinDrawing();
    Place<CViewerElement>(skin, 10, 10, 300, 200).SetMaskImage(MediaPath("mask.png"));
    // 300 is more than a colour byte can hold, so this red component can't be stored as given.
    Place<CMapElement>(skin, 320, 10, 100, 80).SetBorderColor(RGB(300, 5, 6));
    CImageSetElement& image = Place<CImageSetElement>(skin, 320, 100, 40, 40);
    image.SetImage(MediaPath("picture.bmp"));
    image.SetActionKind(EActionKind::FlatScene);
    image.SetActionImagePath(MediaPath("pano-flat.png"));
    CListboxElement& list = Place<CListboxElement>(skin, 10, 220, 120, 80);
    list.SetFont(Font("DejaVu Sans", 120, true, false));
    CComboboxElement& combo = Place<CComboboxElement>(skin, 140, 220, 120, 20);
    combo.SetButtonImage(MediaPath("combo.gif"));
    combo.SetBackColor(RGB(9, 8, 7));
    // The buttons don't go through Place, because that would assign the number before the kind is
    // set.
    auto play = std::make_unique<CButtonSetElement>();
    play->SetKind(CButtonSetElement::kTourPathKind);
    play->AssignNumber();
    play->SetBounds(270, 220, 50, 20);
    // Paths are referred to by name. This text must equal the name of the second track below, and
    // the scene's tour hotspot uses it too.
    play->SetTourPath("Harbour walk");
    play->SetImage(MediaPath("button.png"));
    play->SetMOImage(MediaPath("button-mo.png"));
    play->SetMDImage(MediaPath("button-md.png"));
    skin.Add(std::move(play));
    auto help = std::make_unique<CButtonSetElement>();
    help->SetKind(CButtonSetElement::kHelpKind);
    help->AssignNumber();
    help->SetBounds(330, 220, 50, 20);
    help->SetHelpFile(MediaPath("help.gif"));
    skin.Add(std::move(help));
    auto scene = std::make_unique<CButtonSetElement>();
    scene->SetKind(CButtonSetElement::kSceneKind);
    scene->AssignNumber();
    scene->SetBounds(390, 220, 50, 20);
    scene->SetLinkImage(MediaPath("pano-cylinder.jpg"));
    skin.Add(std::move(scene));
    Place<CThumbnailElement>(skin, 10, 310, 300, 80).SetSceneNameVisible(false);
    CAgentInfoElement& agent = Place<CAgentInfoElement>(skin, 320, 310, 160, 80);
    agent.SetAgentName("Ana Núñez");
    agent.SetAgentImage(MediaPath("agent.jpg"));
    CTextLinkSetElement& link = Place<CTextLinkSetElement>(skin, 10, 400, 100, 20);
    link.SetActionKind(EActionKind::WebAddress);
    // The ampersand must be escaped in the project file and come back as a single character.
    link.SetActionHref("https://example.org/?a=1&b=2");
    link.SetActionTargetKind(3);
    Place<CSceneDescriptionElement>(skin, 120, 400, 100, 50).SetTextFont(Font("Liberation Serif", 95, false, true));
    Place<CStatusbarElement>(skin, 230, 400, 100, 20).SetTextColor(RGB(255, 255, 0));
    Place<CLabelSetElement>(skin, 340, 400, 100, 20).SetText("Welcome\taboard");

    const char* panoramas[] = {"pano-sphere.jpg", "pano-cylinder.jpg", "pano-flat.png"};
    // One index drives three choices: 1 gives the cylinder picture, the cylinder projection and
    // the zoom loading mode. Only the first scene has a sound, which leaves the others to cover an
    // empty path.
    for (int kind = 0; kind < 3; ++kind) {
        auto record = std::make_unique<CSceneRecord>();
        record->imageType = FromFileValue<EProjectionKind>(kind);
        record->imagePath = MediaPath(panoramas[kind]);
        record->sceneName = CString("Scene ") + CString(std::to_string(kind + 1));
        record->loadingMode = FromFileValue<ELoadingMode>(kind);
        record->description = "First line\r\nSecond line";
        record->soundPath = kind == 0 ? MediaPath("sea.au") : CString();
        record->minPan = -180;
        // 12.5, -45.25, 0.25 and 1234567 are all exact as floats, so any difference after a save
        // and reopen comes from the number formatting and not from binary rounding.
        record->initialPan = 12.5f;
        record->maxPan = 180;
        record->minTilt = -45.25f;
        record->maxTilt = 45;
        record->minFov = 30;
        record->initialFov = 1234567;
        record->maxFov = 0.25f;
        project.AddScene(std::move(record));
    }
    CDrawing& spots = project.GetSceneAt(0)->hotspots;
    // Only this hotspot has a picture of its own; the other three in this scene cover an empty
    // image path.
    PlaceHotspot<CSceneImageHotspot>(spots, 10, 10, MediaPath("spot.png")).SetImage(MediaPath("pano-flat.png"));
    PlaceHotspot<CSceneSoundHotspot>(spots, 40, 10, CString()).SetSoundFile(MediaPath("bell.au"));
    PlaceHotspot<CSceneTourHotspot>(spots, 70, 10, CString()).SetTourPath("Harbour walk");
    CSceneUrlHotspot& url = PlaceHotspot<CSceneUrlHotspot>(spots, 100, 10, CString());
    url.SetHref("https://example.org/harbour");
    url.SetTarget(7);
    url.SetVisible(false);

    CDrawing& keyframes = project.GetKeyframeDrawing();
    // The cursor must be added first. It takes index 0 in the keyframe drawing, so path keyframes
    // start at index 1, and tests that fetch keyframes by index count on that.
    keyframes.Add(std::make_unique<CTimeCursor>(30, 0, 10, CTimeCursor::kNewHeight));
    CDrawing& paths = project.GetPathDrawing();
    // The name comes from the string resources, and the map's tour hotspot looks it up by the same
    // number, so the two must change together.
    AddTrack(paths, LoadResString(62553), 0);
    AddKeyframe(keyframes, 1, 0, MediaPath("pano-sphere.jpg"), 0);
    AddKeyframe(keyframes, 22, 0, MediaPath("pano-sphere.jpg"), 350);
    CPathTrack& walk = AddTrack(paths, "Harbour walk", 1);
    walk.SetSound(MediaPath("sea.au"));
    walk.SetLoop(false);
    walk.SetDefaultPath(true);
    // Added out of time order and with two keyframes at time 10, so sorting and equal times are
    // both covered: their x values are 90, 20 and 90. Time 3 must stay unique, because tests find
    // that keyframe by its text.
    AddKeyframe(keyframes, 10, 1, MediaPath("pano-cylinder.jpg"), 90);
    AddKeyframe(keyframes, 3, 1, MediaPath("pano-sphere.jpg"), 35);
    AddKeyframe(keyframes, 10, 1, MediaPath("pano-flat.png"), 180);

    for (int i = 0; i < 3; ++i) {
        // One node for each scene, tied to it by the same picture path, at x 30, 70 and 110.
        auto node = std::make_unique<CLinkMapNode>();
        node->SetBounds(30 + 40 * i, 50, 20, 20);
        node->SetFileName(MediaPath(panoramas[i]));
        project.GetLinkMapPart().Add(std::move(node));
    }

    CDrawing& map = project.GetMapDrawing();
    PlaceHotspot<CMapImageHotspot>(map, 5, 5, CString()).SetImage(MediaPath("pano-sphere.jpg"));
    PlaceHotspot<CMapSoundHotspot>(map, 35, 5, MediaPath("spot.png")).SetSoundFile(MediaPath("bell.au"));
    PlaceHotspot<CMapTourHotspot>(map, 65, 5, CString()).SetTourPath(LoadResString(62553));
    PlaceHotspot<CMapUrlHotspot>(map, 95, 5, CString()).SetHref("mailto:harbour@example.org");
    auto compass = std::make_unique<CCompassHotspot>();
    compass->AssignNumber();
    // The picture is set and loaded before the bounds are checked, because the width and height
    // passed there are 0 and give no size of their own.
    compass->SetCompassImage(MediaPath("compass.gif"));
    compass->ReloadResources();
    compass->SetBoundsChecked(120, 40, 0, 0);
    compass->SetLinkedPanorama(MediaPath("pano-cylinder.jpg"));
    // Both this and the brightness are negative, so the sign has to survive the file as well.
    compass->SetInitialAngle(-90);
    compass->SetBrightness(-20);
    map.Add(std::move(compass));
    // Kept by the services, so saving this project with another services object would not carry
    // this picture.
    services->mapImage = MediaPath("map.jpg");

    CProjectSettings& settings = project.GetProjectSettings();
    settings.activeOutput = 2;
    settings.compressed = true;
    settings.compressRate = 80;
    settings.encrypt = true;
    settings.openFolder = true;
    settings.customApplet = true;
    // Just a path: the "out" folder isn't created here.
    settings.outputPagePath = CString(folder / "out/harbour.html");
    settings.ftpHost = "ftp.example.org";
    settings.ftpPort = "2121";
    settings.ftpUser = "ana";
    // Mixes a space with characters special to XML. It differs from the e-mail password, so a
    // mix-up of the two would show.
    settings.ftpPassword = "s3cret & <key>";
    settings.ftpFolder = "/www/tours";
    settings.useProxy = true;
    settings.proxyHost = "proxy";
    settings.proxyPort = "8080";
    settings.emailPassword = "mail-pass";
    settings.emailAddress = "ana@example.org";
    settings.borderColor = RGB(64, 128, 192);
    settings.titleDragColor = RGB(255, 0, 1);
    settings.closeButtonImage = MediaPath("close.bmp");
}
