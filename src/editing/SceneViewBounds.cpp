/*
 * Computes slider limits, starting from the spherical defaults and narrowing them only for a
 * cylinder with usable sizes.
 */
#include "editing/SceneViewBounds.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

CSceneViewBounds SceneViewBounds(EProjectionKind kind, CSize picture, CSize view)
{
    CSceneViewBounds bounds;
    if (kind != EProjectionKind::Cylinder || picture.cx <= 0 || picture.cy <= 0 || view.cx <= 0 || view.cy <= 0) {
        return bounds;
    }
    // A 3600 by 1000 picture gives atan(0.873), about 41.1 degrees, cut to 41.
    const double tiltLimit = std::trunc(std::atan(picture.cy * std::numbers::pi / picture.cx) * kDegreesPerRadian);
    // Uses the truncated tilt: 41 degrees in an 800 by 600 view gives about 98.4, cut to 98.
    // Multiplying by the width first keeps the ratio in floating point.
    const double fovLimit =
        std::trunc(2.0 * std::atan(std::tan(tiltLimit / kDegreesPerRadian) * view.cx / view.cy) * kDegreesPerRadian);
    bounds.tiltMin = -static_cast<int>(tiltLimit);
    bounds.tiltMax = static_cast<int>(tiltLimit);
    bounds.fovMin = 1;
    bounds.fovMax = static_cast<int>(fovLimit);
    return bounds;
}
