#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "panorama/PanoRenderer.h"

// Shows a flat picture scrolled and zoomed: pan and tilt are the centre of
// the visible part in picture pixels from the top left, fov its width.
class CFlatRenderer : public CPanoRenderer {
public:
    static constexpr COLORREF kBackground = RGB(198, 195, 198);

    CFlatRenderer();

    void ReleaseImage() override;
    void SetScene(std::unique_ptr<CPanoScene> scene) override;
    void Resize(CDibBuffer* output) override;

    void SetPan(float pan) override;
    void SetTilt(float tilt) override;
    void SetFov(float fov) override;
    void SetPanRange(float max, float min) override;
    float GetStep() const override { return 2.0f; }

    bool Draw() override;
    bool UpdateIfChanged() override;

    int GetFitWidth() const { return m_fitWidth; }
    int GetZoomStep() const { return m_zoomStep; }
    // The visible part of the picture and where it is drawn, from the top left.
    const CRect& GetSourceRect() const { return m_sourceRect; }
    const CRect& GetDestinationRect() const { return m_destinationRect; }

private:
    struct CAxis {
        float centre = 0.0f;
        int sourceStart = 0;
        int sourceEnd = 0;
        int destinationStart = 0;
        int destinationEnd = 0;
    };
    static CAxis FitAxis(float centre, int visible, int picture, int view, int wholeLength);

    void ApplySceneView();
    void UpdateView();
    void Render();
    void ProjectHotspots();
    void NotifyListener();

    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_fitWidth = 0;
    int m_zoomStep = 0;
    CRect m_sourceRect;
    CRect m_destinationRect;
    float m_lastPan = 0.0f;
    float m_lastTilt = 0.0f;
    float m_lastFov = 0.0f;
};
