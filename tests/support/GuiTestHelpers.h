#pragma once

// Helpers of the window tests: pumping the toolkit's events, acting on a
// modal dialog from inside its loop, and screenshots for review.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace guitest {

// One round of the toolkit's work: events, queued calls, and the idle
// processing that deletes destroyed top-level windows.
inline void PumpOnce()
{
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Handles pending toolkit events for a moment.
inline void Pump(int milliseconds = 50)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        PumpOnce();
    } while (std::chrono::steady_clock::now() < end);
}

// Handles events until `done` holds or the time is up; returns `done()`.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (!done() && std::chrono::steady_clock::now() < end)
        PumpOnce();
    return done();
}

// The modal dialog that is showing, or null.
inline wxDialog* ShowingModalDialog()
{
    for (wxWindow* top : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(top);
        if (dialog && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

// Runs `action` once on the next modal dialog that shows, from inside its
// modal loop (a timer polls for it). Keep the object alive until then.
class ModalDialogAction {
public:
    explicit ModalDialogAction(std::function<void(wxDialog&)> action) : m_action(std::move(action))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_done)
                return;
            if (wxDialog* dialog = ShowingModalDialog()) {
                m_done = true;
                m_timer.Stop();
                m_action(*dialog);
            }
        });
        m_timer.Start(20);
    }
    bool Done() const { return m_done; }

private:
    std::function<void(wxDialog&)> m_action;
    wxTimer m_timer;
    bool m_done = false;
};

// The screen's pixels in a rectangle, or under `window`, as shown now. The
// toolkit's screen context reads the screen once per process only (later
// reads repeat the first), so one test per suite takes a screenshot.
inline wxImage ScreenshotOf(const wxRect& rect)
{
    wxBitmap bitmap(rect.width, rect.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

inline wxImage Screenshot(wxWindow* window)
{
    return ScreenshotOf(window->GetScreenRect());
}

// Where the window tests keep their screenshots for review:
// build/test/screenshots/<file>.
inline std::string ScreenshotPath(const std::string& file)
{
    const std::filesystem::path folder = std::filesystem::path(QM_LANGUAGE_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / file).string();
}

// The window as shown now, saved as build/test/screenshots/<name>.png.
inline wxImage SaveScreenshot(wxWindow* window, const std::string& name)
{
    const wxImage shot = Screenshot(window);
    EXPECT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(ScreenshotPath(name + ".png"), wxBITMAP_TYPE_PNG));
    return shot;
}

} // namespace guitest
