/*
 * Supplies the limits and the view geometry of a cylindrical picture. Fov is the horizontal angle;
 * the vertical one follows from the view's shape, and both it and the tilt are held so that no
 * view edge passes the picture's top or bottom. A changed fov therefore has to reapply the tilt.
 */
#include "panorama/CylinderRenderer.h"

#include <cmath>

void CCylinderRenderer::ApplySceneLimits()
{
    m_panLimitMax = kTwoPi;
    m_panLimitMin = 0.0f;
    if (m_source.width > 0 && m_source.height > 0) {
        m_tiltLimit = std::atan(static_cast<float>(m_source.height) * kPi / static_cast<float>(m_source.width));
    }
    m_tiltLimitMax = m_tiltLimit;
    m_tiltLimitMin = -m_tiltLimit;
    m_fovLimitMin = kOneDegree;
    UpdateFovLimit();
    // The ranges go in before the values, because SetPan and SetTilt clamp to them.
    SetPanRange(m_scene->GetPanMax(), m_scene->GetPanMin());
    SetTiltRange(m_scene->GetTiltMax(), m_scene->GetTiltMin());
    SetPan(m_scene->GetInitialPan());
    SetTilt(m_scene->GetInitialTilt());
}

// The vertical fov never exceeds the picture.
void CCylinderRenderer::UpdateFovLimit()
{
    if (m_viewWidth > 0 && m_viewHeight > 0) {
        // The horizontal fov at which the view's height just spans the picture, so it depends on
        // the view's proportions.
        m_fovLimitMax = 2.0f * std::atan(std::tan(m_tiltLimit) * m_viewWidth / m_viewHeight);
    }
}

void CCylinderRenderer::OnViewSizeChanged()
{
    UpdateFovLimit();
}

void CCylinderRenderer::OnResize()
{
    // A resize returns to the scene's initial fov, within the limit of the new view shape.
    if (m_scene) {
        SetFovRange(m_scene->GetFovMax(), m_scene->GetFovMin());
        SetFov(m_scene->GetInitialFov());
    }
}

void CCylinderRenderer::SetTilt(float tilt)
{
    tilt = Clamp(tilt, m_tiltMin, m_tiltMax);
    // Keeps the view's upper and lower edges on the picture. When half the vertical fov equals the
    // limit, only tilt 0 remains.
    if (tilt + m_halfVerticalFov > m_tiltLimit) {
        tilt = m_tiltLimit - m_halfVerticalFov;
    }
    if (tilt - m_halfVerticalFov < -m_tiltLimit) {
        tilt = -m_tiltLimit + m_halfVerticalFov;
    }
    m_tilt = tilt;
    m_cosTilt = std::cos(tilt);
    m_sinTilt = std::sin(tilt);
}

void CCylinderRenderer::SetFov(float fov)
{
    fov = Clamp(fov, m_fovMin, m_fovMax);
    m_halfHorizontalFov = fov / 2.0f;
    m_halfVerticalFov = 0.0f;
    if (m_viewWidth > 0 && m_viewHeight > 0) {
        m_halfVerticalFov = std::atan(std::tan(fov / 2.0f) * m_viewHeight / m_viewWidth);
        if (m_halfVerticalFov > m_tiltLimit) {
            m_halfVerticalFov = m_tiltLimit;
            // With the vertical angle capped, the horizontal one is recomputed to keep the
            // picture's proportions.
            m_halfHorizontalFov = std::atan(std::tan(m_tiltLimit) * m_viewWidth / m_viewHeight);
        }
    }
    m_fov = 2.0f * m_halfHorizontalFov;
    m_focal = FocalLength(m_fov);
    SetTilt(m_tilt);
}

void CCylinderRenderer::RenderSmooth()
{
    RenderRows(false, static_cast<float>(m_source.height / 2), 0.0f);
}

float CCylinderRenderer::HotspotElevation(float y) const
{
    // The cylinder's radius is width / 2 pi, so in a picture 6283 wide a row 1000 above the middle
    // is at about 45 degrees.
    return std::atan2((m_source.height / 2.0f - y) * kTwoPi, static_cast<float>(m_source.width));
}
