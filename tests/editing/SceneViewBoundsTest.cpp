/*
 * Checks the pan, tilt and field-of-view limits computed for a projection kind, and the nine view
 * values a scene gets when that kind is applied to it. The limits depend on the picture's size and
 * the viewer's size, and the cylinder's defaults take their tilt and field-of-view limits from the
 * same figures. Flat scenes differ: their defaults are in pixels.
 */
#include "editing/SceneViewBounds.h"
#include "editing/SceneKindDefaults.h"
#include "editing/SceneViewValues.h"
#include "tourproject/SceneRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr CSize kView(400, 300);

// Applies the kind to a fresh scene, so no earlier value can show through. The 512 in the geometry
// is what a flat scene gets as its initial field of view.
CSceneViewValues DefaultsOf(EProjectionKind kind, CSize picture, CSceneViewGeometry geometry = {kView, 512})
{
    CSceneRecord scene;
    ApplySceneKind(scene, kind, picture, geometry);
    EXPECT_EQ(scene.imageType, kind);
    return SceneViewValuesOf(scene);
}

} // namespace

// The tilt limit is atan(height x pi / width) in whole degrees: 1000 x 4000 gives atan(12.57) =
// 85.45, so 85. For the 800 x 300 view, 2 atan(tan 38 x 800 / 300) = 128.7 becomes 128.
TEST(SceneViewBounds, ACylinderLimitsTiltByItsHeightAndTheFieldOfViewByTheViewersAspect)
{
    // atan(1000 pi / 4000) = 38.15 degrees; 2 atan(tan 38 x 400 / 300) = 92.3.
    EXPECT_EQ(SceneViewBounds(EProjectionKind::Cylinder, {4000, 1000}, kView),
              (CSceneViewBounds{-180, 180, -38, 38, 1, 92}));
    // A wider view sees more of the same height.
    EXPECT_EQ(SceneViewBounds(EProjectionKind::Cylinder, {4000, 1000}, {800, 300}).fovMax, 128);
    // A very tall cylinder nearly reaches the poles.
    EXPECT_EQ(SceneViewBounds(EProjectionKind::Cylinder, {1000, 4000}, kView).tiltMax, 85);
}

TEST(SceneViewBounds, SpheresFlatScenesAndCylindersWithoutASizeHaveTheSphericalRanges)
{
    const CSceneViewBounds sphere{-180, 180, -90, 90, 30, 150};
    const struct {
        EProjectionKind kind;
        CSize picture;
        // A zero size in either the picture or the view is enough to fall back to the spherical
        // ranges.
        CSize view;
    } cases[] = {
        {EProjectionKind::Sphere, {4000, 1000}, kView}, {EProjectionKind::Flat, {4000, 1000}, kView},
        {EProjectionKind::Cylinder, {0, 0}, kView}, // missing picture: not tilt 0 and fov 1 .. 0
        {EProjectionKind::Cylinder, {4000, 0}, kView},  {EProjectionKind::Cylinder, {4000, 1000}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneViewBounds(c.kind, c.picture, c.view), sphere)
            << static_cast<int>(c.kind) << " " << c.picture.cx << "x" << c.picture.cy;
    }
}

TEST(SceneKindDefaults, EachKindStartsFromItsOwnView)
{
    const struct {
        EProjectionKind kind;
        CSize picture;
        // Minimum, initial and maximum, first for pan, then tilt, then field of view.
        CSceneViewValues view;
    } cases[] = {
        {EProjectionKind::Sphere, {4000, 2000}, {-180, 0, 180, -90, 0, 90, 30, 100, 150}},
        {EProjectionKind::Cylinder, {4000, 1000}, {-180, 0, 180, -38, 0, 38, 30, 92, 92}},
        // A field-of-view limit above 100 leaves the initial view at 100.
        {EProjectionKind::Cylinder, {2000, 1000}, {-180, 0, 180, -57, 0, 57, 30, 100, 128}},
        // Without a picture size the cylinder gets the sphere's view.
        {EProjectionKind::Cylinder, {0, 0}, {-180, 0, 180, -90, 0, 90, 30, 100, 150}},
        // Flat: pixels; halves by integer division; the viewer's width.
        {EProjectionKind::Flat, {1601, 901}, {0, 800, 1601, 0, 450, 901, 1, 512, 10000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultsOf(c.kind, c.picture), c.view) << static_cast<int>(c.kind);
    }
}

TEST(SceneKindDefaults, AFlatSceneMadeSphericalAgainGetsAllNineSphericalValues)
{
    CSceneRecord scene;
    ApplySceneKind(scene, EProjectionKind::Flat, {1600, 900}, {kView, 512});
    // Differs from the flat default of 512 and the spherical 100, so a value left untouched by the
    // second call would show.
    scene.initialFov = 77;
    ApplySceneKind(scene, EProjectionKind::Sphere, {1600, 900}, {kView, 512});
    EXPECT_EQ(SceneViewValuesOf(scene), (CSceneViewValues{-180, 0, 180, -90, 0, 90, 30, 100, 150}));
}
