/*
 * Checks how edits made in the scene view controls reach a scene record, how a dragged slider is
 * previewed, and how the target keeps track of the scene being edited. The target holds an image
 * path and looks the record up in the project on each use, so it finds nothing once that scene is
 * deleted. The scene switching test plays the page's part with a few lambdas that share one set of
 * controls.
 */
#include "editing/SceneViewValues.h"
#include "editing/SceneViewTarget.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CSceneRecord* AddScene(CTourProject& project, const char* path, const char* name, float pan)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = path;
    scene->sceneName = name;
    scene->minPan = -180;
    scene->initialPan = pan;
    scene->maxPan = 180;
    scene->minTilt = -90;
    scene->maxTilt = 90;
    scene->minFov = 30;
    scene->initialFov = 100;
    scene->maxFov = 150;
    return project.AddScene(std::move(scene));
}

// Minimum, initial and maximum for pan, tilt and field of view. All nine differ, so two values
// written to each other's fields would fail the comparison.
const CSceneViewValues kSliders{-100, 10, 120, -40, 5, 60, 35, 90, 140};

} // namespace

TEST(SceneViewValues, ACommitWritesTheNineSlidersOrAFlatScenesTwoValues)
{
    CSceneRecord scene;
    CSceneViewEdits edits{"Hall", "/s/wind.au", "Large hall", ELoadingMode::Blinds, kSliders, 0, 0};
    CommitSceneViewEdits(scene, edits);
    EXPECT_EQ(SceneViewValuesOf(scene), kSliders);
    EXPECT_EQ(scene.sceneName, "Hall");
    EXPECT_EQ(scene.soundPath, "/s/wind.au");
    EXPECT_EQ(scene.description, "Large hall");
    EXPECT_EQ(scene.loadingMode, ELoadingMode::Blinds);

    // A flat scene: the texts and the initial pan and tilt, nothing else.
    CSceneViewEdits flat{"Plan", "", "", ELoadingMode::Zoom, std::nullopt, 640, 360};
    CommitSceneViewEdits(scene, flat);
    // Only 640 and 360 are new; the other seven, including the initial field of view of 90, remain
    // from the first commit.
    EXPECT_EQ(SceneViewValuesOf(scene), (CSceneViewValues{-100, 640, 120, -40, 360, 60, 35, 90, 140}));
    EXPECT_EQ(scene.sceneName, "Plan");
    EXPECT_EQ(scene.loadingMode, ELoadingMode::Zoom);
}

TEST(SceneViewValues, ADraggedLimitIsShownAsTheInitialView)
{
    CNamedList data;
    data.name = "/p/hall.jpg";
    data.hotspots.emplace_back(5, 6, "door");
    const struct {
        // Only the dragged axis leaves the initial values 10, 5 and 90: dragging the lower pan
        // limit shows pan -100 but still tilt 5 and field of view 90.
        EViewSlider dragged;
        int pan, tilt, fov;
    } cases[] = {
        {EViewSlider::Pan, 10, 5, 90},      {EViewSlider::PanMin, -100, 5, 90},  {EViewSlider::PanMax, 120, 5, 90},
        {EViewSlider::TiltMax, 10, 60, 90}, {EViewSlider::TiltMin, 10, -40, 90}, {EViewSlider::FovMin, 10, 5, 35},
        {EViewSlider::FovMax, 10, 5, 140},
    };
    for (const auto& c : cases) {
        const CNamedList shown = DraggedViewData(data, kSliders, c.dragged);
        EXPECT_EQ(shown.initialPan, c.pan) << static_cast<int>(c.dragged);
        EXPECT_EQ(shown.initialTilt, c.tilt) << static_cast<int>(c.dragged);
        EXPECT_EQ(shown.initialFov, c.fov) << static_cast<int>(c.dragged);
        // The limits are passed on as they are, whichever slider is dragged, and the name and
        // hotspots of the given data are kept.
        EXPECT_EQ(shown.tiltMax, 60);
        EXPECT_EQ(shown.fovMin, 35);
        EXPECT_EQ(shown.name, "/p/hall.jpg");
        EXPECT_EQ(shown.hotspots.size(), 1u);
    }
}

// The page's order of events when another scene is chosen: the pane commits
// the old scene, then the page shows the new one, filling its name edit,
// whose change handler commits unless the page is refreshing.
TEST(SceneViewTarget, SwitchingScenesKeepsEachScenesValues)
{
    CTourProject project;
    AddScene(project, "/p/a.jpg", "A", 10);
    AddScene(project, "/p/b.jpg", "B", 20);
    CSceneViewTarget target;
    CSceneViewEdits controls;
    const auto commit = [&] {
        // The record is looked up anew for each commit; without a target nothing is written.
        if (CSceneRecord* scene = target.Find(project)) {
            // Fills in the scene's own values if the controls hold no sliders, so the commit
            // always writes all nine.
            controls.sliders = controls.sliders.value_or(SceneViewValuesOf(*scene));
            CommitSceneViewEdits(*scene, controls);
        }
    };
    const auto nameChanged = [&] {
        if (!target.IsRefreshing()) {
            commit();
        }
    };
    const auto refresh = [&](const char* path) {
        target.SetPath(path); // first, so that all that follows is about the new scene
        // Marks the target as refreshing until this lambda returns, which covers the name change
        // raised at its end.
        CSceneViewTarget::CRefreshScope refreshing(target);
        const CSceneRecord* scene = target.Find(project);
        controls = {scene->sceneName,
                    scene->soundPath,
                    scene->description,
                    scene->loadingMode,
                    SceneViewValuesOf(*scene),
                    0,
                    0};
        // Stands for the notice that filling the name edit sends. The scope above is still alive,
        // so it commits nothing.
        nameChanged();
    };

    refresh("/p/a.jpg");
    controls.name = "Atrium";
    // A change by the user, outside a refresh, so it commits at once; pan is still 10 here.
    nameChanged();
    controls.sliders->pan = 33;
    // Must come before the refresh, which points the target at B and overwrites the controls: the
    // pan of 33 would be lost.
    commit(); // the pane, before it shows B
    refresh("/p/b.jpg");
    EXPECT_EQ(controls.name, "B");
    controls.sliders->pan = 44;
    commit();
    refresh("/p/a.jpg");

    const CSceneRecord* a = project.FindSceneRecord("/p/a.jpg");
    const CSceneRecord* b = project.FindSceneRecord("/p/b.jpg");
    EXPECT_EQ(a->sceneName, "Atrium");
    EXPECT_EQ(a->initialPan, 33);
    EXPECT_EQ(b->sceneName, "B");
    EXPECT_EQ(b->initialPan, 44);
    EXPECT_FALSE(target.IsRefreshing());
    // Read back from A's record, after 44 went to B.
    EXPECT_EQ(controls.sliders->pan, 33);
}

TEST(SceneViewTarget, ADeletedOrForgottenSceneIsNoTarget)
{
    CTourProject project;
    AddScene(project, "/p/a.jpg", "A", 10);
    CSceneViewTarget target;
    // No path has been set yet.
    EXPECT_EQ(target.Find(project), nullptr);
    target.SetPath("/p/a.jpg");
    EXPECT_EQ(target.Find(project), project.GetSceneAt(0));
    target.Forget();
    EXPECT_EQ(target.Find(project), nullptr);
    // A scene of the same picture in a project opened since is not written.
    target.SetPath("/p/a.jpg");
    // The path is still set, but the lookup no longer finds a record for it.
    project.RemoveSceneAt(0);
    EXPECT_EQ(target.Find(project), nullptr);
}
