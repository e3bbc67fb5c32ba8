/*
 * Copies a project file from the test data into the fixture's folder, opens it in a fresh project
 * and walks through the result: window, skin, scenes, tracks, link map, map and settings. Each
 * part is reached by a fixed index and cast to the type expected there, so the order of the
 * objects in the file is checked along with their paths. Pictures of the skin are expected in the
 * folder harbour, while scenes, sounds and links point into the media folder.
 */
#include "projectfiles/ProjectReader.h"

#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/MapElement.h"
#include "skin/ViewerElement.h"
#include "tests/projectfiles/ProjectFixture.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneTourHotspot.h"

#include <gtest/gtest.h>

#include <filesystem>

// A project file as the Windows program wrote it: CR LF line ends, paths
// relative with backslashes, passwords not in this program's protected form.
// Every path opens resolved against the file's folder.
TEST(WindowsProjectTest, BackslashPathsOpenResolvedAgainstTheFilesFolder)
{
    ProjectFixture f;
    // The file is put in place before the project is opened, because its relative paths count from
    // the folder it lies in. copy_file throws if the target already exists.
    std::filesystem::copy_file(std::string(QM_TEST_DATA_DIR) + "/project/windows/harbour.vtp", f.Tour("harbour.vtp"));
    ReopenedProject opened(f.folder);
    CFileNotices notices = OpenProject(CString(f.Tour("harbour.vtp")), opened.project, false, *opened.services);
    EXPECT_TRUE(notices.IsEmpty());

    // Ends in a slash so that a bare file name can be appended: copies + "back.jpg" is the picture
    // in the folder harbour.
    const CString copies = CString(f.Tour("harbour/"));
    CWindowElement& window = opened.services->window;
    EXPECT_EQ(window.GetViewBackImage(), copies + "back.jpg");
    EXPECT_EQ(window.GetHScrollBarImage(), copies + "bar.png");
    EXPECT_EQ(window.GetVScrollMDImage(), copies + "bar-md.png");
    EXPECT_EQ(window.GetWaitingImagePath(), copies + "wait.gif");
    EXPECT_EQ(window.GetTitle(), "Harbour tour – Zürich");

    // Two entries of the file hold no known kind and add nothing.
    CDrawing& skin = opened.project.GetSkinDrawing();
    // Ends the test on a wrong count, since the fixed indexes up to 9 below rely on it.
    ASSERT_EQ(skin.GetCount(), 14);
    EXPECT_EQ(dynamic_cast<CViewerElement&>(*skin.GetAt(0)).GetMaskImage(), copies + "mask.png");
    EXPECT_EQ(dynamic_cast<CMapElement&>(*skin.GetAt(1)).GetBorderColor(), RGB(44, 5, 6));
    auto& image = dynamic_cast<CImageSetElement&>(*skin.GetAt(2));
    EXPECT_EQ(image.GetImage(), copies + "picture.bmp");
    // The action names a scene's panorama, so it points into the media folder, unlike the image
    // set's own picture one line above.
    EXPECT_EQ(image.GetAction().imagePath, f.MediaPath("pano-flat.png"));
    EXPECT_EQ(dynamic_cast<CComboboxElement&>(*skin.GetAt(4)).GetButtonImage(), copies + "combo.gif");
    EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*skin.GetAt(5)).GetMDImage(), copies + "button-md.png");
    EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*skin.GetAt(6)).GetHelpFile(), copies + "help.gif");
    // The same split within a button set: its linked image is in the media folder, its button and
    // help pictures among the copies.
    EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*skin.GetAt(7)).GetLinkImage(), f.MediaPath("pano-cylinder.jpg"));
    EXPECT_EQ(dynamic_cast<CAgentInfoElement&>(*skin.GetAt(9)).GetAgentImage(), copies + "agent.jpg");

    const CSceneRecord& scene = *opened.project.GetSceneAt(0);
    EXPECT_EQ(scene.imagePath, f.MediaPath("pano-sphere.jpg"));
    EXPECT_EQ(scene.soundPath, f.MediaPath("sea.au"));
    // Reading XML turns line ends into bare line feeds, yet the description must hold CR LF
    // between its lines.
    EXPECT_EQ(scene.description, "First line\r\nSecond line");
    ASSERT_EQ(scene.hotspots.GetCount(), 4);
    auto& jump = dynamic_cast<CSceneImageHotspot&>(*scene.hotspots.GetAt(0));
    EXPECT_EQ(jump.GetImagePath(), f.MediaPath("spot.png"));
    EXPECT_EQ(jump.GetLinkedScene(), f.MediaPath("pano-flat.png"));
    // An entry with an image and a tour hotspot gives the tour hotspot.
    EXPECT_NE(dynamic_cast<CSceneTourHotspot*>(scene.hotspots.GetAt(2)), nullptr);

    CDrawing& tracks = opened.project.GetPathDrawing();
    ASSERT_EQ(tracks.GetCount(), 2);
    // The sound belongs to the second track; both tracks are visited again below for the default
    // flag.
    EXPECT_EQ(dynamic_cast<CPathTrack&>(*tracks.GetAt(1)).GetSound(), f.MediaPath("sea.au"));
    // DefaultPath names no path: no path is the default.
    for (int i = 0; i < tracks.GetCount(); ++i)
        EXPECT_FALSE(dynamic_cast<CPathTrack&>(*tracks.GetAt(i)).IsDefaultPath());
    EXPECT_EQ(dynamic_cast<CPathFrame&>(*opened.project.GetKeyframeDrawing().GetAt(1)).GetFileName(),
              f.MediaPath("pano-sphere.jpg"));
    EXPECT_EQ(dynamic_cast<CLinkMapNode&>(*opened.project.GetLinkMapPart().GetAt(2)).GetFileName(),
              f.MediaPath("pano-flat.png"));

    CDrawing& map = opened.project.GetMapDrawing();
    ASSERT_EQ(map.GetCount(), 5);
    EXPECT_EQ(dynamic_cast<CMapSoundHotspot&>(*map.GetAt(1)).GetSoundFile(), f.MediaPath("bell.au"));
    // The compass carries two independent paths, its own picture and the panorama it links to, and
    // both must be resolved.
    auto& compass = dynamic_cast<CCompassHotspot&>(*map.GetAt(4));
    EXPECT_EQ(compass.GetCompassImage(), f.MediaPath("compass.gif"));
    EXPECT_EQ(compass.GetLinkedPanorama(), f.MediaPath("pano-cylinder.jpg"));
    // The map's picture is handed to the services and is not read from the map drawing.
    EXPECT_EQ(opened.services->mapImage, f.MediaPath("map.jpg"));

    const CProjectSettings& settings = opened.project.GetProjectSettings();
    EXPECT_EQ(settings.closeButtonImage, f.MediaPath("close.bmp"));
    // The output page lies outside the media folder, under out, and its relative path is resolved
    // in the same way.
    EXPECT_EQ(settings.outputPagePath, CString(f.folder / "out/harbour.html"));
    EXPECT_EQ(settings.compressRate, 79);
    // Passwords that are not in the protected form come through as text, neither emptied nor
    // refused.
    EXPECT_EQ(settings.ftpPassword, "ftp-secret");
    EXPECT_EQ(settings.emailPassword, "AQOOMNIEnm5JWhCWrLuJyL/Aw+sNVFGN");
}
