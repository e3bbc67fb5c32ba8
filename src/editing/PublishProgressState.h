#pragma once

#include "base/CString.h"

#include <array>

class CPublishJob;
class CPublishStatusListener;
class CWnd;

// The rules of the publish progress dialog, without its windows. A run
// begins, shows its progress and ends with exactly one final status: 100
// (success) or -1 (failure or interruption). Only that status ends the
// dialog: Cancel, Escape and a close request merely ask the job to stop,
// since the worker goes on reporting until its final status. A status after
// the final one changes nothing.
class CPublishProgressState {
public:
    enum class EAction {
        Show,   // show the percentage, the text and the bar position
        Finish, // the final status: end the dialog (after showing a 100)
        Ignore, // a status after the end
    };

    // The bitmap ids of the animation, shown in this order, one a second.
    static constexpr std::array<int, 9> kAnimationFrames{354, 347, 348, 349, 350, 351, 352, 353, 346};
    static constexpr int kAnimationTimer = 1;
    static constexpr int kAnimationPeriod = 1000;

    // Begins a new run (not succeeded, not ended, no stop asked), then hands
    // the job the listener and the owner of its boxes and starts it; answers
    // the page path of a preview (empty for a publication). The job may
    // report its final status before it returns.
    CString Start(CPublishJob& job, CPublishStatusListener& listener, CWnd* owner, bool preview);
    // Takes one status of the run.
    EAction OnStatus(int percent);
    // Cancel, Escape or a close request: the success flag drops and, while
    // the run goes on, the job is asked once to stop. Never ends the run.
    void RequestStop(CPublishJob& job);

    bool IsRunning() const { return m_running; }
    bool IsEnded() const { return m_ended; }
    bool IsStopRequested() const { return m_stopRequested; }
    bool Succeeded() const { return m_succeeded; }

    // The percentage label: "75%".
    static CString PercentText(int percent);
    // The animation frame after `index`, back to 0 after the last.
    static int NextFrame(int index);

private:
    bool m_running = false;
    bool m_ended = false;
    bool m_stopRequested = false;
    bool m_succeeded = false;
};
