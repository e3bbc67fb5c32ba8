/*
 * Checks the project as the owner of scenes and drawings: lookup by image path, changes to the
 * scene list by index, the lazily loaded picture information of a record, and what is destroyed
 * with what. Scenes enter through AddScene, which gives the record to the project and returns a
 * borrowed pointer, so a test can compare records by address. The picture tests work on real files
 * in a scratch folder, because the loaded size depends on whether the file still exists.
 */
#include "tourproject/TourProject.h"
#include "gdi/DC.h"
#include "surface/DrawObject.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <utility>

namespace {

// A folder of picture files that the test writes and removes.
class CPictureFolder {
public:
    // Writes a picture of the given size, replacing a file of the same name. Only its size matters
    // to the tests. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    CString Png(const std::string& name, int width, int height) const
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(width, height));
        CDC dc(bitmap);
        CString path = Path(name);
        EXPECT_TRUE(dc.SavePng(path));
        return path;
    }
    CString Bytes(const std::string& name, std::size_t count) const
    {
        CString path = Path(name);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before anyone reads it.
        std::ofstream(path.str(), std::ios::binary) << std::string(count, 'x');
        return path;
    }
    CString Path(const std::string& name) const { return CString(m_folder / name); }

private:
    ScratchFolder m_folder;
};

// The returned pointer stays good until the project removes the scene or is destroyed.
CSceneRecord* AddScene(CTourProject& project, const CString& path, const CString& name,
                       EProjectionKind kind = EProjectionKind::Sphere)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = path;
    scene->sceneName = name;
    scene->imageType = kind;
    return project.AddScene(std::move(scene));
}

// Counts its destructions.
class CCountedObject : public CDrawObject {
public:
    // Keeps a reference to the counter, so the counter must outlive each object that reports to
    // it.
    explicit CCountedObject(int& destroyed) : m_destroyed(destroyed) {}
    ~CCountedObject() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

} // namespace

TEST(TourProjectTest, ScenesAreFoundByTheirExactImagePath)
{
    CTourProject project;
    EXPECT_EQ(project.FindScene("/tour/a.jpg"), -1);
    AddScene(project, "/tour/a.jpg", "Hall", EProjectionKind::Cylinder);
    AddScene(project, "/tour/A.jpg", "Garden", EProjectionKind::Flat);

    EXPECT_EQ(project.FindScene("/tour/a.jpg"), 0);
    // The two paths differ only in the case of one letter and are still separate scenes.
    EXPECT_EQ(project.FindScene("/tour/A.jpg"), 1);
    EXPECT_EQ(project.FindScene("Hall"), -1);
    EXPECT_TRUE(project.HasScene("/tour/A.jpg"));
    EXPECT_FALSE(project.HasScene("/tour/b.jpg"));
    // Takes an image path and answers with the scene's name, or an empty string for an unknown
    // path.
    EXPECT_EQ(project.GetScenePath("/tour/A.jpg"), "Garden");
    EXPECT_EQ(project.GetScenePath("/tour/b.jpg"), "");
    EXPECT_EQ(project.GetSceneKind("/tour/a.jpg"), EProjectionKind::Cylinder);
    // An unknown path gives no kind at all, which a caller can tell apart from Sphere, the kind of
    // a fresh record.
    EXPECT_EQ(project.GetSceneKind("/tour/b.jpg"), std::nullopt);
}

TEST(TourProjectTest, TheFirstOfTwoScenesWithOnePathIsFound)
{
    CTourProject project;
    AddScene(project, "/tour/a.jpg", "First");
    AddScene(project, "/tour/a.jpg", "Second");
    EXPECT_EQ(project.FindScene("/tour/a.jpg"), 0);
    EXPECT_EQ(project.GetScenePath("/tour/a.jpg"), "First");
}

TEST(TourProjectTest, OnlyTheHotspotDrawingsOfScenesAreSceneDrawings)
{
    CTourProject project;
    CSceneRecord* scene = AddScene(project, "/tour/a.jpg", "Hall");
    // The question is about identity: the address must be that of a hotspots member of one of the
    // project's scenes.
    EXPECT_TRUE(project.IsSceneDrawing(&scene->hotspots));
    EXPECT_FALSE(project.IsSceneDrawing(&project.GetMapDrawing()));
    EXPECT_FALSE(project.IsSceneDrawing(nullptr));
}

TEST(TourProjectTest, TheSceneArrayInsertsAndRemovesInPlace)
{
    CTourProject project;
    AddScene(project, "/a.jpg", "A");
    AddScene(project, "/c.jpg", "C");
    auto b = std::make_unique<CSceneRecord>();
    b->imagePath = "/b.jpg";
    EXPECT_NE(project.InsertSceneAt(1, std::move(b)), nullptr);
    // With three scenes, index 5 lies past the end: nothing is inserted and the null result tells
    // the caller so.
    EXPECT_EQ(project.InsertSceneAt(5, std::make_unique<CSceneRecord>()), nullptr);
    EXPECT_EQ(project.FindScene("/b.jpg"), 1);
    project.RemoveSceneAt(0);
    // An index outside the list is ignored. The first removal left B and C, so the count stays at
    // 2.
    project.RemoveSceneAt(7);
    // ASSERT ends the test here if the count is wrong, before the next line dereferences a record.
    ASSERT_EQ(project.GetSceneCount(), 2);
    EXPECT_EQ(project.GetSceneAt(0)->imagePath, "/b.jpg");
    EXPECT_EQ(project.GetSceneAt(2), nullptr);
    EXPECT_EQ(project.GetSceneAt(-1), nullptr);
    const CTourProject& reader = project;
    EXPECT_EQ(reader.GetSceneAt(0), project.GetSceneAt(0));
    EXPECT_EQ(reader.GetSceneAt(2), nullptr);
}

TEST(TourProjectTest, SwappingMovesTheRecordsThemselves)
{
    CTourProject project;
    CSceneRecord* a = AddScene(project, "/a.jpg", "A");
    CSceneRecord* b = AddScene(project, "/b.jpg", "B");
    CSceneRecord* c = AddScene(project, "/c.jpg", "C");
    // The indexes may come in either order. Pointers taken before the swap still refer to the same
    // records, only at other places, so a is now found at 2.
    project.SwapScenes(2, 0);
    EXPECT_EQ(project.GetSceneAt(0), c);
    EXPECT_EQ(project.GetSceneAt(1), b);
    EXPECT_EQ(project.GetSceneAt(2), a);
    project.SwapScenes(1, 3); // outside: nothing
    project.SwapScenes(-1, 1);
    // The middle record is still b, so neither swap with one index outside the list moved the
    // valid one.
    EXPECT_EQ(project.GetSceneAt(1), b);
    EXPECT_EQ(project.FindScene("/a.jpg"), 2);
}

// A project read through a const reference hands out its records read-only.
static_assert(std::is_same_v<decltype(std::declval<const CTourProject&>().GetSceneAt(0)), const CSceneRecord*>);
// Checked at compile time: dropping the const from either overload stops the build instead of
// failing a test.
static_assert(std::is_same_v<decltype(std::declval<const CTourProject&>().FindSceneRecord("")), const CSceneRecord*>);
static_assert(std::is_same_v<decltype(std::declval<CTourProject&>().GetSceneAt(0)), CSceneRecord*>);

TEST(TourProjectTest, ANewRecordHoldsNoValues)
{
    CSceneRecord scene;
    // Sphere and Fade are the starting values, so finding them in a record does not show that
    // anyone chose them.
    EXPECT_EQ(scene.imageType, EProjectionKind::Sphere);
    EXPECT_TRUE(scene.imagePath.IsEmpty());
    EXPECT_EQ(scene.minPan, 0.0f);
    EXPECT_EQ(scene.maxFov, 0.0f);
    EXPECT_EQ(scene.loadingMode, ELoadingMode::Fade);
    EXPECT_EQ(scene.hotspots.GetCount(), 0);
    EXPECT_FALSE(scene.IsInfoLoaded());
    CProjectSettings settings;
    EXPECT_EQ(settings.activeFormat, 0);
    EXPECT_EQ(settings.compressRate, 0);
    EXPECT_FALSE(settings.autorun);
    EXPECT_EQ(settings.borderColor, 0u);
    EXPECT_TRUE(settings.outputPagePath.IsEmpty());
}

TEST(TourProjectTest, ThePictureSizeIsLoadedOnceAndKept)
{
    CPictureFolder folder;
    CTourProject project;
    CString path = folder.Png("hall.png", 40, 30);
    CSceneRecord* scene = AddScene(project, path, "Hall");

    // Adding the scene reads nothing; the first question about its size loads the picture
    // information into the record.
    EXPECT_EQ(project.GetSceneImageWidth(path), 40);
    EXPECT_EQ(project.GetSceneImageHeight(path), 30);
    EXPECT_TRUE(scene->IsInfoLoaded());
    EXPECT_GT(scene->GetFileSize(), 0.0f);

    // The record keeps the size while the file exists: a new picture of
    // another size under the same name is not read again.
    folder.Png("hall.png", 10, 10);
    EXPECT_EQ(project.GetSceneImageWidth(path), 40);
    // A path that belongs to no scene gives 0 as well.
    EXPECT_EQ(project.GetSceneImageWidth("/no/such/scene.png"), 0);
}

TEST(TourProjectTest, AMissingOrUndecodablePictureCountsAsZeroByZero)
{
    CPictureFolder folder;
    CTourProject project;
    CString missing = folder.Path("gone.png");
    // 1536 bytes of the letter x: a file that exists and has a size, 1536 / 1024 = 1.5, but is no
    // picture.
    CString broken = folder.Bytes("broken.png", 1536);
    CSceneRecord* gone = AddScene(project, missing, "Gone");
    CSceneRecord* bad = AddScene(project, broken, "Broken");

    EXPECT_EQ(project.GetSceneImageWidth(missing), 0);
    // A failed load still counts as loaded, so this flag does not tell whether the picture was
    // readable; a width of 0 does.
    EXPECT_TRUE(gone->IsInfoLoaded());
    EXPECT_EQ(gone->GetFileSize(), 0.0f);
    // The refresh reports whether a file was there to measure: false for the missing one, true
    // below for the broken one.
    EXPECT_FALSE(gone->RefreshFileSize());

    EXPECT_EQ(project.GetSceneImageWidth(broken), 0);
    EXPECT_TRUE(bad->IsInfoLoaded());
    EXPECT_FLOAT_EQ(bad->GetFileSize(), 1.5f);
    EXPECT_TRUE(bad->RefreshFileSize());
}

TEST(TourProjectTest, ADeletedPictureIsLoadedAgainAndGivesZero)
{
    CPictureFolder folder;
    CTourProject project;
    CString path = folder.Png("hall.png", 40, 30);
    AddScene(project, path, "Hall");
    EXPECT_EQ(project.GetSceneImageWidth(path), 40);
    // Kept sizes hold only while the file exists. Once it is gone the 40 by 30 is dropped, and the
    // new attempt gives 0 by 0.
    std::filesystem::remove(path.str());
    EXPECT_EQ(project.GetSceneImageWidth(path), 0);
    EXPECT_EQ(project.GetSceneImageHeight(path), 0);
}

TEST(TourProjectTest, ClearingTheInformationForgetsIt)
{
    CPictureFolder folder;
    CTourProject project;
    CString path = folder.Png("a.png", 4, 4);
    CSceneRecord* scene = AddScene(project, path, "A");
    project.GetSceneImageWidth(path);
    scene->ClearImageInfo();
    // Asking the record itself does not load anything, unlike GetSceneImageWidth of the project,
    // so the cleared 0 is visible here.
    EXPECT_EQ(scene->GetImageWidth(), 0);
    EXPECT_EQ(scene->GetFileSize(), 0.0f);
    EXPECT_FALSE(scene->IsInfoLoaded());
    // The file is still on disk, yet the refresh returns false, because the record holds no loaded
    // information to bring up to date.
    EXPECT_FALSE(scene->RefreshFileSize());
}

TEST(TourProjectTest, DestroyingTheProjectDeletesItsDrawingsAndScenes)
{
    // Declared outside the block so that it is still there when the project's objects count
    // themselves out.
    int destroyed = 0;
    {
        CTourProject project;
        // One counted object goes into each of the five drawings of the project itself; two more
        // follow in scene hotspots.
        for (CDrawing* drawing : {&project.GetSkinDrawing(), &project.GetKeyframeDrawing(), &project.GetPathDrawing(),
                                  &project.GetLinkMapPart(), &project.GetMapDrawing()}) {
            drawing->Add(std::make_unique<CCountedObject>(destroyed));
        }
        CSceneRecord* scene = AddScene(project, "/a.jpg", "A");
        scene->hotspots.Add(std::make_unique<CCountedObject>(destroyed));
        AddScene(project, "/b.jpg", "B")->hotspots.Add(std::make_unique<CCountedObject>(destroyed));
        // Removing a scene destroys its record and hotspots at once, hence the count of 1 while
        // the project still lives.
        project.RemoveSceneAt(1);
        EXPECT_EQ(destroyed, 1);
    }
    // The one removed earlier, five from the project's drawings and one from the remaining scene
    // make 7; a higher count would mean something was destroyed twice.
    EXPECT_EQ(destroyed, 7);
}
