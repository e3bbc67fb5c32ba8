#pragma once

// The step script of an end-to-end run: the author's actions, one after the
// other, each as real input (XTest through wxUIActionSimulator) at the
// screen rectangles of controls, followed by a wait for its effect. The
// script runs on a timer inside the program's event loop, so it goes on
// inside modal dialogs, file choosers, popup menus and boxes: each tick
// starts the next tick's timer before it acts, and a tick does one small
// thing (one input event, one check), never waiting itself.
//
// After every step the whole screen is saved as a numbered PNG. A step
// that times out, a check that fails, a message box that the step did not
// expect, a toolkit assertion or a resource lookup that found nothing ends
// the run at once: the step and the last screenshot go to the error output
// and the process exits with status 1.
#include <wx/gdicmn.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// The input of one step, sent one event per tick with a pause after each.
class CInput {
public:
    void MoveTo(wxPoint at);
    void Click(wxPoint at);
    void DoubleClick(wxPoint at);
    void ClickIn(const wxRect& rect) { Click(rect.GetPosition() + rect.GetSize() / 2); }
    // A press at `from`, moves in steps and the release at `to`.
    void Drag(wxPoint from, wxPoint to);
    void Type(const std::string& text);
    // All of `text` in one event.
    void TypeAtOnce(const std::string& text);
    void Key(int key, int modifiers = 0);
    // The key, only when `condition` holds by the time it is due.
    void KeyIf(std::function<bool()> condition, int key);
    // Nothing for a while, so that what came before shows.
    void Pause(int milliseconds);

    bool Empty() const { return m_events.empty(); }
    // Sends the next event; answers the pause that follows it.
    int SendNext();

private:
    struct CEvent {
        std::function<void()> send;
        int pauseMilliseconds;
    };
    void Add(std::function<void()> send, int pauseMilliseconds);
    std::deque<CEvent> m_events;
};

struct CStep {
    // Names the step in the output and in its screenshot's file name.
    std::string name;
    // Queues the step's input once its targets are there; false when they
    // are not there yet (asked again on the next tick until the timeout).
    std::function<bool(CInput&)> act;
    // What the step waits for once its input is sent.
    std::function<bool()> done;
    int timeoutMilliseconds = 10000;
    // The caption of a message box that may show while the step runs, or
    // the string id of that caption (looked up when the box shows).
    std::string allowedBox;
    int allowedBoxCaptionId = 0;
    // Called on every tick while the step runs, also while its input is
    // still being sent: for what shows only for a moment.
    std::function<void()> observe;
};

class CStepScript {
public:
    // Screenshots go to `folder` as <run>-<number>-<step>.png.
    CStepScript(std::string run, std::string folder, std::chrono::seconds limit);
    ~CStepScript();
    CStepScript(const CStepScript&) = delete;
    CStepScript& operator=(const CStepScript&) = delete;

    void Add(CStep step);
    // The step added last, to add to it.
    CStep& LastStep() { return m_steps.back(); }
    void Start();

    // Ends the run as failed: the current step, `reason` and the last
    // screenshot are written to the error output; the process exits.
    [[noreturn]] void Fail(const std::string& reason);
    // Fails with `reason` unless `condition` holds.
    void Expect(bool condition, const std::string& reason);

    // After the program's event loop has ended: true when every step was
    // done (the steps left are checked here, since no tick runs any more:
    // what each waits for must hold).
    bool Conclude();

    // A screenshot within the current step, named after it and `what`.
    void ScreenshotWithin(const std::string& what);

    const std::string& LastScreenshot() const { return m_lastScreenshot; }
    const std::string& Folder() const { return m_folder; }

private:
    void Tick();
    void Screenshot(const std::string& name);
    void CheckForBoxes(const CStep& step);
    void Watch(std::chrono::seconds limit);

    std::string m_run;
    std::string m_folder;
    std::vector<CStep> m_steps;
    std::atomic<int> m_current{0};
    bool m_started = false;
    std::chrono::steady_clock::time_point m_stepStart;
    std::chrono::steady_clock::time_point m_nextInput;
    bool m_inputQueued = false;
    CInput m_input;
    std::string m_lastScreenshot;
    long m_resourceMisses = 0;
    wxTimer m_timer;
    std::atomic<bool> m_over{false};
    std::chrono::seconds m_limit;
    std::thread m_watchdog;
};

} // namespace e2e
