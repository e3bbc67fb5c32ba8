#pragma once

#include "panorama/ArctanTable.h"
#include "panorama/BilinearSampler.h"
#include "panorama/PanoRenderer.h"
#include "panorama/RenderKernels.h"

#include <cmath>
#include <memory>

// What the cylinder and the sphere renderers share: pan in [0, 2 pi] with
// pan 0 of the scene at pi, the stored source position of every output
// pixel, the smooth full render of the left half of each row mirrored to
// the right half, the fast render of a pan-only change that shifts the
// stored columns, and the projection of hotspots.
class CAngularRenderer : public CPanoRenderer {
public:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kTwoPi = 6.28318530717959f;
    static constexpr float kHalfPi = 1.57079632679490f;
    static constexpr float kOneDegree = 0.0174533f;

    CAngularRenderer();

    void ReleaseImage() override;
    void SetScene(std::unique_ptr<CPanoScene> scene) override;
    void Resize(CDibBuffer* output) override;

    void SetPan(float pan) override;
    void SetPanRange(float max, float min) override;
    float GetStep() const override { return 0.0014544411f; }

    bool Draw() override;
    bool UpdateIfChanged() override;

    // Whether the renderer can draw: a table, source pixels, an output
    // buffer and its two position tables.
    bool CanDraw() const;

    // The source position of output pixel (x, y) in buffer order.
    float StoredColumn(int x, int y) const;
    float StoredRow(int x, int y) const { return m_rows[Index(x, y)]; }

    // Wraps an angle into [0, 2 pi] by whole turns.
    static float WrapAngle(float angle);

protected:
    // Picture limits once the scene's pixels are known.
    virtual void ApplySceneLimits() = 0;
    // The view size changed (tables are allocated).
    virtual void OnViewSizeChanged() = 0;
    // Called on every Resize after the output is bound.
    virtual void OnResize() {}
    virtual void RenderSmooth() = 0;
    // The elevation of source row y (picture pixels from the top).
    virtual float HotspotElevation(float y) const = 0;

    // The full render: the source positions of every row, then the
    // sampling. The sphere takes a ray's source row from its polar angle,
    // the cylinder from its height on the cylinder (`middle` - R * t).
    void RenderRows(bool sphere, float middle, float rowsPerRadian);
    void RenderFast();
    void SampleRows();
    void ProjectHotspots();
    void NotifyListener();
    void FreeTables();
    // (view width / 2) / tan(fov / 2), with the half angle kept below a
    // right angle so that a fov of pi stays in front of the viewer.
    float FocalLength(float fov) const;
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_viewWidth) + static_cast<std::size_t>(x);
    }

    std::shared_ptr<const CArctanTable> m_table;
    CSourcePixels m_source;
    float m_pixelsPerRadian = 0.0f; // W / 2 pi

    std::unique_ptr<float[]> m_columns;
    std::unique_ptr<float[]> m_rows;
    float m_centreX = 0.0f;
    float m_centreY = 0.0f;
    int m_halfWidth = 0;

    float m_focal = 0.0f;
    float m_cosTilt = 1.0f;
    float m_sinTilt = 0.0f;
    float m_lastTilt = 10.0f;
    float m_lastFov = 10.0f;
    float m_panChange = 0.0f;
    float m_columnShift = 0.0f; // source columns turned since the full render

private:
    void FullRender();
};
