/*
 * Draws panoramas whose columns span a full turn. Resize binds the output and allocates a source
 * column and row for each output pixel; a full render fills these tables, and later pan changes
 * reuse them with a shift. SetPan only adds up the turn, and Draw or UpdateIfChanged does the
 * painting. The source pixels are borrowed from the scene's image, so both are dropped together.
 */
#include "panorama/AngularRenderer.h"

#include "panorama/ImagingBoxes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float kChangeEpsilon = 0.00001f;

// A projected coordinate as a whole pixel, kept within a range that converts
// safely however close to the edge of sight the point lies.
int ToPixel(double value)
{
    // The negated comparison also catches NaN, whose conversion to int is undefined; it becomes
    // -1000000.
    if (!(value > -1.0e6)) {
        return -1000000;
    }
    if (value > 1.0e6) {
        return 1000000;
    }
    return static_cast<int>(value);
}

} // namespace

CAngularRenderer::CAngularRenderer() : m_table(CArctanTable::Acquire())
{
    m_pan = kPi;
    m_panMax = m_panLimitMax = kTwoPi;
    m_panMin = m_panLimitMin = 0.0f;
    m_tiltMax = m_tiltLimitMax = kHalfPi;
    m_tiltMin = m_tiltLimitMin = -kHalfPi;
    m_fovMax = m_fovLimitMax = kPi;
    m_fovMin = m_fovLimitMin = kOneDegree;
    m_fov = CPanoScene::DegToRad(70.0f);
}

float CAngularRenderer::WrapAngle(float angle)
{
    // An infinite angle would keep the loops below running forever, as subtracting a turn does not
    // change it.
    if (!std::isfinite(angle)) {
        return 0.0f;
    }
    // Large angles are reduced in one step: the loops would be slow, and for huge floats a single
    // turn is lost in rounding.
    if (std::fabs(angle) > 1.0e4f) {
        angle = std::fmod(angle, kTwoPi);
    }
    while (angle < 0.0f) {
        angle += kTwoPi;
    }
    // Exactly 2 pi is kept rather than wrapped to 0, so that it can serve as the upper end of a
    // full pan range. An angle of 7 becomes about 0.717.
    while (angle > kTwoPi) {
        angle -= kTwoPi;
    }
    return angle;
}

void CAngularRenderer::ReleaseImage()
{
    m_scene.reset();
    // m_source points into the scene's image, so it must not outlive the scene; without its bits
    // CanDraw returns false.
    m_source = CSourcePixels();
    m_pixelsPerRadian = 0.0f;
    m_projected.clear();
    m_dirty = true;
}

void CAngularRenderer::SetScene(std::unique_ptr<CPanoScene> scene)
{
    if (!scene) {
        return;
    }
    if (TakeScene(std::move(scene)) && m_scene->HasPixels()) {
        const CDibBuffer& pixels = m_scene->GetImage()->GetBuffer();
        m_source = {pixels.Bits(), pixels.Width(), pixels.Height(), pixels.Stride()};
        m_pixelsPerRadian = static_cast<float>(m_source.width) / kTwoPi;
    }
    ApplySceneLimits();
    // Hotspots are parked 10 pixels outside the view until a render projects them.
    m_projected.assign(m_scene->GetHotspots().size(), CPoint(m_viewWidth + 10, m_viewHeight + 10));
}

void CAngularRenderer::Resize(CDibBuffer* output)
{
    const bool bound = output && !output->IsEmpty();
    const int width = bound ? output->Width() : 0;
    const int height = bound ? output->Height() : 0;
    if (width != m_viewWidth || height != m_viewHeight) {
        FreeTables();
        m_viewWidth = width;
        m_viewHeight = height;
        m_centreX = static_cast<float>(width) / 2.0f;
        m_centreY = static_cast<float>(height) / 2.0f;
        // Rounds up for odd widths so that the left half includes the middle column: 801 gives
        // 401.
        m_halfWidth = static_cast<int>(m_centreX + 0.5f);
        if (bound) {
            const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
            try {
                // The tables start uninitialised. m_dirty, set below, makes UpdateIfChanged choose
                // a full render, which fills them before a fast one reads them.
                m_columns = std::make_unique_for_overwrite<float[]>(count);
                m_rows = std::make_unique_for_overwrite<float[]>(count);
            } catch (const std::bad_alloc&) {
                // If either allocation fails both tables are dropped, which leaves CanDraw false.
                FreeTables();
                ShowImagingOutOfMemory();
            }
        }
        OnViewSizeChanged();
        m_dirty = true;
    }
    // The buffer is bound even when the size is unchanged, since the caller may pass another one
    // of equal size. The pointer is not owned.
    m_output = bound ? output : nullptr;
    OnResize();
}

void CAngularRenderer::FreeTables()
{
    m_columns.reset();
    m_rows.reset();
}

void CAngularRenderer::SetPan(float pan)
{
    pan = Clamp(WrapAngle(pan), m_panMin, m_panMax);
    // Differences add up across calls until a render consumes them: going from 3.0 to 3.2 and then
    // 3.1 leaves 0.1.
    m_panChange += pan - m_pan;
    m_pan = pan;
}

void CAngularRenderer::SetPanRange(float max, float min)
{
    max = WrapAngle(max);
    min = WrapAngle(min);
    ClampRange(max, min, m_panLimitMax, m_panLimitMin);
    m_panMax = max;
    m_panMin = min;
}

float CAngularRenderer::FocalLength(float fov) const
{
    // A fov of 90 degrees in a view 800 wide gives 400 / tan(45 degrees) = 400.
    const double half = std::min(static_cast<double>(fov) / 2.0, 1.5707953);
    return static_cast<float>(m_viewWidth / 2.0 / std::tan(half));
}

float CAngularRenderer::StoredColumn(int x, int y) const
{
    const float column = m_columns[Index(x, y)] + m_columnShift;
    const float width = static_cast<float>(m_source.width);
    // In a picture 1000 wide, stored column 900 shifted by 200 wraps to 100. Without a shift, a
    // column equal to the width is returned as it is.
    return column >= width && m_columnShift != 0.0f ? column - width : column;
}

bool CAngularRenderer::CanDraw() const
{
    return m_table && m_source.bits && m_output && m_columns && m_rows && std::isfinite(m_focal);
}

void CAngularRenderer::FullRender()
{
    RenderSmooth();
    // Remembers the fov and tilt that the tables now stand for, and clears the turn because the
    // new columns already contain it.
    m_lastFov = m_fov;
    m_lastTilt = m_tilt;
    m_panChange = 0.0f;
    m_dirty = false;
    NotifyListener();
}

bool CAngularRenderer::Draw()
{
    if (!CanDraw()) {
        return false;
    }
    FullRender();
    // The dots come last because sampling overwrites the whole view.
    DrawHotspotDots();
    return true;
}

bool CAngularRenderer::UpdateIfChanged()
{
    if (!CanDraw()) {
        return false;
    }
    bool drawn = false;
    // A changed fov or tilt alters the path of the rays and needs new tables; a pan alone moves
    // every column equally.
    if (m_dirty || std::fabs(m_fov - m_lastFov) + std::fabs(m_tilt - m_lastTilt) > kChangeEpsilon) {
        FullRender();
        drawn = true;
    } else if (std::fabs(m_panChange) > kChangeEpsilon) {
        RenderFast();
        // The turn now lives in m_columnShift, so keeping it here would apply it twice. Turns
        // below the threshold are not cleared and go on adding up.
        m_panChange = 0.0f;
        NotifyListener();
        drawn = true;
    }
    if (drawn) {
        DrawHotspotDots();
    }
    return drawn;
}

void CAngularRenderer::RenderRows(bool sphere, float middle, float rowsPerRadian)
{
    CRowGeometry row;
    row.table = m_table.get();
    row.viewWidth = m_viewWidth;
    row.halfWidth = m_halfWidth;
    // Rays symmetric about the view's middle, so that column w - 1 - j is the
    // mirror of column j and the middle column (odd widths) looks straight on.
    row.centreX = static_cast<float>(m_viewWidth - 1) / 2.0f;
    row.pan = m_pan;
    row.perRadian = m_pixelsPerRadian;
    row.sourceWidth = static_cast<float>(m_source.width);
    row.sourceHeight = static_cast<float>(m_source.height);
    row.sphere = sphere;
    row.middle = middle;
    row.rowsPerRadian = rowsPerRadian;
    for (int i = 0; i < m_viewHeight; ++i) {
        // Rows run from the bottom up: v is positive for row 0 and measures downward from the
        // view's centre.
        const float v = m_centreY - static_cast<float>(i);
        row.z = m_focal * m_cosTilt + v * m_sinTilt;
        row.inverseZ = 1.0f / row.z;
        row.numerator = m_cosTilt * v - m_focal * m_sinTilt;
        // A negative z means that the row looks over the pole to the far side, so its directions
        // need half a turn more.
        row.behind = row.z < 0.0f ? kPi : 0.0f;
        ComputeRowPositions(row, m_columns.get() + Index(0, i), m_rows.get() + Index(0, i));
    }
    // The fresh columns already include the current pan, so the shift must be cleared before
    // sampling.
    m_columnShift = 0.0f;
    SampleRows();
    ProjectHotspots();
}

// Samples the view row by row at the stored positions, the columns moved by
// the pan turned since the full render.
void CAngularRenderer::SampleRows()
{
    for (int i = 0; i < m_viewHeight; ++i) {
        SampleRow(m_source, m_columns.get() + Index(0, i), m_rows.get() + Index(0, i), m_columnShift, m_viewWidth,
                  m_output->BufferRow(i));
    }
}

void CAngularRenderer::RenderFast()
{
    if (!CanDraw() || std::fabs(m_panChange) <= kChangeEpsilon) {
        return;
    }
    // Brings the turn to a non-negative angle, so that the shift only grows and one subtraction of
    // the width is enough. With 1000 columns, a quarter turn back counts as three quarters
    // forward, or 750 columns.
    float change = std::fmod(m_panChange, kTwoPi);
    if (change < 0.0f) {
        change += kTwoPi;
    }
    const float width = static_cast<float>(m_source.width);
    m_columnShift += change * width / kTwoPi;
    if (m_columnShift >= width) {
        m_columnShift -= width;
    }
    SampleRows();
    ProjectHotspots();
}

void CAngularRenderer::ProjectHotspots()
{
    if (!m_scene) {
        return;
    }
    const std::vector<CHotspotPoint>& hotspots = m_scene->GetHotspots();
    m_projected.resize(hotspots.size());
    double tilt = m_tilt;
    // Straight up or down would make cT zero, and the vertical projection divides by it.
    if (std::fabs(tilt - kHalfPi) < kChangeEpsilon) {
        tilt = 1.570786;
    } else if (std::fabs(tilt + kHalfPi) < kChangeEpsilon) {
        tilt = -1.570786;
    }
    const double sT = std::sin(tilt);
    const double cT = std::cos(tilt);
    // Pan relative to the picture's middle column, matching v below, which is 0 at the middle and
    // -pi at column 0.
    const double q = static_cast<double>(m_pan) - kPi;
    const double f = m_focal;
    const double width = m_source.width;
    const double halfViewWidth = m_viewWidth / 2.0;
    const double halfViewHeight = m_viewHeight / 2.0;
    for (std::size_t n = 0; n < hotspots.size(); ++n) {
        CPoint& point = m_projected[n];
        if (m_source.width <= 0) {
            point = CPoint(m_viewWidth + 10, m_viewHeight + 10);
            continue;
        }
        const double v = (hotspots[n].x - width / 2.0) / width * kTwoPi;
        const double e = HotspotElevation(static_cast<float>(hotspots[n].y));
        // Cosine of the angle between the viewing direction and the hotspot; only a positive value
        // lies in front of the viewer.
        const double k = std::cos(q) * cT * std::cos(v) * std::cos(e) + std::sin(q) * cT * std::sin(v) * std::cos(e) +
                         sT * std::sin(e);
        if (k > 0.0) {
            // Projects the direction onto the plane at distance f. With q, tilt, v and e all 0, k
            // is 1 and the point lands at the view's centre.
            point.x = ToPixel(std::sin(v - q) * std::cos(e) * f / k + halfViewWidth);
            point.y = ToPixel(halfViewHeight - ToPixel((std::sin(e) * f / k - sT * f) / cT));
        } else {
            point = CPoint(m_viewWidth + 10, m_viewHeight + 10);
        }
    }
}

void CAngularRenderer::NotifyListener()
{
    if (!m_listener) {
        return;
    }
    constexpr float kDegreesPerRadian = 180.0f / kPi;
    // Pan is reported relative to pi: 3 pi / 2 comes out as 90 degrees.
    m_listener->ReportPosition(static_cast<int>((m_pan - kPi) * kDegreesPerRadian + 0.5f),
                               static_cast<int>(m_tilt * kDegreesPerRadian + 0.5f),
                               static_cast<int>(m_fov * kDegreesPerRadian + 0.5f));
}
