/*
 * Plays a list of steps inside the program's event loop, driven by a one-shot timer that Tick
 * restarts. For the current step Tick lets the action fill the input queue, sends the queued
 * events one per tick with their pauses, asks for the effect, then takes the screenshot and moves
 * on. Steps are to be added before Start, because the watchdog thread launched there reads the
 * list without a lock; m_current and m_over are atomic because both threads use them. Conclude
 * comes after the event loop has ended.
 */
#include "tests/e2e/StepScript.h"

#include "tests/e2e/RootScreenshot.h"

#include "res/ResourceLibrary.h"

#include <wx/msgdlg.h>
// after msgdlg.h, which declares the generic box's base
#include <wx/generic/msgdlgg.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

// Also the grain of all pauses: the next event goes out on the first tick after its pause is over,
// so a pause may last longer than asked but not shorter.
constexpr int kTickMilliseconds = 30;
// After a pointer move, before the button: the toolkit sees the pointer
// enter the control first.
constexpr int kAfterMove = 80;
constexpr int kAfterClick = 250;
constexpr int kAfterKey = 60;

// A step's name as part of a file name.
std::string FileNamePart(const std::string& name)
{
    // Each run of other characters becomes one dash, with none at either end: "Open: the item"
    // gives "open-the-item".
    std::string part;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            part += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        else if (!part.empty() && part.back() != '-')
            part += '-';
    }
    while (!part.empty() && part.back() == '-')
        part.pop_back();
    return part;
}

std::string TwoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

namespace e2e {

void CInput::Add(std::function<void()> send, int pauseMilliseconds)
{
    m_events.push_back({std::move(send), pauseMilliseconds});
}

void CInput::MoveTo(wxPoint at)
{
    Add([at] { wxUIActionSimulator().MouseMove(at); }, kAfterMove);
}

void CInput::Click(wxPoint at)
{
    Pause(200);
    // Two moves: the control under the pointer sees it enter, then move.
    MoveTo(at + wxPoint(1, 0));
    MoveTo(at);
    Add([] { wxUIActionSimulator().MouseClick(); }, kAfterClick);
}

void CInput::DoubleClick(wxPoint at)
{
    MoveTo(at);
    Add([] { wxUIActionSimulator().MouseDblClick(); }, kAfterClick);
}

void CInput::Drag(wxPoint from, wxPoint to)
{
    MoveTo(from);
    Add([] { wxUIActionSimulator().MouseDown(); }, kAfterMove);
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing keeps the integer steps even and makes the last one land
        // exactly on `to`: for a distance of 10 the offsets are 1, 3, 5, 6, 8 and 10.
        const wxPoint at = from + (to - from) * step / kSteps;
        Add([at] { wxUIActionSimulator().MouseMove(at); }, kAfterMove);
    }
    Add([] { wxUIActionSimulator().MouseUp(); }, kAfterClick);
}

void CInput::Type(const std::string& text)
{
    // A few characters per event, so that a long path does not stall a tick.
    for (size_t start = 0; start < text.size(); start += 8) {
        const std::string part = text.substr(start, 8);
        Add([part] { wxUIActionSimulator().Text(part.c_str()); }, kAfterKey);
    }
}

void CInput::TypeAtOnce(const std::string& text)
{
    Add([text] { wxUIActionSimulator().Text(text.c_str()); }, kAfterKey);
}

void CInput::Key(int key, int modifiers)
{
    Add([key, modifiers] { wxUIActionSimulator().Char(key, modifiers); }, kAfterKey * 2);
}

void CInput::KeyIf(std::function<bool()> condition, int key)
{
    Add(
        [condition = std::move(condition), key] {
            if (condition())
                wxUIActionSimulator().Char(key);
        },
        kAfterKey * 2);
}

void CInput::Pause(int milliseconds)
{
    Add([] {}, milliseconds);
}

int CInput::SendNext()
{
    // The queue must not be empty. The event leaves it before it is sent, so that a tick run from
    // within send() finds the next event and does not send this one twice.
    CEvent event = std::move(m_events.front());
    m_events.pop_front();
    event.send();
    return event.pauseMilliseconds;
}

CStepScript::CStepScript(std::string run, std::string folder, std::chrono::seconds limit)
    : m_run(std::move(run)),
      m_folder(std::move(folder)),
      m_limit(limit)
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
}

CStepScript::~CStepScript()
{
    // Set before the join: the watchdog looks at it every 100 ms and would otherwise hold up the
    // destructor until the time limit, and then end the process.
    m_over = true;
    m_timer.Stop();
    if (m_watchdog.joinable())
        m_watchdog.join();
}

void CStepScript::Add(CStep step)
{
    m_steps.push_back(std::move(step));
}

void CStepScript::Start()
{
    std::filesystem::create_directories(m_folder);
    m_stepStart = std::chrono::steady_clock::now();
    m_nextInput = m_stepStart;
    m_watchdog = std::thread([this, limit = m_limit] { Watch(limit); });
    m_timer.StartOnce(kTickMilliseconds);
}

void CStepScript::Watch(std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!m_over && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (m_over)
        return;
    // Read once, so that the bounds check and the access use the same index even if the other
    // thread moves on in between.
    const int current = m_current;
    const std::string name = current < static_cast<int>(m_steps.size()) ? m_steps[current].name : "(end)";
    std::fprintf(stderr,
                 "e2e %s: FAILED at step %d \"%s\": the run took longer than %lld s (the event loop "
                 "stalled)\n",
                 m_run.c_str(), current + 1, name.c_str(), static_cast<long long>(limit.count()));
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, which could hang on the stalled main
    // thread. It does not flush stdio either, hence the fflush before it.
    _exit(1);
}

void CStepScript::Fail(const std::string& reason)
{
    // Keeps the watchdog from reporting a failure of its own while the screenshot is being taken.
    m_over = true;
    const int current = m_current;
    const std::string name = current < static_cast<int>(m_steps.size()) ? m_steps[current].name : "(end)";
    const std::string shot = m_folder + "/" + m_run + "-" + TwoDigits(current + 1) + "-FAILED.png";
    const bool taken = SaveRootScreenshot(shot);
    std::fprintf(stderr, "e2e %s: FAILED at step %d \"%s\": %s\n  last screenshot: %s\n  screen at the failure: %s\n",
                 m_run.c_str(), current + 1, name.c_str(), reason.c_str(),
                 m_lastScreenshot.empty() ? "(none yet)" : m_lastScreenshot.c_str(),
                 taken ? shot.c_str() : "(could not be taken)");
    std::fflush(stderr);
    _exit(1);
}

void CStepScript::Expect(bool condition, const std::string& reason)
{
    if (!condition)
        Fail(reason);
}

void CStepScript::Screenshot(const std::string& name)
{
    const std::string path =
        m_folder + "/" + m_run + "-" + TwoDigits(m_current + 1) + "-" + FileNamePart(name) + ".png";
    Expect(SaveRootScreenshot(path), "the screenshot " + path + " could not be taken (xwd -root)");
    // Set only once the file is saved, so a failure report names a picture that was really taken.
    m_lastScreenshot = path;
    std::fprintf(stdout, "e2e %s: step %d done: %s (%s)\n", m_run.c_str(), m_current + 1, name.c_str(), path.c_str());
    std::fflush(stdout);
}

void CStepScript::ScreenshotWithin(const std::string& what)
{
    Screenshot(m_steps[m_current].name + " " + what);
}

void CStepScript::CheckForBoxes(const CStep& step)
{
    for (wxWindow* top : wxTopLevelWindows) {
        auto* box = dynamic_cast<wxGenericMessageDialog*>(top);
        if (!box || !box->IsShown())
            continue;
        const std::string caption = box->GetTitle().utf8_string();
        const bool allowed = caption == step.allowedBox || (step.allowedBoxCaptionId != 0 &&
                                                            caption == LoadResString(step.allowedBoxCaptionId).str());
        if (!allowed)
            Fail("a message box the script did not expect: \"" + caption + "\": " + box->GetMessage().utf8_string());
    }
}

void CStepScript::Tick()
{
    // The next tick's timer first: should anything below enter a modal
    // loop, that loop runs the next tick.
    if (m_over)
        return;
    m_timer.StartOnce(kTickMilliseconds);
    if (m_current >= static_cast<int>(m_steps.size()))
        return;
    CStep& step = m_steps[m_current];
    CheckForBoxes(step);
    if (step.observe)
        step.observe();
    const auto now = std::chrono::steady_clock::now();
    if (!m_input.Empty()) {
        if (now >= m_nextInput)
            m_nextInput = now + std::chrono::milliseconds(m_input.SendNext());
        return;
    }
    // The pause after the last event has to pass too, before the effect is asked for.
    if (now < m_nextInput)
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_stepStart).count();
    if (!m_inputQueued) {
        // An action must queue its input only when it answers true. Events queued along with a
        // false would be sent, and the action would then be asked again and queue them a second
        // time.
        if (step.act && !step.act(m_input)) {
            if (elapsed > step.timeoutMilliseconds)
                Fail("what the step acts on did not come about within " + std::to_string(elapsed) + " ms");
            return;
        }
        m_inputQueued = true;
        return;
    }
    // The effect is asked for before the time is looked at, so a step whose input alone outlasted
    // the timeout still passes if its effect is there. The time runs from the step's start, input
    // included.
    if (step.done && !step.done()) {
        if (elapsed > step.timeoutMilliseconds)
            Fail("timed out after " + std::to_string(elapsed) + " ms waiting for the step's effect");
        return;
    }
    // m_resourceMisses stays 0, so the very first miss ends the run, at the end of the step during
    // which it came about.
    if (const CResourceLibrary* library = GetResourceModule()) {
        if (library->QuietMissCount() > m_resourceMisses)
            Fail("a resource lookup found nothing (" + std::to_string(library->QuietMissCount()) + " in all)");
    }
    // Comes before the increment, since the file's number is taken from m_current. The next step's
    // clock starts after it, so the time the picture takes is not charged to that step.
    Screenshot(step.name);
    ++m_current;
    m_inputQueued = false;
    m_stepStart = std::chrono::steady_clock::now();
}

bool CStepScript::Conclude()
{
    m_over = true;
    m_timer.Stop();
    const int count = static_cast<int>(m_steps.size());
    // A step counts here if its input was already queued, or it has no action, and its effect
    // holds. If the click of step 9 of 10 closes the program, step 9 passes on its effect, and
    // step 10 then needs only its own effect, even if it has an action. A step with an action that
    // had not yet queued its input when the program ended stops the loop at once.
    while (m_current < count && (m_inputQueued || !m_steps[m_current].act) &&
           (!m_steps[m_current].done || m_steps[m_current].done())) {
        std::fprintf(stdout, "e2e %s: step %d done: %s (the program has ended)\n", m_run.c_str(), m_current + 1,
                     m_steps[m_current].name.c_str());
        ++m_current;
        // The steps after the one that ended the program send no input.
        m_inputQueued = true;
    }
    // Unlike Fail this returns to the caller, who has to turn the answer into the exit status.
    if (m_current < count) {
        std::fprintf(stderr, "e2e %s: FAILED: the program ended at step %d \"%s\"\n  last screenshot: %s\n",
                     m_run.c_str(), m_current + 1, m_steps[m_current].name.c_str(), m_lastScreenshot.c_str());
        return false;
    }
    std::fprintf(stdout, "e2e %s: all %d steps done\n", m_run.c_str(), count);
    return true;
}

} // namespace e2e
