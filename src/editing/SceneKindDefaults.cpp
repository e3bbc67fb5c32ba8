/*
 * Sets a scene's kind and resets its nine view values to match. Flat scenes take their ranges from
 * the picture's pixels, while other kinds take degrees from SceneViewBounds.
 */
#include "editing/SceneKindDefaults.h"

#include "editing/SceneViewBounds.h"
#include "tourproject/SceneRecord.h"

#include <algorithm>

namespace {

constexpr int kInitialFov = 100;
constexpr float kFlatFovMin = 1;
constexpr float kFlatFovMax = 10000;

void SetView(CSceneRecord& scene, float panMin, float pan, float panMax, float tiltMin, float tilt, float tiltMax,
             float fovMin, float fov, float fovMax)
{
    scene.minPan = panMin;
    scene.initialPan = pan;
    scene.maxPan = panMax;
    scene.minTilt = tiltMin;
    scene.initialTilt = tilt;
    scene.maxTilt = tiltMax;
    scene.minFov = fovMin;
    scene.initialFov = fov;
    scene.maxFov = fovMax;
}

} // namespace

void ApplySceneKind(CSceneRecord& scene, EProjectionKind kind, CSize picture, const CSceneViewGeometry& geometry)
{
    scene.imageType = kind;
    if (kind == EProjectionKind::Flat) {
        // Integer halves: a picture 801 pixels wide starts at pan 400.
        SetView(scene, 0, picture.cx / 2, picture.cx, 0, picture.cy / 2, picture.cy, kFlatFovMin, geometry.viewerWidth,
                kFlatFovMax);
        return;
    }
    const CSceneViewBounds bounds = SceneViewBounds(kind, picture, geometry.view);
    // The spherical field of view starts at 30 whatever the slider allows.
    const CSceneViewBounds sphere;
    SetView(scene, bounds.panMin, 0, bounds.panMax, bounds.tiltMin, 0, bounds.tiltMax, sphere.fovMin,
            std::min(kInitialFov, bounds.fovMax), bounds.fovMax);
}
