/*
 * Checks the store that turns view data records into scenes, and the two ways a picture file can
 * fail to load. MakeScene finds a record by index or image path and returns a scene without
 * pixels; LoadImage fills them in as a separate step. LoadImage lets picture exceptions through,
 * while LoadSceneImageFile reports the same failures as result values.
 */
#include "ViewerTestSupport.h"

#include "panorama/SceneImageLoader.h"
#include "panorama/ViewerSceneStore.h"
#include "pictures/DecodeException.h"
#include "pictures/FIOException.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewerSceneStore, MakesScenesFromItsRecordsByIndexOrImagePath)
{
    const CSceneFiles& files = CSceneFiles::Get();
    CViewerSceneStore store;
    store.Add(SceneData(files.sphere, kDocSphere, 2));
    store.Add(SceneData(files.flat, kDocFlat));
    EXPECT_EQ(store.GetCount(), 2);
    // Indexes run from 0 to 1 here; one outside, or an unknown path, gives null and no exception.
    EXPECT_EQ(store.GetAt(-1), nullptr);
    EXPECT_EQ(store.GetAt(2), nullptr);
    EXPECT_EQ(store.MakeScene(5), nullptr);
    EXPECT_EQ(store.MakeScene(CString("/nowhere.jpg")), nullptr);

    const std::unique_ptr<CPanoScene> sphere = store.MakeScene(0);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->GetProjectionKind(), EProjectionKind::Sphere) << "kinds through the one mapping";
    EXPECT_EQ(sphere->GetTransitionKind(), ELoadingMode::Blinds);
    const std::unique_ptr<CPanoScene> flat = store.MakeScene(CString(files.flat.c_str()));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->GetProjectionKind(), EProjectionKind::Flat);
    EXPECT_FALSE(flat->HasPixels()) << "made without pixels";

    EXPECT_TRUE(store.LoadImage(*flat));
    ASSERT_TRUE(flat->HasPixels());
    EXPECT_EQ(flat->GetImage()->GetWidth(), 400);
    EXPECT_EQ(flat->GetImage()->GetHeight(), 300);
    EXPECT_EQ(flat->GetImage()->GetTag(), -1);

    store.Clear();
    EXPECT_TRUE(store.IsEmpty());
}

TEST(ViewerSceneStore, PictureFailuresReachTheCallerAsThePictureThrowsThem)
{
    const CSceneFiles& files = CSceneFiles::Get();
    const std::string damaged = files.folder + "/damaged.jpg";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. It lies in the run's own folder, which CSceneFiles removes with everything in it.
    std::ofstream(damaged) << "not a picture";
    CViewerSceneStore store;
    CPanoScene scene;

    scene.SetImagePath(damaged.c_str());
    EXPECT_THROW(store.LoadImage(scene), DecodeException);
    scene.SetImagePath((files.folder + "/gone.jpg").c_str());
    EXPECT_THROW(store.LoadImage(scene), FIOException);
    scene.SetImagePath(files.folder.c_str());
    EXPECT_FALSE(store.LoadImage(scene)) << "a folder exists but does not read";
    // Holds after all three failures, as the same scene object was used for each.
    EXPECT_FALSE(scene.HasPixels());

    // The scenes' own loader turns them into results.
    struct Case {
        std::string path;
        ESceneImageResult result;
    };
    // The folder, for which LoadImage returned false, shares a result with the damaged file; only
    // a path that does not exist is Missing.
    const Case cases[] = {
        {files.sphere, ESceneImageResult::Loaded},
        {damaged, ESceneImageResult::Undecodable},
        {files.folder, ESceneImageResult::Undecodable},
        {files.folder + "/gone.jpg", ESceneImageResult::Missing},
    };
    for (const Case& c : cases) {
        CDibBuffer pixels;
        EXPECT_EQ(LoadSceneImageFile(c.path.c_str(), pixels), c.result) << c.path;
        EXPECT_EQ(pixels.IsEmpty(), c.result != ESceneImageResult::Loaded) << c.path;
    }
}

} // namespace
