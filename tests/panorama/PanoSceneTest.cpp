/*
 * Tests how a scene turns document values into what the renderers read, and how it loads its
 * picture. Cylinder and sphere scenes report angles in radians, while flat scenes return the
 * numbers as given, so the projection kind decides what the getters mean. Scenes come from their
 * defaults, from view data or from the shared test helper, and some are then handed to a renderer,
 * which takes ownership. The loading tests also record message boxes, because a failed load
 * reports through a box and a false result.
 */
#include "panorama/PanoScene.h"
#include "RenderTestSupport.h"
#include "panorama/PanoRendererSet.h"
#include "services/NamedList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr float kPi = 3.14159265358979f;

TEST(PanoScene, DefaultsInRendererUnits)
{
    CPanoScene scene;
    EXPECT_EQ(scene.GetProjectionKind(), EProjectionKind::Cylinder);
    EXPECT_EQ(scene.GetTransitionKind(), ELoadingMode::Fade);
    EXPECT_EQ(scene.GetSecondValue(), 2000);
    // The pan range runs from 0 to a full turn with the initial value in the middle, while tilt is
    // symmetric about zero.
    EXPECT_FLOAT_EQ(scene.GetInitialPan(), kPi);
    EXPECT_FLOAT_EQ(scene.GetPanMax(), 2 * kPi);
    EXPECT_FLOAT_EQ(scene.GetPanMin(), 0.0f);
    EXPECT_FLOAT_EQ(scene.GetTiltMax(), kPi / 2);
    EXPECT_FLOAT_EQ(scene.GetTiltMin(), -kPi / 2);
    EXPECT_FLOAT_EQ(scene.GetInitialFov(), 70 * kPi / 180);
    EXPECT_FLOAT_EQ(scene.GetFovMin(), kPi / 180);

    // A default scene gives the cylinder renderer the whole circle.
    CCylinderRenderer renderer;
    auto held = std::make_unique<CPanoScene>();
    renderer.SetScene(std::move(held));
    EXPECT_EQ(renderer.GetPanMax(), CAngularRenderer::kTwoPi);
    EXPECT_EQ(renderer.GetPanMin(), 0.0f);
}

TEST(PanoScene, FlatScenesKeepPixels)
{
    CPanoScene scene;
    scene.SetProjectionKind(EProjectionKind::Flat);
    scene.SetInitialPan(400);
    scene.SetPanMax(800);
    scene.SetPanMin(-20);
    scene.SetInitialFov(300);
    EXPECT_EQ(scene.GetInitialPan(), 400.0f);
    EXPECT_EQ(scene.GetPanMax(), 800.0f);
    EXPECT_EQ(scene.GetPanMin(), -20.0f);
    EXPECT_EQ(scene.GetInitialFov(), 300.0f);
    // The tilt maximum was not set here: this is the default, which a cylinder scene reports as
    // pi/2.
    EXPECT_EQ(scene.GetTiltMax(), 90.0f);
}

// The numeric values all differ, so two fields swapped on the way into a scene would show. The
// kind is taken as a raw number to let callers pass one outside the enum's three.
CNamedList ViewData(int documentKind)
{
    CNamedList data;
    data.name = "/tour/hall.jpg";
    data.kind = FromFileValue<EProjectionKind>(documentKind);
    data.initialPan = 30;
    data.initialTilt = -10;
    data.initialFov = 80;
    data.panMax = 170;
    data.panMin = -170;
    data.tiltMax = 60;
    data.tiltMin = -50;
    data.fovMax = 120;
    data.fovMin = 20;
    data.transition = ELoadingMode::Blinds;
    data.hotspots = {CHotspotPoint(10, 20, "door"), CHotspotPoint(300, 40, "window")};
    return data;
}

TEST(PanoScene, ViewDataNumbersKindsAsTheDocumentsDo)
{
    struct Case {
        int documentKind;
        EProjectionKind shownKind;
    };
    // A number outside the three is shown as a flat picture.
    for (const Case& c :
         {Case{0, EProjectionKind::Sphere}, Case{1, EProjectionKind::Cylinder}, Case{2, EProjectionKind::Flat},
          Case{3, EProjectionKind::Flat}, Case{-1, EProjectionKind::Flat}}) {
        const std::unique_ptr<CPanoScene> scene = CPanoScene::FromViewData(ViewData(c.documentKind));
        EXPECT_EQ(scene->GetProjectionKind(), c.shownKind) << c.documentKind;
    }

    // A spherical scene of the documents is drawn by the sphere renderer.
    CPanoRendererSet renderers;
    const std::unique_ptr<CPanoScene> sphere = CPanoScene::FromViewData(ViewData(0));
    // Addresses are compared because ForKind returns a reference to one of the set's own
    // renderers, not a new one.
    EXPECT_EQ(&renderers.ForKind(sphere->GetProjectionKind()), &renderers.Sphere());
    EXPECT_EQ(&renderers.ForKind(CPanoScene::FromViewData(ViewData(1))->GetProjectionKind()), &renderers.Cylinder());
    EXPECT_EQ(&renderers.ForKind(CPanoScene::FromViewData(ViewData(2))->GetProjectionKind()), &renderers.Flat());
    // Here the unknown number reaches ForKind directly, without a scene to map it to flat first,
    // and the set must fall back by itself.
    EXPECT_EQ(&renderers.ForKind(FromFileValue<EProjectionKind>(3)), &renderers.Flat());
}

TEST(PanoScene, ViewDataCarriesValuesTransitionAndHotspots)
{
    // Kind 2 is flat, so the getters return the numbers unconverted. With kind 0 or 1 the angles
    // would come back in radians and these comparisons would fail.
    const std::unique_ptr<CPanoScene> scene = CPanoScene::FromViewData(ViewData(2));
    EXPECT_EQ(scene->GetImagePath(), "/tour/hall.jpg");
    EXPECT_EQ(scene->GetTransitionKind(), ELoadingMode::Blinds);
    EXPECT_EQ(scene->GetInitialPan(), 30.0f);
    EXPECT_EQ(scene->GetInitialTilt(), -10.0f);
    EXPECT_EQ(scene->GetInitialFov(), 80.0f);
    EXPECT_EQ(scene->GetPanMax(), 170.0f);
    EXPECT_EQ(scene->GetPanMin(), -170.0f);
    EXPECT_EQ(scene->GetTiltMax(), 60.0f);
    EXPECT_EQ(scene->GetTiltMin(), -50.0f);
    EXPECT_EQ(scene->GetFovMax(), 120.0f);
    EXPECT_EQ(scene->GetFovMin(), 20.0f);
    ASSERT_EQ(scene->GetHotspots().size(), 2u);
    EXPECT_EQ(scene->GetHotspots()[1].x, 300);
    EXPECT_EQ(scene->GetHotspots()[1].name, "window");
}

TEST(PanoScene, CopyHotspotsFromKeepsThePixels)
{
    std::unique_ptr<CPanoScene> held = MakeScene(EProjectionKind::Sphere, MakeSmoothPicture(32, 16));
    const std::unique_ptr<CPanoScene> other = CPanoScene::FromViewData(ViewData(0));
    // More than the hotspots is carried over: the path and the initial tilt come from the other
    // scene too. The decoded picture stays, as its width of 32 shows.
    held->CopyHotspotsFrom(*other);
    EXPECT_TRUE(held->HasPixels());
    EXPECT_EQ(held->GetImage()->GetWidth(), 32);
    EXPECT_EQ(held->GetImagePath(), "/tour/hall.jpg");
    EXPECT_EQ(held->GetHotspots().size(), 2u);
    // The held scene is spherical, so the copied -10 degrees reads as radians.
    EXPECT_FLOAT_EQ(held->GetInitialTilt(), -10 * kPi / 180);
    held->ClearHotspots();
    EXPECT_TRUE(held->GetHotspots().empty());
}

// A spherical scene of the documents, loaded from its picture file, is
// drawn by the sphere renderer.
TEST(PanoScene, SphericalPictureFileIsDrawnByTheSphereRenderer)
{
    // Must exist before the first load, so that any box raised by either load is recorded rather
    // than shown.
    CBoxRecorder recorder;
    CNamedList data = ViewData(0);
    data.name = QM_TEST_DATA_DIR "/imaging/sphere.png";
    std::unique_ptr<CPanoScene> scene = CPanoScene::FromViewData(data);
    EXPECT_TRUE(scene->LoadImage());
    ASSERT_TRUE(scene->HasPixels());
    EXPECT_EQ(scene->GetImage()->GetWidth(), 128);
    EXPECT_EQ(scene->GetImage()->GetHeight(), 64);
    EXPECT_EQ(scene->GetImage()->GetTag(), -1);

    CPanoRendererSet renderers;
    CPanoRenderer& renderer = renderers.ForKind(scene->GetProjectionKind());
    ASSERT_EQ(&renderer, &renderers.Sphere());
    CDibBuffer output(80, 60);
    // Replaces the loaded scene with a fresh one that has only the path, so the drawing below
    // depends on the renderer's own load.
    scene = CPanoScene::FromViewData(data); // the renderer loads it itself
    renderer.SetScene(std::move(scene));
    renderer.Resize(&output);
    EXPECT_TRUE(renderer.Draw());
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(PanoScene, LoadImageFailuresShowTheirBoxAndThrowNothing)
{
    CBoxRecorder recorder;
    CPanoScene empty;
    // Without a path the load fails quietly: false, but no box.
    EXPECT_FALSE(empty.LoadImage());
    EXPECT_TRUE(recorder.Boxes().empty());

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qm-scene-test";
    std::filesystem::create_directories(folder);
    const std::string missing = (folder / "missing.jpg").string();
    const std::string garbage = (folder / "garbage.jpg").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(garbage) << "no picture here";

    CPanoScene scene;
    scene.SetImagePath(missing.c_str());
    // Gives the scene pixels first, to show that a failed load drops the old picture instead of
    // leaving it beside a path it does not belong to.
    scene.SetImage(std::make_unique<CDibSection>(MakeSmoothPicture(8, 4), -1));
    EXPECT_FALSE(scene.LoadImage());
    EXPECT_FALSE(scene.HasPixels());
    scene.SetImagePath(garbage.c_str());
    EXPECT_FALSE(scene.LoadImage());

    const std::vector<CMessageBoxRecord> boxes = recorder.Boxes();
    // Two failures, two boxes in order: the missing file, then the undecodable one. The assertion
    // stops the test before the indexing below if either is absent.
    ASSERT_EQ(boxes.size(), 2u);
    // The left operand has to be a CString, because two plain character pointers cannot be added.
    EXPECT_EQ(boxes[0].text, CString("The picture file \"") + missing.c_str() + "\" cannot be opened.");
    EXPECT_EQ(boxes[0].caption, "File Error");
    EXPECT_EQ(boxes[1].text, CString("The picture \"") + garbage.c_str() + "\" cannot be decoded.");
    EXPECT_EQ(boxes[1].caption, "Picture Error");
    EXPECT_EQ(boxes[1].type, mb::OK | mb::ICONERROR | mb::TASKMODAL);
    std::filesystem::remove_all(folder);
}

} // namespace
