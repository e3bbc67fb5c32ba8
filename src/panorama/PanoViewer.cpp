/*
 * Connects the viewer's window, its renderers and tour playback around one pixel buffer, m_view.
 * Renderers and transitions write into m_view; Blit copies it to m_frame, lays the strip over it
 * and has the window present the result. Mouse and strip input only set speeds, which OnTimer
 * multiplies by the elapsed milliseconds before it advances playback and redraws. ShowScene is the
 * way to another picture: it picks the renderer by projection kind, then zooms, blends or cuts.
 * Showing anything needs a window and a non-empty view, so Create must succeed first.
 */
#include "panorama/PanoViewer.h"

#include "panorama/ImagingBoxes.h"
#include "panorama/PacedSteps.h"
#include "panorama/ViewerResourceIds.h"
#include "panorama/ViewerWindowFactory.h"
#include "pictures/Exception.h"
#include "services/FileUtilities.h"
#include "services/MessageBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>

namespace {

// The largest side of the screen's image surfaces.
constexpr int kLargestSide = 32767;

constexpr float kQuarterPi = 0.7854f;
constexpr float kOneDegree = 0.0174533f;

// The sizes are compared first, so memcmp never reads past the shorter buffer.
bool SamePixels(const CDibBuffer& a, const CDibBuffer& b)
{
    return a.SizeInBytes() == b.SizeInBytes() && std::memcmp(a.Bits(), b.Bits(), a.SizeInBytes()) == 0;
}

void ShowNoViewMemory()
{
    TaskModalMessageBoxIds(mb::OK | mb::ICONERROR, IDS_NO_VIEW_MEMORY_TEXT, IDS_NO_VIEW_MEMORY_TITLE);
}

} // namespace

CPanoViewer::CPanoViewer(CViewerWindowFactory& windows, CClock& clock)
    : m_windows(windows),
      m_clock(clock),
      m_playback(clock)
{
}

// Listeners are cut off before Destroy, because stopping a playing path there would still send the
// cursor its -1.
CPanoViewer::~CPanoViewer()
{
    // Nobody is told anything while the viewer goes.
    m_playback.SetCursor(nullptr);
    m_renderers.ClearListener();
    Destroy();
}

bool CPanoViewer::Create(CWnd* parent, const CRect& rect)
{
    // A second Create replaces the first window instead of leaving two.
    Destroy();
    m_window = m_windows.CreateViewerWindow(*this, parent, rect);
    if (!m_window) {
        return false;
    }
    // Set before the buffers are made, so that a failure box below already has this window as its
    // owner.
    SetMessageBoxOwner(m_window->GetWnd());
    LoadButtonBitmap();
    if (!CreateBuffers(rect.Width(), rect.Height())) {
        // Without its pixels the viewer stays inert; the box is shown here
        // only, not again by every later call.
        ShowNoViewMemory();
        m_window->Show(true);
        return false;
    }
    m_window->StartTimer(kTimerId, kTimerMilliseconds);
    m_window->Show(true);
    Blit();
    return true;
}

// Makes the frame bitmap and the view together or leaves neither: when the view's memory fails,
// the bitmap is deleted again and m_view stays empty, which makes CanShow false.
bool CPanoViewer::CreateBuffers(int width, int height)
{
    ReleaseImage();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        return false;
    }
    if (!m_frame.CreateBitmap(width, height)) {
        return false;
    }
    try {
        m_view = CDibBuffer(width, height);
    } catch (const std::bad_alloc&) {
        m_frame.DeleteObject();
        return false;
    }
    m_frameDC.SelectObject(m_frame);
    // A renderer chosen before the window was created again lost its output in ReleaseImage and
    // gets the new one here.
    if (m_renderer) {
        m_renderer->Resize(&m_view);
    }
    return true;
}

void CPanoViewer::ReleaseImage()
{
    // The renderers were given the address of m_view, so all three let go of it before its pixels
    // are dropped.
    m_renderers.Cylinder().Resize(nullptr);
    m_renderers.Sphere().Resize(nullptr);
    m_renderers.Flat().Resize(nullptr);
    // GDI does not want a bitmap deleted while a DC has it selected, so the DC is remade before
    // DeleteObject.
    m_frameDC.CreateCompatibleDC(nullptr);
    m_frame.DeleteObject();
    m_view = CDibBuffer();
}

void CPanoViewer::Destroy()
{
    if (!m_window) {
        return;
    }
    CWnd* wnd = m_window->GetWnd();
    // Another viewer may have become the owner since; only this window's own entry is cleared.
    if (wnd && GetMessageBoxOwner() == wnd) {
        SetMessageBoxOwner(nullptr);
    }
    // The window object goes after its window, whose destruction calls
    // ReleaseWindowResources while m_window is already empty.
    std::unique_ptr<CViewerWindow> window = std::move(m_window);
    window->StopTimer(kTimerId);
    window->DestroyViewerWindow();
    ReleaseWindowResources();
}

// Runs when the window is destroyed from outside, with m_window still set, and also from Destroy,
// where it is already empty. Running twice in a row does no harm: each step accepts state that is
// already released.
void CPanoViewer::ReleaseWindowResources()
{
    if (m_window) {
        m_window->StopTimer(kTimerId);
    }
    StopMotion();
    m_playback.Stop();
    // Otherwise the first tick of a later window would count the whole time in between as motion.
    m_lastTick.reset();
    ReleaseImage();
}

CWnd* CPanoViewer::GetWindow()
{
    return m_window ? m_window->GetWnd() : nullptr;
}

void CPanoViewer::ShowButtonStrip(bool show)
{
    m_stripShown = show;
    // A button pressed before the strip was switched must not act on the release that follows.
    m_pressedButton = CNavigationStrip::NONE;
    Blit();
}

// Setting the option also ends a drag under way, since OnMouseMove checks m_dragging and not this
// flag. Playback goes on.
void CPanoViewer::SetOption(bool option)
{
    m_mouseDisabled = option;
    if (option) {
        StopMotion();
    }
}

float CPanoViewer::ToDegrees(float value, bool pan) const
{
    if (IsFlat()) {
        return value;
    }
    const double radians = pan ? value - std::numbers::pi : value;
    return static_cast<float>(radians * 180.0 / std::numbers::pi);
}

// Takes the kind as an argument because ShowPathFrame converts values for a scene whose kind is
// not yet in m_kind. A pan of 90 degrees becomes 1.5708 + 3.1416 = 4.7124.
float CPanoViewer::FromDegrees(EProjectionKind kind, float value, bool pan)
{
    if (kind == EProjectionKind::Flat) {
        return value;
    }
    const double radians = value * std::numbers::pi / 180.0;
    return static_cast<float>(pan ? radians + std::numbers::pi : radians);
}

float CPanoViewer::GetPanDegrees()
{
    return m_renderer ? ToDegrees(m_renderer->GetPan(), true) : 0.0f;
}

float CPanoViewer::GetTiltDegrees()
{
    return m_renderer ? ToDegrees(m_renderer->GetTilt(), false) : 0.0f;
}

float CPanoViewer::GetFovDegrees()
{
    return m_renderer ? ToDegrees(m_renderer->GetFov(), false) : 0.0f;
}

// Mind the order of the arguments: the maximum comes first, here and in the two getters below.
void CPanoViewer::GetPanRange(float& max, float& min) const
{
    max = m_renderer ? m_renderer->GetPanMax() : 0.0f;
    min = m_renderer ? m_renderer->GetPanMin() : 0.0f;
}

void CPanoViewer::GetTiltRange(float& max, float& min) const
{
    max = m_renderer ? m_renderer->GetTiltMax() : 0.0f;
    min = m_renderer ? m_renderer->GetTiltMin() : 0.0f;
}

void CPanoViewer::GetFovRange(float& max, float& min) const
{
    max = m_renderer ? m_renderer->GetFovMax() : 0.0f;
    min = m_renderer ? m_renderer->GetFovMin() : 0.0f;
}

std::optional<CDibBuffer> CPanoViewer::CopyView()
{
    try {
        return m_view.Clone();
    } catch (const std::bad_alloc&) {
        ShowNoViewMemory();
        return std::nullopt;
    }
}

// The picture is taken from m_view, so the navigation strip, which Blit draws into m_frame only,
// is not in it.
std::unique_ptr<CDibSection> CPanoViewer::CaptureImage()
{
    if (!CanShow()) {
        return nullptr;
    }
    if (m_renderer) {
        m_renderer->Draw();
    }
    std::optional<CDibBuffer> copy = CopyView();
    if (!copy) {
        return nullptr;
    }
    try {
        return std::make_unique<CDibSection>(std::move(*copy), -1);
    } catch (const std::bad_alloc&) {
        ShowNoViewMemory();
        return nullptr;
    }
}

// A missing picture is reported and the scene on show stays. The same picture with the same
// projection kind takes the short way below, which neither decodes anything nor stops motion.
void CPanoViewer::LoadScene(const CNamedList& data)
{
    if (!FileExists(data.name)) {
        ShowImagingMissingPicture(data.name);
        return;
    }
    std::unique_ptr<CPanoScene> scene = CPanoScene::FromViewData(data);
    // Read now, because the scene is moved away before the values are used.
    const float pan = scene->GetInitialPan();
    const float tilt = scene->GetInitialTilt();
    const float fov = scene->GetInitialFov();
    if (!m_renderer || data.name != m_imagePath || scene->GetProjectionKind() != m_kind) {
        ShowSceneNow(std::move(scene), pan, tilt, fov);
        return;
    }
    // The scene shown: only its values and hotspots change.
    m_renderer->SetScene(std::move(scene));
    m_renderer->Resize(&m_view);
    m_renderer->SetPan(pan);
    m_renderer->SetTilt(tilt);
    m_renderer->SetFov(fov);
    Redraw();
}

void CPanoViewer::ShowSceneNow(std::unique_ptr<CPanoScene> scene, float pan, float tilt, float fov)
{
    ShowScene(std::move(scene), pan, tilt, fov, 0);
}

// Asks the renderer of the scene's kind, not the current one. UseRenderer leaves the previous
// renderer its scene, so going from a cylinder to a sphere and back to the same cylinder can do
// without decoding.
bool CPanoViewer::IsHeld(const CPanoScene& scene)
{
    const CPanoScene* held = m_renderers.ForKind(scene.GetProjectionKind()).GetScene();
    return held && held->HasPixels() && held->GetImagePath() == scene.GetImagePath();
}

void CPanoViewer::ShowScene(std::unique_ptr<CPanoScene> scene, float pan, float tilt, float fov, int duration)
{
    StopMotion();
    if (!scene) {
        if (m_renderer) {
            m_renderer->Reset();
        }
        // With an empty path the next scene counts as changed and is not preceded by a zoom.
        m_imagePath.Empty();
        return;
    }
    // Decoded before the zoom, so that the zoom runs without a pause. A
    // picture that does not load here is reported by the renderer, which
    // tries it once more.
    if (!scene->HasPixels() && !IsHeld(*scene)) {
        try {
            m_store.LoadImage(*scene);
        } catch (const Exception&) {
        }
    }
    const ELoadingMode transition = scene->GetTransitionKind();
    // Fade and Blinds blend the old view into the new one after the switch; every other kind zooms
    // into the old view before it.
    const bool blends = transition == ELoadingMode::Fade || transition == ELoadingMode::Blinds;
    const bool shown = m_renderer && m_renderer->GetScene() && !m_imagePath.IsEmpty();
    if (duration > 0 && shown && !blends && CanShow()) {
        ZoomOldView(duration);
    }

    const EProjectionKind kind = scene->GetProjectionKind();
    // Must be worked out before UseRenderer sets m_kind and before m_imagePath is replaced.
    const bool changed = scene->GetImagePath() != m_imagePath || kind != m_kind;
    UseRenderer(kind);
    if (changed) {
        // Redraw presents only when the renderer reports a change. One that comes back into use
        // may have none of its own, although m_view still shows another picture.
        m_renderer->Invalidate();
    }
    // Copied before the scene is moved into the renderer.
    m_imagePath = scene->GetImagePath();
    m_renderer->SetScene(std::move(scene));
    m_renderer->Resize(&m_view);
    m_renderer->SetPan(pan);
    m_renderer->SetTilt(tilt);
    m_renderer->SetFov(fov);

    if (duration > 0 && blends && CanShow()) {
        CSceneTransition& blend =
            transition == ELoadingMode::Fade ? static_cast<CSceneTransition&>(m_crossFade) : m_strips;
        RunTransition(blend, duration);
    }
    // Shows the new scene when no transition ran.
    Redraw();
}

void CPanoViewer::UseRenderer(EProjectionKind kind)
{
    m_renderer = &m_renderers.ForKind(kind);
    if (kind == m_kind) {
        return;
    }
    // Set before the speeds are worked out, as IsFlat reads it.
    m_kind = kind;
    // One renderer step per 20 ms tick; zooms by a quarter turn (the view's
    // width for a flat picture) per second, at least a degree.
    const float step = m_renderer->GetStep();
    // A step of 0.01 gives 0.01 * 1000 / 20 = 0.5 per second.
    m_buttonPanSpeed = step * 1000.0f / 20.0f;
    m_buttonTiltSpeed = m_buttonPanSpeed;
    const float fovStep = IsFlat() ? static_cast<float>(m_view.Width()) : kQuarterPi;
    // The lower bound matters only for a flat picture while the view has no width: 0 becomes
    // 0.0174533. The angle 0.7854 is above it anyway.
    m_buttonFovSpeed = std::max(fovStep, kOneDegree);
}

// Moves the field of view in a straight line from its present value to the target. From 1.5708, 50
// percent gives (50 * 1.5708 + 50 * 0.7854) / 100 = 1.1781. The caller makes sure that there is a
// renderer with a scene.
void CPanoViewer::ZoomOldView(int duration)
{
    const float target = IsFlat() ? static_cast<float>(m_view.Width()) / 2.0f : kQuarterPi;
    const float start = m_renderer->GetFov();
    RunPacedSteps(m_clock, duration, [&](int percent) {
        const float p = static_cast<float>(percent);
        m_renderer->SetFov(((100.0f - p) * start + p * target) / 100.0f);
        Redraw();
        // The steps run inside one timer tick during playback, so the cursor has to be moved from
        // here.
        m_playback.ReportPosition();
    });
}

// Both pictures are copied because m_view is also the transition's output and each blend
// overwrites it. If the first copy fails, the new scene simply appears through the Redraw in
// ShowScene.
void CPanoViewer::RunTransition(CSceneTransition& transition, int duration)
{
    // The view still holds the old scene; the renderer draws the new one.
    std::optional<CDibBuffer> before = CopyView();
    if (!before) {
        return;
    }
    m_renderer->Draw();
    std::optional<CDibBuffer> after = CopyView();
    if (!after) {
        return;
    }
    // These point at local copies, so the transition must be finished before this method returns.
    transition.SetImages(&*before, &*after);
    transition.SetOutput(&m_view);
    transition.SetSize(m_view.Width(), m_view.Height());
    transition.Begin();
    RunPacedSteps(m_clock, duration, [&](int percent) {
        transition.Blend(percent);
        Blit();
        m_playback.ReportPosition();
    });
    transition.End();
    // A transition's last step may stretch its parts a little: end on the
    // new view itself.
    if (!SamePixels(m_view, *after)) {
        // `after` was cloned from m_view, so both have the same size.
        std::memcpy(m_view.Bits(), after->Bits(), m_view.SizeInBytes());
        Blit();
    }
}

// Called on each tick; asking the renderer for changes first saves presenting an unchanged view.
// CanShow is tested before it, so nothing is drawn without a buffer.
void CPanoViewer::Redraw()
{
    if (CanShow() && m_renderer && m_renderer->UpdateIfChanged()) {
        Blit();
    }
}

void CPanoViewer::Blit()
{
    if (!CanShow()) {
        return;
    }
    // The view goes first because it covers the whole frame; that also wipes a strip drawn
    // earlier.
    m_frameDC.DrawDib(m_view, 0, 0);
    const CDibBuffer& strip = m_strip.GetBitmap();
    if (m_stripShown && !strip.IsEmpty()) {
        const CRect where = CNavigationStrip::RectIn(m_view.Width(), m_view.Height());
        m_frameDC.DrawDib(strip, where.left, where.top);
    }
    m_window->Present(m_frame);
}

void CPanoViewer::SetPathScenes(const std::vector<std::unique_ptr<CNamedList>>& scenes)
{
    m_store.Clear();
    for (const auto& scene : scenes) {
        if (scene) {
            m_store.Add(*scene);
        }
    }
    // The player's steps depend on the kinds of the stored scenes, so they are rebuilt. Scenes and
    // keys may therefore arrive in either order.
    m_playback.Reload(m_store);
}

void CPanoViewer::SetPathKeys(const std::vector<std::unique_ptr<CNavigateCommand>>& keys)
{
    m_playback.SetKeys(keys, m_store);
}

void CPanoViewer::Activate()
{
    if (m_window) {
        m_window->TakeFocus();
    }
    StopMotion();
    SetPlaying(true);
}

void CPanoViewer::PlayPath(const std::vector<std::unique_ptr<CNavigateCommand>>& keys)
{
    // SetPlaying(true) ignores a path that is already playing, so the old one has to stop for the
    // new one to start from its beginning.
    SetPlaying(false);
    SetPathKeys(keys);
    SetPlaying(true);
}

void CPanoViewer::SetPlaying(bool playing)
{
    if (!playing) {
        m_playback.Stop();
        return;
    }
    if (m_store.IsEmpty() || m_playback.GetKeyCount() == 0 || m_playback.IsPlaying()) {
        return;
    }
    m_playback.Start();
    // The first frame after a start appears at once, without a zoom or transition.
    m_playbackShown = false;
}

void CPanoViewer::Stop()
{
    StopMotion();
    SetPlaying(false);
}

void CPanoViewer::ShowPathTime(int seconds)
{
    SetPlaying(false);
    // Keeps the product below within an int: the limit is 2147483, and 2147483000 still fits, so
    // 3000000 seconds are treated as 2147483.
    const int limit = std::numeric_limits<int>::max() / 1000;
    const CPathKeyframe* key = m_playback.FrameAt(std::clamp(seconds, -limit, limit) * 1000);
    if (key) {
        ShowPathFrame(*key, 0);
    }
}

void CPanoViewer::AdvancePlayback()
{
    if (!m_playback.IsPlaying()) {
        return;
    }
    const CPathKeyframe* key = m_playback.Advance();
    const bool end = m_playback.IsAtEnd();
    if (key) {
        // Copied because a scene change reports positions to the cursor's listener while it runs,
        // and the player's own frame would not outlive a reload of the path from there.
        const CPathKeyframe shown = *key;
        ShowPathFrame(shown, m_playbackShown ? kPathSwitchMilliseconds : 0);
        m_playbackShown = true;
    }
    m_playback.ReportPosition();
    // Finish comes after the report, so the last position reaches the cursor before the -1 or the
    // next round. A looping round keeps m_playbackShown, so its return to another scene is not a
    // plain cut.
    if (end) {
        m_playback.Finish();
    }
}

// Another scene goes through ShowScene; the same one only gets new values, and the Redraw in
// OnTimer presents them. A scene the store cannot make leaves the old picture in place.
void CPanoViewer::ShowPathFrame(const CPathKeyframe& key, int duration)
{
    if (key.scene != m_imagePath || !m_renderer) {
        std::unique_ptr<CPanoScene> scene = m_store.MakeScene(key.scene);
        if (!scene) {
            return;
        }
        // Held in a local because the order in which the arguments below are evaluated is not
        // fixed, and `scene` may be moved from first.
        const EProjectionKind kind = scene->GetProjectionKind();
        ShowScene(std::move(scene), FromDegrees(kind, key.pan, true), FromDegrees(kind, key.tilt, false),
                  FromDegrees(kind, key.fov, false), duration);
        return;
    }
    // A renderer in use has its kind.
    const EProjectionKind kind = m_kind.value_or(EProjectionKind::Cylinder);
    m_renderer->SetPan(FromDegrees(kind, key.pan, true));
    m_renderer->SetTilt(FromDegrees(kind, key.tilt, false));
    m_renderer->SetFov(FromDegrees(kind, key.fov, false));
}

void CPanoViewer::StopMotion()
{
    // Only a drag captures the mouse; a press on the strip does not. The flag is therefore read
    // before it is cleared.
    if (m_dragging && m_window) {
        m_window->ReleaseMouse();
    }
    m_dragging = false;
    m_pressedButton = CNavigationStrip::NONE;
    m_panSpeed = 0.0f;
    m_tiltSpeed = 0.0f;
    m_fovSpeed = 0.0f;
}

void CPanoViewer::SetDragging(bool dragging)
{
    if (!dragging) {
        StopMotion();
        return;
    }
    m_dragging = true;
}

void CPanoViewer::SetSpeeds(float pan, float tilt, float fov)
{
    m_panSpeed = pan / 1000.0f;
    m_tiltSpeed = tilt / 1000.0f;
    m_fovSpeed = fov / 1000.0f;
}

void CPanoViewer::PanLeft()
{
    SetSpeeds(-m_buttonPanSpeed, 0.0f, 0.0f);
}

void CPanoViewer::PanRight()
{
    SetSpeeds(m_buttonPanSpeed, 0.0f, 0.0f);
}

// A flat picture's tilt counts pixels down from its top.
void CPanoViewer::TiltUp()
{
    SetSpeeds(0.0f, IsFlat() ? -m_buttonTiltSpeed : m_buttonTiltSpeed, 0.0f);
}

void CPanoViewer::TiltDown()
{
    SetSpeeds(0.0f, IsFlat() ? m_buttonTiltSpeed : -m_buttonTiltSpeed, 0.0f);
}

void CPanoViewer::ZoomIn()
{
    SetSpeeds(0.0f, 0.0f, -m_buttonFovSpeed);
}

void CPanoViewer::ZoomOut()
{
    SetSpeeds(0.0f, 0.0f, m_buttonFovSpeed);
}

void CPanoViewer::ResetSpeeds()
{
    SetSpeeds(0.0f, 0.0f, 0.0f);
}

void CPanoViewer::ResetView()
{
    StopMotion();
    const CPanoScene* scene = m_renderer ? m_renderer->GetScene() : nullptr;
    if (!scene) {
        return;
    }
    m_renderer->SetPan(scene->GetInitialPan());
    m_renderer->SetTilt(scene->GetInitialTilt());
    m_renderer->SetFov(scene->GetInitialFov());
    Redraw();
}

// The motion a button starts outlasts the click; it runs until STOP, another button, a press on
// the view or another call to StopMotion.
void CPanoViewer::RunStripButton(CNavigationStrip::EButton button)
{
    switch (button) {
    case CNavigationStrip::PAN_LEFT: PanLeft(); break;
    case CNavigationStrip::PAN_RIGHT: PanRight(); break;
    case CNavigationStrip::TILT_UP: TiltUp(); break;
    case CNavigationStrip::TILT_DOWN: TiltDown(); break;
    case CNavigationStrip::STOP: ResetSpeeds(); break;
    case CNavigationStrip::RESET_VIEW: ResetView(); break;
    case CNavigationStrip::ZOOM_IN: ZoomIn(); break;
    case CNavigationStrip::ZOOM_OUT: ZoomOut(); break;
    case CNavigationStrip::NONE: break;
    }
}

void CPanoViewer::OnLButtonDown(CPoint point)
{
    if (m_mouseDisabled || !CanShow()) {
        return;
    }
    if (m_stripShown) {
        const CNavigationStrip::EButton button = CNavigationStrip::ButtonAt(point, m_view.Width(), m_view.Height());
        if (button != CNavigationStrip::NONE) {
            // Only remembered here; the button acts when the mouse is released over it.
            m_pressedButton = button;
            return;
        }
    }
    // Must come before m_dragging is set, since it clears that flag. It also ends motion started
    // from the strip.
    StopMotion();
    m_pressed = point;
    m_dragging = true;
    // With the capture, moves and the release still arrive when the pointer leaves the window.
    m_window->CaptureMouse();
}

// The distance from the pressed point sets a speed, not a position, so holding the mouse still
// keeps the view turning. With a view 640 wide and a pan range of 6.2832, 64 pixels give 0.628 per
// second. CanShow also rules out a division by zero.
void CPanoViewer::OnMouseMove(CPoint point)
{
    if (!m_dragging || !m_renderer || !CanShow()) {
        return;
    }
    int dx = point.x - m_pressed.x;
    int dy = point.y - m_pressed.y;
    // The zone is a threshold and is not subtracted: 4 pixels count as 0, 5 as 5.
    if (std::abs(dx) <= kDeadZone) {
        dx = 0;
    }
    if (std::abs(dy) <= kDeadZone) {
        dy = 0;
    }
    const float panRange = m_renderer->GetPanMax() - m_renderer->GetPanMin();
    const float tiltRange = m_renderer->GetTiltMax() - m_renderer->GetTiltMin();
    const float pan = static_cast<float>(dx) * panRange / static_cast<float>(m_view.Width());
    const float tilt = static_cast<float>(IsFlat() ? dy : -dy) * tiltRange / static_cast<float>(m_view.Height());
    // SetSpeeds divides by 1000, so the zoom speed is scaled up to stay as it was.
    SetSpeeds(pan, tilt, m_fovSpeed * 1000.0f);
}

void CPanoViewer::OnLButtonUp(CPoint point)
{
    if (m_dragging) {
        // Letting go ends the drag and the motion it steered.
        StopMotion();
        return;
    }
    const CNavigationStrip::EButton pressed = m_pressedButton;
    // Cleared before the checks, so that a release elsewhere cancels the press.
    m_pressedButton = CNavigationStrip::NONE;
    if (pressed == CNavigationStrip::NONE || !m_stripShown || !CanShow()) {
        return;
    }
    if (CNavigationStrip::ButtonAt(point, m_view.Width(), m_view.Height()) == pressed) {
        RunStripButton(pressed);
    }
}

void CPanoViewer::OnTimer(int id)
{
    if (id != kTimerId || !CanShow()) {
        return;
    }
    const std::uint64_t now = m_clock.TickCount();
    const float elapsed = m_lastTick ? static_cast<float>(now - *m_lastTick) : kFirstTickMilliseconds;
    m_lastTick = now;
    if (m_renderer) {
        if (m_panSpeed != 0.0f) {
            m_renderer->SetPan(m_renderer->GetPan() + elapsed * m_panSpeed);
        }
        if (m_tiltSpeed != 0.0f) {
            m_renderer->SetTilt(m_renderer->GetTilt() + elapsed * m_tiltSpeed);
        }
        if (m_fovSpeed != 0.0f) {
            m_renderer->SetFov(m_renderer->GetFov() + elapsed * m_fovSpeed);
        }
    }
    // Comes after the steering, so the values of a path frame win over those set above; one Redraw
    // then shows the result.
    AdvancePlayback();
    Redraw();
}

// A drag must not go on steering when the focus is lost; a playing path continues.
void CPanoViewer::OnKillFocus()
{
    StopMotion();
}
