#include "editing/SceneListItems.h"

#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A project whose scenes are given as (kind, image path).
class SceneListItems : public ::testing::Test {
protected:
    CSceneRecord* Add(int kind, const char* path)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imageType = FromFileValue<EProjectionKind>(kind);
        scene->imagePath = path;
        scene->sceneName = "Hall"; // every scene has the same name
        return project.AddScene(std::move(scene));
    }
    void Remove(const char* path) { project.RemoveSceneAt(project.FindScene(path)); }
    std::vector<CString> Keys() const { return items.GetKeys(); }

    CTourProject project;
    CSceneListItems items;
};

} // namespace

TEST_F(SceneListItems, SortByKindKeepsTheOrderOfEqualKinds)
{
    Add(2, "/p/first-flat.jpg");
    Add(0, "/p/sphere.jpg");
    Add(2, "/p/second-flat.jpg");
    Add(1, "/p/cylinder.jpg");
    items.Follow(project);

    items.Sort(CSceneListItems::ESort::Kind, project);
    EXPECT_EQ(Keys(),
              (std::vector<CString>{"/p/sphere.jpg", "/p/cylinder.jpg", "/p/first-flat.jpg", "/p/second-flat.jpg"}));

    // Equal keys keep the order they have now, not the project's.
    items.Sort(CSceneListItems::ESort::Path, project);
    project.GetSceneAt(0)->imageType = EProjectionKind::Cylinder; // first-flat becomes a cylinder
    items.Sort(CSceneListItems::ESort::Kind, project);
    EXPECT_EQ(Keys(),
              (std::vector<CString>{"/p/sphere.jpg", "/p/cylinder.jpg", "/p/first-flat.jpg", "/p/second-flat.jpg"}));
}

TEST_F(SceneListItems, SortByPathGoesByCharacterCode)
{
    Add(0, "/p/b.jpg");
    Add(0, "/p/a.jpg");
    Add(0, "/p/B.jpg");
    Add(0, "/p/A.jpg");
    items.Follow(project);
    items.Sort(CSceneListItems::ESort::Path, project);
    EXPECT_EQ(Keys(), (std::vector<CString>{"/p/A.jpg", "/p/B.jpg", "/p/a.jpg", "/p/b.jpg"}));
}

TEST_F(SceneListItems, FollowKeepsTheRowOrderAndAppendsNewScenes)
{
    Add(0, "/p/c.jpg");
    Add(0, "/p/a.jpg");
    Add(0, "/p/b.jpg");
    items.Follow(project);
    items.Sort(CSceneListItems::ESort::Path, project);
    ASSERT_EQ(Keys(), (std::vector<CString>{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}));

    // The scene list page adds two scenes and deletes one while the pane is
    // hidden; the records are gone before the pane follows.
    Add(2, "/p/e.jpg");
    Add(1, "/p/d.jpg");
    Remove("/p/b.jpg");
    items.SetStale(true);
    items.Follow(project);
    EXPECT_EQ(Keys(), (std::vector<CString>{"/p/a.jpg", "/p/c.jpg", "/p/e.jpg", "/p/d.jpg"}));
    EXPECT_TRUE(items.IsStale()); // the pane clears it once it has told its owner

    // A second follow changes nothing; an emptied list takes the array's order.
    items.Follow(project);
    EXPECT_EQ(items.GetCount(), 4);
    items.Clear();
    items.Follow(project);
    EXPECT_EQ(Keys(), (std::vector<CString>{"/p/c.jpg", "/p/a.jpg", "/p/e.jpg", "/p/d.jpg"}));
}

TEST_F(SceneListItems, RowsAreFoundByImagePathNotByName)
{
    Add(0, "/p/one.jpg");
    Add(0, "/p/two.jpg");
    items.Follow(project);
    EXPECT_EQ(items.Find("/p/two.jpg"), 1);
    EXPECT_EQ(items.Find("Hall"), -1);
    EXPECT_EQ(items.Find("/P/TWO.JPG"), -1);
    EXPECT_EQ(items.GetAt(1), "/p/two.jpg");
    EXPECT_EQ(items.GetAt(2), "");
    EXPECT_EQ(items.GetAt(-1), "");

    // With every scene gone the rows empty; a stale list never looks at the
    // records it listed.
    project.RemoveAllScenes();
    items.Follow(project);
    EXPECT_EQ(items.GetCount(), 0);
}
