#pragma once

#include "panorama/AngularRenderer.h"

// Renders a full sphere stored in equirectangular layout: columns cover the
// full circle, rows the polar angle from the nadir (buffer row 0) to the
// zenith.
class CSphereRenderer : public CAngularRenderer {
public:
    void SetTilt(float tilt) override;
    void SetFov(float fov) override;

protected:
    void ApplySceneLimits() override;
    void OnViewSizeChanged() override;
    void RenderSmooth() override;
    float HotspotElevation(float y) const override;
};
