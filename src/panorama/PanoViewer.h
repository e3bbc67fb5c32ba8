#pragma once

#include "base/Clock.h"
#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "gdi/DibBuffer.h"
#include "panorama/CrossFade.h"
#include "panorama/NavigationStrip.h"
#include "panorama/PanoRendererSet.h"
#include "panorama/PathPlayback.h"
#include "panorama/StripsTransition.h"
#include "panorama/ViewerSceneStore.h"
#include "panorama/ViewerWindow.h"
#include "services/PanoViewerInterface.h"

#include <cstdint>
#include <memory>
#include <optional>

class CViewerWindowFactory;

// The built-in panorama viewer: shows the current scene through the
// renderer of its projection kind in a child window, looks around by
// dragging or with the navigation strip, switches scenes with a zoom or a
// transition and plays tour paths.
//
// The viewer holds the view state and every rule; its window (made by the
// factory) only forwards input, timer, focus and destroy events here and
// shows the frames the viewer presents. Time comes from the clock: motion
// advances by the milliseconds between timer ticks, and zooms and
// transitions run to their end inside the call, presenting each step.
//
// Angles: ShowScene and the range getters take and give the renderers'
// units (radians with pan 0 of the scene at pi; pixels for a flat picture);
// keyframes and the Get*Degrees getters use degrees (pixels when flat).
class CPanoViewer : public CPanoViewerInterface {
public:
    static constexpr int kTimerId = 1;
    static constexpr int kTimerMilliseconds = 20;
    static constexpr int kFirstTickMilliseconds = 10;
    // A drag offset within this many pixels of the pressed point does not move.
    static constexpr int kDeadZone = 4;
    // How long a scene change during playback takes with its zoom or transition.
    static constexpr int kPathSwitchMilliseconds = 1000;
    static constexpr COLORREF kBackground = RGB(198, 195, 198);

    explicit CPanoViewer(CViewerWindowFactory& windows, CClock& clock = CSteadyClock::Instance());
    ~CPanoViewer() override;
    CPanoViewer(const CPanoViewer&) = delete;
    CPanoViewer& operator=(const CPanoViewer&) = delete;

    // The viewer interface.

    // Makes the window, the owner of task-modal boxes from then on, and the
    // view's pixel buffers, and starts the timer. When the buffers cannot be
    // made the box of strings 62847 and 62848 is shown once and the viewer
    // stays inert (the window shows its background); the answer is false.
    bool Create(CWnd* parent, const CRect& rect) override;
    void Destroy() override;
    CWnd* GetWindow() override;
    void ShowButtonStrip(bool show) override;
    // While set, mouse presses on the viewer are ignored.
    void SetOption(bool option) override;
    float GetPanDegrees() override;
    float GetTiltDegrees() override;
    float GetFovDegrees() override;
    CString GetImagePath() override { return m_imagePath; }
    // A copy of the view, redrawn first; on failure the box of strings
    // 62847 and 62848 and null. Null without a view, quietly.
    std::unique_ptr<CDibSection> CaptureImage() override;
    void SetListener(CPositionListener* listener) override { m_renderers.SetListener(listener); }
    void ClearListener() override { m_renderers.ClearListener(); }
    void SetPathCursor(CPathCursorListener* cursor) override { m_playback.SetCursor(cursor); }
    void ClearPathCursor() override { m_playback.SetCursor(nullptr); }
    void LoadScene(const CNamedList& scene) override;
    void SetPathScenes(const std::vector<std::unique_ptr<CNamedList>>& scenes) override;
    void SetPathKeys(const std::vector<std::unique_ptr<CNavigateCommand>>& keys) override;
    void Activate() override;
    void PlayPath(const std::vector<std::unique_ptr<CNavigateCommand>>& keys) override;

    // The names the application uses for some of them.
    void SetPositionListener(CPositionListener* listener) { SetListener(listener); }
    void SetPathCursorListener(CPathCursorListener* cursor) { SetPathCursor(cursor); }
    void SetMouseDisabled(bool disabled) { SetOption(disabled); }

    // Shows or hides the window.
    void ShowWindow(bool show)
    {
        if (m_window) {
            m_window->Show(show);
        }
    }

    // Drops the view's pixel buffers; the viewer is inert until created again.
    void ReleaseImage();

    // The current renderer's ranges (renderer units); zeros without one.
    void GetPanRange(float& max, float& min) const;
    void GetTiltRange(float& max, float& min) const;
    void GetFovRange(float& max, float& min) const;

    // Shows `scene` (null clears the view) at the view given in renderer
    // units; with a duration, zooms into the old view first or runs the
    // scene's transition (cross-fade, strips).
    void ShowSceneNow(std::unique_ptr<CPanoScene> scene, float pan, float tilt, float fov);
    void ShowScene(std::unique_ptr<CPanoScene> scene, float pan, float tilt, float fov, int duration);

    void SetLooping(bool looping) { m_playback.SetLooping(looping); }
    // False stops dragging and all motion; true lets mouse moves steer from
    // the last pressed point.
    void SetDragging(bool dragging);
    // Speeds per second (renderer units).
    void SetSpeeds(float pan, float tilt, float fov);
    // True starts playback when the scene store and the player hold entries
    // and nothing plays yet; false stops it (the cursor is told -1).
    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_playback.IsPlaying(); }
    // Stops motion and playback.
    void Stop();
    // Shows the path's view at `seconds` of path time without playing (a
    // click on the timeline).
    void ShowPathTime(int seconds);

    // The strip's actions: constant speeds from the renderer's step.
    void PanLeft();
    void PanRight();
    void TiltUp();
    void TiltDown();
    void ZoomIn();
    void ZoomOut();
    void ResetSpeeds();
    // Back to the scene's initial view; motion stops.
    void ResetView();

    // Window events, in view pixels from the top left.
    void OnLButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnTimer(int id);
    void OnKillFocus();
    // Presents the current view with the strip over it.
    void Blit();
    // Loads the strip's picture; false without one.
    bool LoadButtonBitmap() { return m_strip.LoadBitmap(); }
    // The window is going: its timer and the view's buffers go with it.
    void ReleaseWindowResources();

    // State for the owner and for tests.
    bool IsDragging() const { return m_dragging; }
    float GetPanSpeed() const { return m_panSpeed; } // per millisecond
    float GetTiltSpeed() const { return m_tiltSpeed; }
    float GetFovSpeed() const { return m_fovSpeed; }
    bool IsButtonStripShown() const { return m_stripShown; }
    bool IsMouseDisabled() const { return m_mouseDisabled; }
    CPanoRenderer* GetRenderer() const { return m_renderer; }
    const CDibBuffer& GetView() const { return m_view; }
    const CViewerSceneStore& GetSceneStore() const { return m_store; }

private:
    bool CanShow() const { return m_window && !m_view.IsEmpty(); }
    bool IsFlat() const { return m_kind == EProjectionKind::Flat; }
    bool CreateBuffers(int width, int height);
    void StopMotion();
    void Redraw();
    // Whether the renderer of the scene's kind holds its picture already.
    bool IsHeld(const CPanoScene& scene);
    void ZoomOldView(int duration);
    void UseRenderer(EProjectionKind kind);
    void RunTransition(CSceneTransition& transition, int duration);
    // A copy of the view's pixels; the out-of-memory box of the viewer and
    // nothing when it cannot be made.
    std::optional<CDibBuffer> CopyView();
    void RunStripButton(CNavigationStrip::EButton button);
    void AdvancePlayback();
    void ShowPathFrame(const CPathKeyframe& key, int duration);
    float ToDegrees(float value, bool pan) const;
    static float FromDegrees(EProjectionKind kind, float value, bool pan);

    CViewerWindowFactory& m_windows;
    CClock& m_clock;
    std::unique_ptr<CViewerWindow> m_window;

    CDibBuffer m_view; // the renderers' output
    CBitmap m_frame;   // the view as the screen takes it, the strip over it
    CDC m_frameDC;

    CPanoRendererSet m_renderers;
    CPanoRenderer* m_renderer = nullptr;
    std::optional<EProjectionKind> m_kind; // none before the first scene
    CString m_imagePath;
    CCrossFade m_crossFade;
    CStripsTransition m_strips;
    CSceneTransition* m_transition = nullptr;

    // Speeds per millisecond, and the strip's speeds per second.
    float m_panSpeed = 0.0f;
    float m_tiltSpeed = 0.0f;
    float m_fovSpeed = 0.0f;
    float m_buttonPanSpeed = 0.0f;
    float m_buttonTiltSpeed = 0.0f;
    float m_buttonFovSpeed = 0.0f;

    CPoint m_pressed;
    bool m_dragging = false;
    CNavigationStrip::EButton m_pressedButton = CNavigationStrip::NONE;
    bool m_stripShown = true;
    bool m_mouseDisabled = false;
    CNavigationStrip m_strip;

    CViewerSceneStore m_store;
    CPathPlayback m_playback;
    bool m_playbackShown = false; // the current round showed its first frame
    std::optional<std::uint64_t> m_lastTick;
};
