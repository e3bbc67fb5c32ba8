/*
 * Supplies the full-sphere case of the angular renderer: the limits of a scene, the focal length
 * and tilt sine and cosine kept in step with the view, and the scale between rows and elevation.
 */
#include "panorama/SphereRenderer.h"

#include <cmath>

void CSphereRenderer::ApplySceneLimits()
{
    m_panLimitMax = kTwoPi;
    m_panLimitMin = 0.0f;
    m_tiltLimitMax = kHalfPi;
    m_tiltLimitMin = -kHalfPi;
    m_fovLimitMax = kPi;
    m_fovLimitMin = kOneDegree;
    // Ranges are set before the initial angles because SetTilt and SetFov clamp to the range in
    // force when called.
    SetPanRange(m_scene->GetPanMax(), m_scene->GetPanMin());
    SetTiltRange(m_scene->GetTiltMax(), m_scene->GetTiltMin());
    SetFovRange(m_scene->GetFovMax(), m_scene->GetFovMin());
    SetPan(m_scene->GetInitialPan());
    SetTilt(m_scene->GetInitialTilt());
    SetFov(m_scene->GetInitialFov());
}

void CSphereRenderer::OnViewSizeChanged()
{
    m_focal = FocalLength(m_fov);
    m_cosTilt = std::cos(m_tilt);
    m_sinTilt = std::sin(m_tilt);
}

void CSphereRenderer::SetTilt(float tilt)
{
    m_tilt = Clamp(tilt, m_tiltMin, m_tiltMax);
    m_cosTilt = std::cos(m_tilt);
    m_sinTilt = std::sin(m_tilt);
}

void CSphereRenderer::SetFov(float fov)
{
    m_fov = Clamp(fov, m_fovMin, m_fovMax);
    m_focal = FocalLength(m_fov);
}

void CSphereRenderer::RenderSmooth()
{
    RenderRows(true, 0.0f, static_cast<float>(m_source.height) / kPi);
}

float CSphereRenderer::HotspotElevation(float y) const
{
    // Counts y from the top: with height 1000, y = 0 gives pi/2, y = 250 gives pi/4 and y = 500
    // the horizon.
    return (m_source.height / 2.0f - y) / static_cast<float>(m_source.height) * kPi;
}
