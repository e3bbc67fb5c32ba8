/*
 * Shows a flat picture by scaling a rectangle of it into the view. Pan and tilt are the picture
 * pixel at the view's centre and fov is the number of picture columns shown, so none of them is an
 * angle. Each setter goes through UpdateView, which derives the source and destination rectangles
 * and may correct the centre. Rendering and hotspot projection both read those two rectangles,
 * which keeps the dots aligned with the picture.
 */
#include "panorama/FlatRenderer.h"

#include "panorama/HalftoneScaler.h"

#include <cfloat>
#include <cmath>

CFlatRenderer::CFlatRenderer()
{
    // Fov counts columns here, so there is no natural upper limit as there is for an angle.
    m_fovLimitMax = FLT_MAX;
    m_fovLimitMin = 0.0f;
    m_fovMax = FLT_MAX;
}

void CFlatRenderer::ReleaseImage()
{
    m_scene.reset();
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    m_projected.clear();
    m_dirty = true;
}

void CFlatRenderer::SetScene(std::unique_ptr<CPanoScene> scene)
{
    if (!scene) {
        return;
    }
    if (TakeScene(std::move(scene)) && m_scene->HasPixels()) {
        m_pictureWidth = m_scene->GetImage()->GetWidth();
        m_pictureHeight = m_scene->GetImage()->GetHeight();
    }
    // The centre may lie anywhere on the picture as far as these limits go; UpdateView narrows
    // that by the visible size. They must be set before ApplySceneView, which clamps to them.
    m_panLimitMin = 0.0f;
    m_panLimitMax = static_cast<float>(m_pictureWidth);
    m_tiltLimitMin = 0.0f;
    m_tiltLimitMax = static_cast<float>(m_pictureHeight);
    ApplySceneView();
    m_projected.assign(m_scene->GetHotspots().size(), CPoint(m_viewWidth + 10, m_viewHeight + 10));
    m_dirty = true;
}

void CFlatRenderer::Resize(CDibBuffer* output)
{
    const bool bound = output && !output->IsEmpty();
    m_output = bound ? output : nullptr;
    m_viewWidth = bound ? output->Width() : 0;
    m_viewHeight = bound ? output->Height() : 0;
    // The fov that fits the picture: at original size if it is smaller than the view, else by its
    // tighter side. In a view of 800 x 600, a picture of 1600 x 800 gives 1600 for its width, and
    // one of 1000 x 1200 gives 800 / 600 * 1200 = 1600 for its height.
    if (m_pictureWidth <= m_viewWidth && m_pictureHeight <= m_viewHeight) {
        m_fitWidth = m_viewWidth;
    } else if (m_pictureHeight > 0 && m_viewHeight > 0 &&
               static_cast<double>(m_pictureWidth) / m_pictureHeight >
                   static_cast<double>(m_viewWidth) / m_viewHeight) {
        m_fitWidth = m_pictureWidth;
    } else if (m_viewHeight > 0) {
        m_fitWidth = static_cast<int>(static_cast<double>(m_viewWidth) / m_viewHeight * m_pictureHeight);
    }
    m_zoomStep = m_viewWidth / 9;
    ApplySceneView();
    m_dirty = true;
}

void CFlatRenderer::ApplySceneView()
{
    if (!m_scene) {
        return;
    }
    // Each range precedes its value because the setters clamp to it. Pan and tilt are cut to whole
    // picture pixels.
    SetPanRange(std::trunc(m_scene->GetPanMax()), std::trunc(m_scene->GetPanMin()));
    SetPan(std::trunc(m_scene->GetInitialPan()));
    SetTiltRange(std::trunc(m_scene->GetTiltMax()), std::trunc(m_scene->GetTiltMin()));
    SetTilt(std::trunc(m_scene->GetInitialTilt()));
    SetFovRange(m_scene->GetFovMax(), m_scene->GetFovMin());
    SetFov(m_scene->GetInitialFov());
}

void CFlatRenderer::SetPanRange(float max, float min)
{
    ClampRange(max, min, m_panLimitMax, m_panLimitMin);
    m_panMax = max;
    m_panMin = min;
}

void CFlatRenderer::SetPan(float pan)
{
    m_pan = Clamp(pan, m_panMin, m_panMax);
    // m_pan can change again here: UpdateView keeps the visible part inside the picture, or
    // centres a picture that fits.
    UpdateView();
}

void CFlatRenderer::SetTilt(float tilt)
{
    m_tilt = Clamp(tilt, m_tiltMin, m_tiltMax);
    UpdateView();
}

void CFlatRenderer::SetFov(float fov)
{
    m_fov = std::trunc(Clamp(fov, m_fovMin, m_fovMax));
    UpdateView();
}

// The visible part of the picture and where it goes in the view; a view or
// a visible part narrower than a pixel shows nothing.
void CFlatRenderer::UpdateView()
{
    // Both rectangles start empty, so an early return leaves nothing to draw, and Render paints
    // the background alone.
    m_sourceRect.SetRectEmpty();
    m_destinationRect.SetRectEmpty();
    const int w = m_viewWidth;
    const int h = m_viewHeight;
    // A fov of at least 1 keeps the divisions by it defined, and the upper bound keeps its
    // conversion to int in range.
    if (w <= 0 || h <= 0 || m_pictureWidth <= 0 || m_pictureHeight <= 0 || m_fov < 1.0f || m_fov > 1.0e8f) {
        return;
    }
    const int a = static_cast<int>(m_fov);
    // Rows visible at the view's proportions: 400 columns in a view of 800 x 600 give 300 rows.
    // The products are taken in 64 bits because they can exceed an int.
    const int b = static_cast<int>(static_cast<long long>(a) * h / w);
    const CAxis across =
        FitAxis(m_pan, a, m_pictureWidth, w, static_cast<int>(static_cast<long long>(m_pictureWidth) * w / a));
    // The height is scaled by w / a as well, so both axes share one scale and the picture is not
    // distorted.
    const CAxis down =
        FitAxis(m_tilt, b, m_pictureHeight, h, static_cast<int>(static_cast<long long>(m_pictureHeight) * w / a));
    // Storing the corrected centre makes the next move start from what is shown, not from a point
    // beyond the edge.
    m_pan = across.centre;
    m_tilt = down.centre;
    m_sourceRect = CRect(across.sourceStart, down.sourceStart, across.sourceEnd, down.sourceEnd);
    m_destinationRect =
        CRect(across.destinationStart, down.destinationStart, across.destinationEnd, down.destinationEnd);
}

// One axis of the view: a visible part shorter than the picture, centred on
// `centre` kept half of it from the edges, fills the view; else the whole
// picture is shown at the fov's scale (`wholeLength` pixels), centred.
CFlatRenderer::CAxis CFlatRenderer::FitAxis(float centre, int visible, int picture, int view, int wholeLength)
{
    CAxis axis;
    if (visible < picture) {
        const int half = (visible + 1) / 2;
        // With 400 of 1000 pixels visible the centre stays within 200 to 800, so 900 becomes 800
        // and pixels 600 to 1000 are shown. Since visible is less than picture, the lower bound
        // never exceeds the upper one.
        axis.centre = Clamp(centre, static_cast<float>(half), static_cast<float>(picture - half));
        axis.sourceStart = static_cast<int>(axis.centre) - half;
        axis.sourceEnd = axis.sourceStart + visible;
        axis.destinationStart = 0;
        axis.destinationEnd = view;
    } else {
        axis.centre = static_cast<float>((picture + 1) / 2);
        axis.sourceStart = 0;
        axis.sourceEnd = picture;
        // A picture 1000 wide at fov 2000 in a view 800 wide is 400 long and lies from 200 to 600.
        axis.destinationStart = (view - wholeLength) / 2;
        axis.destinationEnd = axis.destinationStart + wholeLength;
    }
    return axis;
}

void CFlatRenderer::Render()
{
    const std::uint8_t blue = static_cast<std::uint8_t>(GetBValue(kBackground));
    const std::uint8_t green = static_cast<std::uint8_t>(GetGValue(kBackground));
    const std::uint8_t red = static_cast<std::uint8_t>(GetRValue(kBackground));
    // The whole view is filled first, so that the margins around a smaller picture hold no earlier
    // frame. Pixels are stored as blue, green, red.
    for (int y = 0; y < m_viewHeight; ++y) {
        std::uint8_t* row = m_output->BufferRow(y);
        for (int x = 0; x < m_viewWidth; ++x) {
            row[x * 3] = blue;
            row[x * 3 + 1] = green;
            row[x * 3 + 2] = red;
        }
    }
    if (!m_sourceRect.IsRectEmpty()) {
        StretchHalftone(m_scene->GetImage()->GetBuffer(), m_sourceRect, *m_output, m_destinationRect);
    }
    // The points are brought up to date with the current rectangles before the dots are drawn over
    // the picture.
    ProjectHotspots();
    DrawHotspotDots();
    NotifyListener();
    // Records what was drawn as the reference for UpdateIfChanged.
    m_lastPan = m_pan;
    m_lastTilt = m_tilt;
    m_lastFov = m_fov;
    m_dirty = false;
}

bool CFlatRenderer::Draw()
{
    // Draw repaints even when nothing has changed; it fails only without an output or a picture.
    if (!m_output || !m_scene || !m_scene->HasPixels()) {
        return false;
    }
    Render();
    return true;
}

bool CFlatRenderer::UpdateIfChanged()
{
    if (!m_output || !m_scene || !m_scene->HasPixels()) {
        return false;
    }
    // Pan and tilt are compared with the last drawn values, so steps smaller than a pixel add up
    // until they reach one. Fov is already whole, so any real change passes its small threshold.
    const bool changed = m_dirty || std::fabs(m_pan - m_lastPan) >= 1.0f || std::fabs(m_tilt - m_lastTilt) >= 1.0f ||
                         std::fabs(m_fov - m_lastFov) >= 0.000001f;
    if (!changed) {
        return false;
    }
    Render();
    return true;
}

// Screen point = destination origin - (source origin - hotspot) * destination
// size / source size, per axis.
void CFlatRenderer::ProjectHotspots()
{
    const std::vector<CHotspotPoint>& hotspots = m_scene->GetHotspots();
    m_projected.resize(hotspots.size());
    for (std::size_t n = 0; n < hotspots.size(); ++n) {
        // An empty source rectangle would mean dividing by zero below, so the points are parked
        // outside the view.
        if (m_sourceRect.IsRectEmpty()) {
            m_projected[n] = CPoint(m_viewWidth + 10, m_viewHeight + 10);
            continue;
        }
        // With source columns 600 to 1000 shown across 0 to 800, a hotspot at 700 gives -100 * 800
        // / 400 = -200, which places it at 200.
        const long long dx = static_cast<long long>(m_sourceRect.left - hotspots[n].x) * m_destinationRect.Width();
        const long long dy = static_cast<long long>(m_sourceRect.top - hotspots[n].y) * m_destinationRect.Height();
        m_projected[n].x = m_destinationRect.left - static_cast<int>(dx / m_sourceRect.Width());
        m_projected[n].y = m_destinationRect.top - static_cast<int>(dy / m_sourceRect.Height());
    }
}

void CFlatRenderer::NotifyListener()
{
    if (m_listener) {
        // The position is reported in whole picture pixels, not in degrees.
        m_listener->ReportPosition(static_cast<int>(m_pan), static_cast<int>(m_tilt), static_cast<int>(m_fov));
    }
}
