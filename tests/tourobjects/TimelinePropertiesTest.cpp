/*
 * Exercises the property rows of keyframes and tracks as a user would: an object fills the panel
 * double, the test types text into the rows, and ApplyProperties carries that text back to the
 * object. The fixture supplies a project with two scenes, three paths and a time cursor, and hands
 * its drawings and panel to an editor double registered as a service. A test reads from the panel
 * what the latest FillProperties left there, so each object has to be filled before its rows are
 * read or edited.
 */
#include "TourTestSupport.h"

#include "props/PropValue.h"
#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/TimeCursor.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

// Three paths (the automatic one first), a flat and a spherical scene.
class TimelinePropertiesTest : public ::testing::Test {
protected:
    TimelinePropertiesTest() : m_services(&editor, nullptr)
    {
        UseEnglishLibrary();
        // PathTimeToX works from these settings, so they are fixed before a test adds a frame.
        // With a step of 10, time 5 lands at x (5 - 1) * 10 = 40.
        SetPathGridStep(10);
        SetPathRowHeight(20);
        const std::pair<const char*, EProjectionKind> scenes[] = {{"/tour/hall.jpg", EProjectionKind::Sphere},
                                                                  {"/tour/plan.png", EProjectionKind::Flat}};
        for (auto [path, kind] : scenes) {
            auto scene = std::make_unique<CSceneRecord>();
            scene->imagePath = path;
            // Skips the six characters of "/tour/" and takes four, so "/tour/hall.jpg" is named
            // "hall". A picture added here needs a four-letter name for this to work.
            scene->sceneName = CString(path).Mid(6, 4);
            scene->imageType = kind;
            project.AddScene(std::move(scene));
        }
        for (const char* name : {"Slide Show", "Tour Path 1", "Garden walk"}) {
            auto track = std::make_unique<CPathTrack>();
            // The count is read before the Add, so it is the row of the new track: y 0, 20 and 40,
            // the same rows AddFrame reaches with row * 20.
            track->SetBounds(0, project.GetPathDrawing().GetCount() * 20, 200, 20);
            track->SetPathName(name);
            project.GetPathDrawing().Add(std::move(track));
        }
        // The cursor shares the keyframe drawing with the frames, so whatever walks that drawing
        // also meets an object that is no keyframe. The drawing owns it and the member only
        // borrows it.
        cursor =
            static_cast<CTimeCursor*>(project.GetKeyframeDrawing().Add(std::make_unique<CTimeCursor>(0, 0, 10, 1200)));
        editor.frames = &project.GetKeyframeDrawing();
        editor.paths = &project.GetPathDrawing();
        editor.timeCursor = cursor;
        editor.panel = &panel;
    }

    // Adds a keyframe with a known view (pan 30, tilt -5, field of view 70). The keyframe drawing
    // owns it, so the returned pointer is good only while the frame stays there.
    CPathFrame* AddFrame(int time, int row, const char* scene)
    {
        auto frame = std::make_unique<CPathFrame>(PathTimeToX(time), row * 20, 10, 20);
        frame->SetFileName(scene);
        frame->SetProject(&project);
        frame->SetPan(30);
        frame->SetTilt(-5);
        frame->SetFov(70);
        return static_cast<CPathFrame*>(project.GetKeyframeDrawing().Add(std::move(frame)));
    }
    CPathTrack& Track(int row) { return *static_cast<CPathTrack*>(project.GetPathDrawing().GetAt(row)); }

    CTourProject project;
    CTourPathEditorDouble editor;
    CPanelDouble panel;
    CTimeCursor* cursor = nullptr;

private:
    // Stands last so that it is destroyed first: the editor is unregistered before the panel, the
    // editor and the project go away.
    CRegisteredServices m_services;
};

} // namespace

TEST_F(TimelinePropertiesTest, AKeyframeShowsItsPathNameAndSceneAndEditsItsView)
{
    // Needed only for the numbering: being earlier in the same row, it makes the frame at time 5
    // "Keyframe 2".
    AddFrame(2, 1, "/tour/hall.jpg");
    CPathFrame* frame = AddFrame(5, 1, "/tour/hall.jpg");
    frame->FillProperties();
    EXPECT_EQ(panel.Captions(), "Path,Keyframe,Scene,Time,Pan,Tilt,Field of View,Direction");
    EXPECT_EQ(panel.Row("Path").GetTextValue(), "Tour Path 1");
    EXPECT_EQ(panel.Row("Keyframe").GetTextValue(), "Keyframe 2");
    EXPECT_EQ(panel.Row("Scene").GetTextValue(), "hall");
    EXPECT_EQ(panel.Row("Time").GetTextValue(), "5");
    EXPECT_EQ(panel.Row("Pan").GetTextValue(), "30");
    EXPECT_EQ(panel.Row("Direction").GetTextValue(), "Clockwise");
    for (const char* shown : {"Path", "Keyframe", "Scene"}) {
        EXPECT_TRUE(panel.Row(shown).IsReadOnly()) << shown;
    }
    for (const char* edited : {"Time", "Pan", "Tilt", "Field of View", "Direction"}) {
        EXPECT_FALSE(panel.Row(edited).IsReadOnly()) << edited;
    }

    // Typing changes the rows alone; the frame takes the values when ApplyProperties runs. Tilt is
    // left untouched to show that an unedited row writes back the same -5.
    panel.Row("Pan").GetValue()->SetText("-120");
    panel.Row("Field of View").GetValue()->SetText("45");
    panel.Row("Direction").GetValue()->SetText("Counterclockwise");
    panel.Row("Time").GetValue()->SetText("9");
    frame->ApplyProperties();
    EXPECT_EQ(frame->GetPan(), -120.0f);
    EXPECT_EQ(frame->GetTilt(), -5.0f);
    EXPECT_EQ(frame->GetFov(), 45.0f);
    EXPECT_FALSE(frame->GetDirection());
    EXPECT_EQ(frame->GetX(), 80);
    // Time 9 is x (9 - 1) * 10 = 80, and the editor is asked exactly once to make the timeline
    // wide enough for it.
    EXPECT_EQ(editor.widenedFor, (std::vector<int>{80}));
}

TEST_F(TimelinePropertiesTest, ATypedTimeThatIsTakenLeavesTheKeyframeWhereItWas)
{
    AddFrame(3, 1, "/tour/hall.jpg");
    AddFrame(4, 2, "/tour/hall.jpg"); // another row does not count
    cursor->SetX(30);                 // nor does the time cursor
    CPathFrame* frame = AddFrame(6, 1, "/tour/hall.jpg");
    // Time 3 is held by a frame in the same row, while 0 and -2 lie before the first time, which
    // is 1. Each leaves the frame at time 6, x 50.
    for (const char* time : {"3", "0", "-2"}) {
        frame->FillProperties();
        panel.Row("Time").GetValue()->SetText(time);
        frame->ApplyProperties();
        EXPECT_EQ(frame->GetX(), 50) << time;
    }
    frame->FillProperties();
    // Time 4 is x 30, where both the row 2 frame and the cursor stand, so a check that compared x
    // alone would wrongly refuse it.
    panel.Row("Time").GetValue()->SetText("4");
    frame->ApplyProperties();
    EXPECT_EQ(frame->GetX(), 30);
}

TEST_F(TimelinePropertiesTest, KeyframesOfTheAutomaticPathAndOfFlatScenesAreLimited)
{
    // Row 0 belongs to the automatic path, and that row alone makes the five otherwise editable
    // rows read-only.
    CPathFrame* automatic = AddFrame(1, 0, "/tour/hall.jpg");
    automatic->FillProperties();
    for (const char* row : {"Time", "Pan", "Tilt", "Field of View", "Direction"}) {
        EXPECT_TRUE(panel.Row(row).IsReadOnly()) << row;
    }
    EXPECT_EQ(panel.Row("Path").GetTextValue(), "Slide Show");

    CPathFrame* flat = AddFrame(2, 1, "/tour/plan.png");
    flat->FillProperties();
    // The scene kind picks the captions: for a flat picture the three view rows are named as
    // position and zoom, and Direction is shown but locked.
    EXPECT_EQ(panel.Captions(), "Path,Keyframe,Scene,Time,Horizontal Position,Vertical Position,Zoom,Direction");
    EXPECT_FALSE(panel.Row("Horizontal Position").IsReadOnly());
    EXPECT_TRUE(panel.Row("Direction").IsReadOnly());
}

TEST_F(TimelinePropertiesTest, ATrackShowsItsLengthAndRefusesNamesThatAreTaken)
{
    AddFrame(3, 1, "/tour/hall.jpg");
    AddFrame(12, 1, "/tour/hall.jpg");
    CPathTrack& track = Track(1);
    track.SetSound("/tour/wind.mp3");
    track.FillProperties();
    EXPECT_EQ(panel.Captions(), "Name,Length,Sound,Auto Play,Loop");
    // Length is the time of the last keyframe, 12, not the number of frames (2) or the span
    // between them (9).
    EXPECT_EQ(panel.Row("Length").GetTextValue(), "12");
    EXPECT_TRUE(panel.Row("Length").IsReadOnly());
    EXPECT_FALSE(panel.Row("Name").IsReadOnly());
    EXPECT_EQ(panel.Row("Sound").GetTextValue(), "/tour/wind.mp3");
    EXPECT_EQ(panel.Row("Auto Play").GetTextValue(), "Yes");

    for (const char* refused : {"Garden walk", "Slide Show"}) {
        panel.Row("Name").GetValue()->SetText(refused);
        track.ApplyProperties();
        EXPECT_EQ(track.GetPathName(), "Tour Path 1") << refused;
        // A refused name is also replaced in the panel, so the row shows the name the track really
        // has.
        EXPECT_EQ(panel.Row("Name").GetTextValue(), "Tour Path 1") << refused;
    }
    EXPECT_EQ(editor.renamed, 0);
    // An empty name is refused by itself; the Loop and Sound edits of the same ApplyProperties
    // call still take effect.
    panel.Row("Name").GetValue()->SetText("");
    panel.Row("Loop").GetValue()->SetText("No");
    panel.Row("Sound").GetValue()->SetText("(None)");
    track.ApplyProperties();
    EXPECT_EQ(track.GetPathName(), "Tour Path 1");
    EXPECT_FALSE(track.IsLoop());
    EXPECT_TRUE(track.IsAutoPlay());
    EXPECT_EQ(track.GetSound(), "");

    panel.Row("Name").GetValue()->SetText("Harbour");
    track.ApplyProperties();
    EXPECT_EQ(track.GetPathName(), "Harbour");
    // The count runs over the whole test, so 1 also shows that neither the taken names nor the
    // empty one was reported as a rename.
    EXPECT_EQ(editor.renamed, 1);

    Track(2).FillProperties();
    // A track without keyframes has length 0, although the first time on the grid is 1.
    EXPECT_EQ(panel.Row("Length").GetTextValue(), "0");
    Track(0).FillProperties();
    EXPECT_TRUE(panel.Row("Name").IsReadOnly());
}
