/*
 * Holds what the renderers share: limiting the tilt and fov ranges, marking hotspots and taking
 * over a scene.
 */
#include "panorama/PanoRenderer.h"

#include "panorama/HotspotDots.h"

#include <utility>

void CPanoRenderer::ClampRange(float& max, float& min, float limitMax, float limitMin)
{
    max = Clamp(max, limitMin, limitMax);
    min = Clamp(min, limitMin, limitMax);
    // Limits 90 and -90 with max -100 and min 20 clamp to -90 and 20, then swap.
    if (min > max) {
        std::swap(min, max);
    }
}

void CPanoRenderer::SetTiltRange(float max, float min)
{
    ClampRange(max, min, m_tiltLimitMax, m_tiltLimitMin);
    m_tiltMax = max;
    m_tiltMin = min;
}

void CPanoRenderer::SetFovRange(float max, float min)
{
    ClampRange(max, min, m_fovLimitMax, m_fovLimitMin);
    m_fovMax = max;
    m_fovMin = min;
}

void CPanoRenderer::DrawHotspotDots()
{
    if (m_output && m_scene) {
        ::DrawHotspotDots(*m_output, m_projected, m_scene->GetHotspots());
    }
}

bool CPanoRenderer::TakeScene(std::unique_ptr<CPanoScene> scene)
{
    // The path alone decides; the held pixels stay.
    if (m_scene && scene->GetImagePath() == m_scene->GetImagePath()) {
        m_scene->CopyHotspotsFrom(*scene);
        return false;
    }
    ReleaseImage();
    m_scene = std::move(scene);
    // A failed load still returns true, with a scene that has no pixels.
    if (!m_scene->HasPixels()) {
        m_scene->LoadImage();
    }
    return true;
}
