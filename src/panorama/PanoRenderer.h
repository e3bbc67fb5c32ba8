#pragma once

#include "base/Point.h"
#include "gdi/DibBuffer.h"
#include "panorama/PanoScene.h"
#include "services/PositionListener.h"

#include <memory>
#include <vector>

// Turns the pixels of one scene into the viewer's current view: holds the
// view direction (pan, tilt) and field of view (fov) within limits taken
// from the picture and ranges taken from the scene, renders into the bound
// 24-bit output buffer, projects the scene's hotspots and marks them, and
// tells a listener the new view values. Cylinder and sphere renderers work
// in radians with pan shifted by pi; the flat renderer in picture pixels.
class CPanoRenderer {
public:
    virtual ~CPanoRenderer() = default;

    // Drops the scene and everything taken from its pixels.
    virtual void ReleaseImage() = 0;
    // Takes ownership of a scene; a null scene is ignored. A scene of the
    // image already held only hands over its values and hotspots.
    virtual void SetScene(std::unique_ptr<CPanoScene> scene) = 0;
    // Binds the output buffer (not owned); the view size is the buffer's. A
    // null or empty buffer leaves the renderer without output.
    virtual void Resize(CDibBuffer* output) = 0;

    CPanoScene* GetScene() const { return m_scene.get(); }
    void Reset() { ReleaseImage(); }

    virtual void SetPan(float pan) = 0;
    float GetPan() const { return m_pan; }
    void SetPanMax(float value) { SetPanRange(value, m_panMin); }
    void SetPanMin(float value) { SetPanRange(m_panMax, value); }
    virtual void SetTilt(float tilt) = 0;
    float GetTilt() const { return m_tilt; }
    void SetTiltMax(float value) { SetTiltRange(value, m_tiltMin); }
    void SetTiltMin(float value) { SetTiltRange(m_tiltMax, value); }
    virtual void SetFov(float fov) = 0;
    float GetFov() const { return m_fov; }
    void SetFovMax(float value) { SetFovRange(value, m_fovMin); }
    void SetFovMin(float value) { SetFovRange(m_fovMax, value); }

    virtual void SetPanRange(float max, float min) = 0;
    virtual void SetTiltRange(float max, float min);
    virtual void SetFovRange(float max, float min);
    float GetPanMax() const { return m_panMax; }
    float GetPanMin() const { return m_panMin; }
    float GetTiltMax() const { return m_tiltMax; }
    float GetTiltMin() const { return m_tiltMin; }
    float GetFovMax() const { return m_fovMax; }
    float GetFovMin() const { return m_fovMin; }

    // The step from which the viewer derives its button speeds.
    virtual float GetStep() const = 0;

    // The next UpdateIfChanged renders in full.
    void Invalidate() { m_dirty = true; }
    // Renders in full now; true when something was drawn.
    virtual bool Draw() = 0;
    // Renders what changed; true when something was drawn.
    virtual bool UpdateIfChanged() = 0;

    void SetListener(CPositionListener* listener) { m_listener = listener; }
    void ClearListener() { m_listener = nullptr; }

    // Where each hotspot of the scene was projected by the last render, in
    // view pixels from the top left; a hotspot out of sight is at
    // (view width + 10, view height + 10).
    const std::vector<CPoint>& GetProjectedHotspots() const { return m_projected; }

protected:
    // Clamps to [low, high]; a value that is not a number becomes low.
    static float Clamp(float value, float low, float high)
    {
        if (!(value >= low)) {
            return low;
        }
        return value > high ? high : value;
    }
    // Clamps both values to the limits and swaps them when min ends above max.
    static void ClampRange(float& max, float& min, float limitMax, float limitMin);

    // Marks every projected hotspot in the output.
    void DrawHotspotDots();

    // The first step of SetScene: a scene of another image than the held one
    // replaces it (ReleaseImage, then its picture is loaded unless it has
    // pixels already) and true is returned; a scene of the same image hands
    // over its values and hotspots and is dropped. `scene` is not null.
    bool TakeScene(std::unique_ptr<CPanoScene> scene);

    std::unique_ptr<CPanoScene> m_scene;
    CDibBuffer* m_output = nullptr;
    int m_viewWidth = 0;
    int m_viewHeight = 0;

    float m_pan = 0.0f;
    float m_panMax = 0.0f;
    float m_panMin = 0.0f;
    float m_panLimitMax = 0.0f;
    float m_panLimitMin = 0.0f;
    float m_tilt = 0.0f;
    float m_tiltMax = 0.0f;
    float m_tiltMin = 0.0f;
    float m_tiltLimitMax = 0.0f;
    float m_tiltLimitMin = 0.0f;
    float m_fov = 0.0f;
    float m_fovMax = 0.0f;
    float m_fovMin = 0.0f;
    float m_fovLimitMax = 0.0f;
    float m_fovLimitMin = 0.0f;

    bool m_dirty = true;
    CPositionListener* m_listener = nullptr;
    std::vector<CPoint> m_projected;
};
