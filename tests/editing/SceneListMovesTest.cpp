/*
 * Checks how scenes are moved up, moved down and deleted by row number, and which rows are
 * selected afterwards. Each test fills a project with numbered scenes, calls the function with the
 * selected rows, then compares the returned rows with the project's new order. For deletions it
 * also reads the calls recorded by the page services and the boxes shown, whose answers must be
 * queued before the call that asks.
 */
#include "editing/SceneListMoves.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/ScenePageServicesDouble.h"
#include "tests/support/SkinTestSupport.h"
#include "tourobjects/PathFrame.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<int>;

// A project of scenes /0.jpg, /1.jpg, ... with boxes answered from a script.
class SceneListMoves : public ::testing::Test {
protected:
    // The tests compare a box caption with its English text, so the language is fixed first.
    SceneListMoves() { UseEnglishLibrary(); }

    // Numbers start at 0, so in a project that was empty before, a scene's number equals its
    // starting row.
    void AddScenes(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto scene = std::make_unique<CSceneRecord>();
            scene->imagePath = CString("/" + std::to_string(i) + ".jpg");
            project.AddScene(std::move(scene));
        }
    }
    // The scenes' numbers in array order: "0 2 1".
    std::string Order() const
    {
        std::string order;
        for (int i = 0; i < project.GetSceneCount(); ++i) {
            const CString& path = project.GetSceneAt(i)->imagePath;
            // Cuts the leading slash and the four characters of ".jpg": "/12.jpg" has length 7, so
            // two characters from index 1 give "12".
            order += (order.empty() ? "" : " ") + path.Mid(1, path.GetLength() - 5).str();
        }
        return order;
    }
    // A keyframe of an author's path (row 1) showing the scene.
    void UseInTourPath(const char* path)
    {
        auto frame = std::make_unique<CPathFrame>(0, 20, 10, 20);
        frame->SetFileName(path);
        project.GetKeyframeDrawing().Add(std::move(frame));
    }

    // Declared before the page services, which are constructed with this project's keyframe
    // drawing; members are initialized in order of declaration.
    CTourProject project;
    CScenePageServicesDouble pages{project.GetKeyframeDrawing()};
    CScriptedMessageBoxPresenter boxes;
    CScopedMessageBoxPresenter boxScope{boxes};
};

} // namespace

TEST_F(SceneListMoves, UpAndDownMoveTheSelectedScenesUnlessOneIsAtTheEdge)
{
    const struct {
        bool up;
        Rows selected;
        // No value means that the move was refused, which differs from an empty list of rows. With
        // nothing selected, up returns the empty list and down returns no value.
        std::optional<Rows> after;
        const char* order;
    } cases[] = {
        {true, {1, 3}, Rows{0, 2}, "1 0 3 2 4"},
        {true, {1, 2}, Rows{0, 1}, "1 2 0 3 4"},
        {true, {0, 3}, std::nullopt, "0 1 2 3 4"}, // row 0: nothing moves
        {true, {}, Rows{}, "0 1 2 3 4"},           // nothing selected: details only
        {false, {1, 3}, Rows{2, 4}, "0 2 1 4 3"},
        {false, {2, 3}, Rows{3, 4}, "0 1 4 2 3"},
        {false, {1, 4}, std::nullopt, "0 1 2 3 4"}, // the last row: nothing moves
        {false, {}, std::nullopt, "0 1 2 3 4"},
    };
    for (const auto& c : cases) {
        // All cases share one project, so each starts again from five scenes in the order 0 to 4.
        project.RemoveAllScenes();
        AddScenes(5);
        const auto after = c.up ? MoveScenesUp(project, c.selected) : MoveScenesDown(project, c.selected);
        EXPECT_EQ(after, c.after) << (c.up ? "up " : "down ") << ::testing::PrintToString(c.selected);
        EXPECT_EQ(Order(), c.order) << (c.up ? "up " : "down ") << ::testing::PrintToString(c.selected);
    }
}

TEST_F(SceneListMoves, DeletingSelectsOnlyTheRowAfterTheDeletedBlock)
{
    const struct {
        int count;
        Rows selected;
        // The row after the last deleted one, shifted up by the number deleted: for {1, 3} that is
        // 4 - 2 = 2, now scene 4. For {4, 5} it would be 6 - 2 = 4, past the four scenes left, so
        // nothing is selected.
        Rows after;
        const char* order;
    } cases[] = {
        {6, {1, 3}, Rows{2}, "0 2 4 5"}, // not rows 1 and 3 again, which nobody chose
        {6, {2}, Rows{2}, "0 1 3 4 5"},
        {6, {4, 5}, Rows{}, "0 1 2 3"}, // the block reached the end
        {1, {0}, Rows{}, ""},           // the last scene
        {3, {0, 1, 2}, Rows{}, ""},
    };
    for (const auto& c : cases) {
        project.RemoveAllScenes();
        AddScenes(c.count);
        // Cleared so that the last call checked below belongs to this case.
        pages.calls.clear();
        EXPECT_EQ(DeleteScenes(project, c.selected, pages), c.after) << ::testing::PrintToString(c.selected);
        EXPECT_EQ(Order(), c.order) << ::testing::PrintToString(c.selected);
        EXPECT_EQ(pages.calls.back(), "stale");
    }
    EXPECT_TRUE(boxes.Boxes().empty()); // no tour path used them
    // An empty selection returns no value, whereas deleting every scene returns an empty list.
    EXPECT_EQ(DeleteScenes(project, {}, pages), std::nullopt);
}

TEST_F(SceneListMoves, EachDeletedSceneIsReleasedAndLosesItsKeyframesBeforeItGoes)
{
    AddScenes(4);
    UseInTourPath("/2.jpg");
    UseInTourPath("/3.jpg");
    boxes.QueueAnswer(IDYES);
    EXPECT_EQ(DeleteScenes(project, {1, 2}, pages), Rows{1});
    // The scenes go in row order, each released before its keyframes are removed. This happens for
    // /1.jpg too, although no keyframe shows it, and the stale notice comes once, at the end.
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"release /1.jpg", "frames /1.jpg", "release /2.jpg",
                                                     "frames /2.jpg", "stale"}));
    EXPECT_EQ(Order(), "0 3");
    // Only the keyframe of /3.jpg is left.
    ASSERT_EQ(project.GetKeyframeDrawing().GetCount(), 1);
    EXPECT_TRUE(IsSceneUsed(project.GetKeyframeDrawing(), "/3.jpg"));
}

TEST_F(SceneListMoves, ScenesThatATourPathUsesAreDeletedOnlyAfterAYes)
{
    AddScenes(4);
    UseInTourPath("/1.jpg");
    UseInTourPath("/2.jpg");
    boxes.QueueAnswer(IDNO);
    EXPECT_EQ(DeleteScenes(project, {0, 1, 2}, pages), std::nullopt);
    EXPECT_EQ(Order(), "0 1 2 3");
    // The question comes before any work on the scenes: after a No nothing was released and no
    // list was marked stale.
    EXPECT_TRUE(pages.calls.empty());
    // Asked once, however many of the scenes are used.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const CMessageBoxRecord box = boxes.Boxes()[0];
    EXPECT_EQ(box.caption, "Delete Scenes");
    // The second button of a Yes/No box is No, so pressing Enter at once deletes nothing.
    EXPECT_EQ(box.type, mb::ICONQUESTION | mb::YESNO | mb::DEFBUTTON2);

    boxes.QueueAnswer(IDYES);
    EXPECT_EQ(DeleteScenes(project, {0, 1, 2}, pages), Rows{0});
    EXPECT_EQ(Order(), "3");
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    // Both keyframes showed deleted scenes, so the drawing ends up empty.
    EXPECT_EQ(project.GetKeyframeDrawing().GetCount(), 0);
}
