#pragma once

#include "panorama/AngularRenderer.h"

// Renders a cylindrical panorama: the picture's columns cover the full
// circle and its rows the heights on the cylinder, so the tilt and the
// vertical fov stay within the elevation of the picture's edges.
class CCylinderRenderer : public CAngularRenderer {
public:
    void SetTilt(float tilt) override;
    void SetFov(float fov) override;

    // The elevation of the picture's top edge: atan(H * pi / W).
    float GetTiltLimit() const { return m_tiltLimit; }

protected:
    void ApplySceneLimits() override;
    void OnViewSizeChanged() override;
    void OnResize() override;
    void RenderSmooth() override;
    float HotspotElevation(float y) const override;

private:
    void UpdateFovLimit();

    float m_tiltLimit = kHalfPi / 2.0f;
    float m_halfHorizontalFov = 0.0f;
    float m_halfVerticalFov = 0.0f;
};
