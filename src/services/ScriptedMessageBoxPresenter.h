#pragma once

#include "base/MessageBoxPresenter.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

// One box as the scripted presenter saw it.
struct CMessageBoxRecord {
    CWnd* owner = nullptr;
    CString text;
    CString caption;
    unsigned type = 0;
    std::thread::id thread;
};

// A presenter for tests: records every box and answers from a script. Queued
// answers are used in order; without one a box is answered with its default
// button. With holding on, a box waits (on the thread that raised it) until
// the test answers it, as a real box blocks its caller. Windows are opaque
// pointers that the test declares; the focus window is reported only on the
// thread that set it, as a worker thread has no focus. Thread-safe.
class CScriptedMessageBoxPresenter : public CMessageBoxPresenter {
public:
    int Show(CWnd* owner, const CString& text, const CString& caption, unsigned type) override;
    CWnd* MainWindow() override;
    CWnd* FocusWindow() override;
    bool IsWindow(const CWnd* window) override;

    void QueueAnswer(int button);
    std::vector<CMessageBoxRecord> Boxes() const;
    void ClearBoxes();

    // Boxes shown from now on wait for AnswerHeldBox.
    void HoldBoxes(bool hold);
    // The next box waiting for an answer, once one is raised; nothing when
    // none is raised within the timeout.
    std::optional<CMessageBoxRecord> WaitForHeldBox(std::chrono::milliseconds timeout);
    // Answers the oldest waiting box.
    void AnswerHeldBox(int button);

    // `window` exists until RemoveWindow; the main window exists too.
    void SetMainWindow(CWnd* window);
    void SetFocusWindow(CWnd* window);
    void AddWindow(CWnd* window);
    void RemoveWindow(CWnd* window);

private:
    struct HeldBox {
        CMessageBoxRecord record;
        std::optional<int> answer;
        bool taken = false; // handed to the test by WaitForHeldBox
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<CMessageBoxRecord> m_boxes;
    std::deque<int> m_answers;
    bool m_hold = false;
    std::deque<HeldBox*> m_held; // boxes waiting on their threads, oldest first
    CWnd* m_main = nullptr;
    CWnd* m_focus = nullptr;
    std::thread::id m_focusThread;
    std::set<const CWnd*> m_windows;
};
