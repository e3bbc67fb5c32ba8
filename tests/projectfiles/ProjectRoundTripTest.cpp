/*
 * Saves a filled project, opens the file into a second project and checks the bytes on disk and
 * the objects rebuilt from them. The tests start from FillEverything and SaveProject under tours/.
 * Those that check reading then build a ReopenedProject on the same scratch folder and pass its
 * own services to OpenProject, so that nothing can leak over from the first project in memory.
 * Window, map image and timeline results land in those services, while scenes, drawings and
 * settings land in the project, so the checks look in both places.
 */
#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"

#include "base/AtomicFileWriter.h"
#include "res/ResourceLibrary.h"
#include "services/FileUtilities.h"
#include "skin/ButtonSetElement.h"
#include "skin/ListboxElement.h"
#include "tests/projectfiles/ProjectFixture.h"
#include "tourobjects/Hotspot.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture object for each test, so a test can't rely on files or objects
// of another one and has to fill and save the project itself.
class ProjectRoundTripTest : public ::testing::Test {
protected:
    ProjectFixture f;
};

// The text of the first element named `name` after `from`.
std::string TextOf(const std::string& xml, const std::string& name, size_t from = 0)
{
    // Matches only a start tag without attributes. When `from` is npos, because the search for an
    // enclosing section failed, find gives npos as well and the result is "(missing)", which makes
    // the comparison fail with a readable text.
    size_t open = xml.find("<" + name + ">", from);
    if (open == std::string::npos)
        return "(missing)";
    // Skips the name and its two angle brackets: for "MaxFov" that is 6 + 2 = 8 characters.
    open += name.size() + 2;
    // The text is returned raw, with character references unresolved, so the tests can see how a
    // character was written and not just what it means.
    return xml.substr(open, xml.find("</" + name + ">", open) - open);
}

} // namespace

TEST_F(ProjectRoundTripTest, AProjectWrittenReadAndWrittenAgainGivesTheSameBytes)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    EXPECT_TRUE(SaveProject(CString(path), f.project, false, true, *f.services).IsEmpty());
    // The first result has to be read now, as the second save below goes to the same path and
    // replaces it.
    const std::string first = ReadWholeFile(path);

    ReopenedProject reopened(f.folder);
    EXPECT_TRUE(OpenProject(CString(path), reopened.project, false, *reopened.services).IsEmpty());
    // The path must stay the same for the bytes to match: stored paths are relative to the project
    // file and the folder of the skin images carries its name.
    EXPECT_TRUE(SaveProject(CString(path), reopened.project, false, true, *reopened.services).IsEmpty());
    // Equal bytes include the protected passwords, so protecting the same password with the same
    // key has to give the same text.
    EXPECT_EQ(ReadWholeFile(path), first);

    // What was read is what was written, with paths absolute again.
    ASSERT_EQ(reopened.project.GetSceneCount(), 3);
    const CSceneRecord& scene = *reopened.project.GetSceneAt(0);
    EXPECT_EQ(scene.imagePath, f.MediaPath("pano-sphere.jpg"));
    EXPECT_EQ(scene.description, "First line\r\nSecond line");
    EXPECT_EQ(scene.initialPan, 12.5f);
    EXPECT_EQ(scene.hotspots.GetCount(), 4);
    auto* url = dynamic_cast<CSceneUrlHotspot*>(scene.hotspots.GetAt(3));
    // Stops here if the fourth hotspot has another type, since the next lines go through the
    // pointer.
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->GetTarget(), 7);
    EXPECT_FALSE(url->IsVisible());
    EXPECT_EQ(reopened.project.GetSkinDrawing().GetCount(), f.project.GetSkinDrawing().GetCount());
    // The skin window is part of the services and not of the project, so its title and size are
    // looked up there. The title has characters outside ASCII to exercise the UTF-8 encoding.
    EXPECT_EQ(reopened.services->window.GetTitle(), "Harbour tour – Zürich");
    EXPECT_EQ(reopened.services->window.GetWidth(), 640);
    EXPECT_EQ(reopened.services->mapImage, f.MediaPath("map.jpg"));
    // The password contains "&", "<" and ">", which are markup in XML, so it also shows that the
    // text comes back unchanged after protection and storage.
    EXPECT_EQ(reopened.project.GetProjectSettings().ftpPassword, "s3cret & <key>");
    EXPECT_EQ(reopened.project.GetProjectSettings().emailPassword, "mail-pass");
    EXPECT_EQ(reopened.project.GetProjectSettings().outputPagePath, CString(f.folder / "out/harbour.html"));
}

TEST_F(ProjectRoundTripTest, TheFileStoresRelativePathsCopiedSkinImagesAndProtectedPasswords)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    SaveProject(CString(path), f.project, false, true, *f.services);
    const std::string xml = ReadWholeFile(path);

    // rfind with position 0 can match only at the start, so this is a test for a prefix that
    // doesn't search the rest of the file.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VirtualTour", 0), 0u);
    EXPECT_EQ(TextOf(xml, "Software"), "Quillmarch");
    // The skin's pictures are referred to in a folder beside the project file that has its name
    // without the extension: harbour.vtp gives ./harbour/.
    EXPECT_EQ(TextOf(xml, "BackImage"), "./harbour/back.jpg");
    EXPECT_EQ(TextOf(xml, "MaskImage"), "./harbour/mask.png");
    EXPECT_TRUE(FilesAreEqual(CString(f.Tour("harbour/back.jpg")), f.MediaPath("back.jpg")));
    EXPECT_TRUE(FilesAreEqual(CString(f.Tour("harbour/help.gif")), f.MediaPath("help.gif")));
    // A project keeps its links.
    EXPECT_EQ(TextOf(xml, "TourPath", xml.find("<ButtonSet>")), "Harbour walk");
    // Pictures outside the skin are referenced where they are: from tours/ the way to
    // media/pano-flat.png is one folder up and then down into media/.
    EXPECT_EQ(TextOf(xml, "ActionImagePath"), "../media/pano-flat.png");
    EXPECT_EQ(TextOf(xml, "FilePath", xml.find("<SceneSet>")), "../media/pano-sphere.jpg");
    // The expected form is that of printf's %G, with six significant digits and an upper case
    // exponent, so digits beyond the sixth are not kept in the file.
    EXPECT_EQ(TextOf(xml, "InitialFov"), "1.23457E+06");
    EXPECT_EQ(TextOf(xml, "MaxFov"), "0.25");
    // An XML parser turns a literal CR LF into a single LF, so the CR has to be written as a
    // character reference for the line break to come back as it was.
    EXPECT_EQ(TextOf(xml, "SceneDescription", xml.find("<SceneSet>")), "First line&#13;\nSecond line");
    EXPECT_EQ(TextOf(xml, "CompressRate"), "80");
    EXPECT_EQ(TextOf(xml, "OutputPath"), "../out/harbour.html");
    EXPECT_EQ(TextOf(xml, "Password").rfind("enc1:", 0), 0u);
    // The prefix check above sees only the first Password element. This one searches the whole
    // file, so the plain text may not turn up in another place either.
    EXPECT_EQ(xml.find("s3cret"), std::string::npos);
    EXPECT_EQ(TextOf(xml, "DefaultPath"), "Harbour walk");
    EXPECT_EQ(TextOf(xml, "FilePath", xml.find("<MapHotspot>")), "../media/map.jpg");

    // Saved under another name, the images go to a folder of that name.
    SaveProject(CString(f.Tour("copy.vtp")), f.project, false, true, *f.services);
    EXPECT_EQ(TextOf(ReadWholeFile(f.Tour("copy.vtp")), "BackImage"), "./copy/back.jpg");
    EXPECT_TRUE(FilesAreEqual(CString(f.Tour("copy/back.jpg")), f.MediaPath("back.jpg")));
}

TEST_F(ProjectRoundTripTest, KeyframesAreWrittenByTimeWithTiesInDrawingOrderAndNeverTheTimeCursor)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    // The last flag is false here, unlike in the other tests, which is what leaves the output path
    // empty at the end.
    SaveProject(CString(path), f.project, false, false, *f.services);
    CProjectDoc document;
    CProjectRootType root(document.Load(path));
    CTourPathSetType paths = root.GetTourPathSet();
    ASSERT_EQ(paths.GetPathCount(), 2);
    // The automatic path comes first and is named by a string resource, so its name is compared
    // with the resource and not with a literal.
    EXPECT_EQ(CString(paths.GetPathAt(0).GetPathName()), LoadResString(62553));
    CPathType walk = paths.GetPathAt(1);
    ASSERT_EQ(walk.GetFrameSetCount(), 3);
    // Two frames share time 10, so the time alone doesn't order them: the cylinder has to stay
    // ahead of the flat picture as in the drawing. A sort that isn't stable could swap them.
    const std::pair<int, const char*> expected[] = {
        {3, "../media/pano-sphere.jpg"}, {10, "../media/pano-cylinder.jpg"}, {10, "../media/pano-flat.png"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(walk.GetFrameSetAt(i).GetTime().Value(), expected[i].first);
        EXPECT_EQ(walk.GetFrameSetAt(i).GetFileName().ToString(), expected[i].second);
    }
    EXPECT_EQ(walk.GetFrameSetAt(0).GetPan().ToString(), "35");
    EXPECT_EQ(paths.GetPathAt(0).GetFrameSetCount(), 2);
    // Without the output path flag the page path is left out.
    EXPECT_EQ(root.GetPublishOption().GetLocal().GetOutputPath().ToString(), "");
}

TEST_F(ProjectRoundTripTest, ReadingRebuildsTheTimelineAndTellsThePagesInOrder)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    SaveProject(CString(path), f.project, false, true, *f.services);
    ReopenedProject reopened(f.folder);
    OpenProject(CString(path), reopened.project, false, *reopened.services);

    CProjectTestServices& pages = *reopened.services;
    // The whole sequence is compared, so an extra, missing or moved page operation fails.
    // EnsureTimelineWidth is not in the list because the services keep only its largest value.
    EXPECT_EQ(pages.calls,
              (std::vector<std::string>{"ClearSkinSelection", "SetSkinElementFlags", "ReleaseProjectObjects",
                                        "ResetTimeline", "SetSpecialPath", "EnsureTimelineRows",
                                        "ActivatePathSelectTool", "LoadMapImage", "RefreshSceneList"}));
    CDrawing& keyframes = reopened.project.GetKeyframeDrawing();
    // One time cursor, two frames of the automatic path and three of the path of its own: 1 + 2 +
    // 3 = 6.
    ASSERT_EQ(keyframes.GetCount(), 6);
    // ResetTimeline adds the cursor, and it is first because the timeline is reset before the
    // frames that were read are added.
    EXPECT_EQ(keyframes.GetFirst(), pages.timeCursor);
    CDrawing& tracks = reopened.project.GetPathDrawing();
    ASSERT_EQ(tracks.GetCount(), 2);
    EXPECT_EQ(pages.specialPath, tracks.GetAt(0));
    EXPECT_EQ(pages.rows, 2);
    EXPECT_EQ(pages.widestKeyframe, 210);
    auto* walk = dynamic_cast<CPathTrack*>(tracks.GetAt(1));
    ASSERT_NE(walk, nullptr);
    // The right edge 999 is the timeline width reported by the test services, and 20 to 40 is the
    // second row, below the automatic path.
    EXPECT_EQ(walk->GetBounds(), CRect(0, 20, 999, 40));
    EXPECT_TRUE(walk->IsLocked());
    EXPECT_TRUE(walk->IsDefaultPath());
    EXPECT_FALSE(dynamic_cast<CPathTrack*>(tracks.GetAt(0))->IsDefaultPath());
    EXPECT_EQ(walk->GetSound(), f.MediaPath("sea.au"));
    // Index 3 follows the cursor and the two automatic frames, so it is the first frame of the
    // second path. Its time 3 puts it at x 20 to 30, in the row of its track.
    auto* frame = dynamic_cast<CPathFrame*>(keyframes.GetAt(3));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetBounds(), CRect(20, 20, 30, 40));
    EXPECT_EQ(pages.flags, (CSkinElementFlags{true, true, true, true, true, true, true, true}));
}

TEST_F(ProjectRoundTripTest, OpeningNumbersTheObjectsReadFromOneAgain)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    SaveProject(CString(path), f.project, false, true, *f.services);
    ReopenedProject reopened(f.folder);
    OpenProject(CString(path), reopened.project, false, *reopened.services);
    // The second opening is the point of the test: if numbering went on from the first one, the
    // button and the hotspot below would have numbers higher than 1.
    OpenProject(CString(path), reopened.project, false, *reopened.services);
    auto* play = dynamic_cast<CButtonSetElement*>(reopened.project.GetSkinDrawing().GetAt(5));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetNumber(), 1);
    EXPECT_EQ(reopened.project.GetSceneAt(0)->hotspots.GetAt(0)->GetName(), LoadResString(62561) + "1");
}

TEST_F(ProjectRoundTripTest, TheObjectsReadBelongToTheProjectOpened)
{
    f.FillEverything();
    const std::string path = f.Tour("harbour.vtp");
    SaveProject(CString(path), f.project, false, true, *f.services);
    ReopenedProject reopened(f.folder);
    OpenProject(CString(path), reopened.project, false, *reopened.services);

    const CTourProject* owner = &reopened.project;
    int hotspots = 0;
    // Objects of other kinds are skipped by the cast. The count is kept so that the test can't
    // pass merely because no hotspot was found.
    auto expectOwned = [&](const CDrawing& drawing) {
        for (int i = 0; i < drawing.GetCount(); ++i) {
            // The owner is compared by address, so a hotspot still bound to the project that was
            // saved fails even though both projects have equal content.
            if (const auto* hotspot = dynamic_cast<const CHotspot*>(drawing.GetAt(i))) {
                EXPECT_EQ(hotspot->GetProject(), owner) << hotspot->GetName().str();
                ++hotspots;
            }
        }
    };
    for (int s = 0; s < reopened.project.GetSceneCount(); ++s)
        expectOwned(reopened.project.GetSceneAt(s)->hotspots);
    expectOwned(reopened.project.GetMapDrawing());
    EXPECT_GT(hotspots, 8);

    int frames = 0;
    const CDrawing& keyframes = reopened.project.GetKeyframeDrawing();
    for (int i = 0; i < keyframes.GetCount(); ++i) {
        if (const auto* frame = dynamic_cast<const CPathFrame*>(keyframes.GetAt(i))) {
            EXPECT_EQ(frame->GetProject(), owner);
            ++frames;
        }
    }
    // Guards the loop above in the same way: without a frame there would have been nothing to
    // compare.
    EXPECT_GT(frames, 0);

    // The skin's elements belong to the skin window they were read into.
    int bound = 0;
    const CDrawing& skin = reopened.project.GetSkinDrawing();
    for (int i = 0; i < skin.GetCount(); ++i) {
        if (const auto* button = dynamic_cast<const CButtonSetElement*>(skin.GetAt(i))) {
            EXPECT_EQ(button->GetSkinWindow(), &reopened.services->window);
            ++bound;
        }
        if (const auto* list = dynamic_cast<const CListboxElement*>(skin.GetAt(i))) {
            EXPECT_EQ(list->GetSkinWindow(), &reopened.services->window);
            ++bound;
        }
    }
    // Buttons and list boxes are counted together, so at least two elements of these kinds must
    // have been checked.
    EXPECT_GT(bound, 1);
}

// Hotspots of a scene and of the map that show the same picture file share
// one decoded picture once the project is open.
TEST_F(ProjectRoundTripTest, HotspotsShowingOnePictureShareItsPixels)
{
    f.FillEverything();
    const std::string path = f.Tour("shared.vtp");
    ASSERT_TRUE(SaveProject(CString(path), f.project, false, true, *f.services).IsEmpty());
    ReopenedProject reopened(f.folder);
    ASSERT_TRUE(OpenProject(CString(path), reopened.project, false, *reopened.services).IsEmpty());

    const auto* inScene = dynamic_cast<const CHotspot*>(reopened.project.GetSceneAt(0)->hotspots.GetAt(0));
    const auto* onMap = dynamic_cast<const CHotspot*>(reopened.project.GetMapDrawing().GetAt(1));
    ASSERT_NE(inScene, nullptr);
    ASSERT_NE(onMap, nullptr);
    // Both paths are confirmed first, since sharing is expected only for the same file. If the
    // fixture's order of hotspots changes, the test stops here and not with a misleading failure
    // on the pixels.
    ASSERT_EQ(inScene->GetImagePath(), f.MediaPath("spot.png"));
    ASSERT_EQ(onMap->GetImagePath(), f.MediaPath("spot.png"));
    // Makes sure that the sharing check that follows is about a decoded picture and not about two
    // empty ones.
    EXPECT_TRUE(inScene->GetPicture().IsLoaded());
    EXPECT_TRUE(inScene->GetPicture().SharesPixelsWith(onMap->GetPicture()));
}
