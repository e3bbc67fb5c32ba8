/*
 * Answers message boxes from a script instead of a user, recording each one. While holding is on,
 * Show blocks its thread until another thread calls AnswerHeldBox, and WaitForHeldBox lets that
 * thread see the box first. Otherwise Show takes the next queued answer, or the default button
 * when the queue is empty. One mutex guards the state, and one condition variable signals both a
 * new held box and an answer.
 */
#include "services/ScriptedMessageBoxPresenter.h"

#include "services/MessageBoxButtons.h"

int CScriptedMessageBoxPresenter::Show(CWnd* owner, const CString& text, const CString& caption, unsigned type)
{
    std::unique_lock lock(m_mutex);
    CMessageBoxRecord record{owner, text, caption, type, std::this_thread::get_id()};
    m_boxes.push_back(record);
    if (m_hold) {
        // The box lives on the waiting thread's stack and the list holds just its address.
        // AnswerHeldBox sets the answer and removes the address under one lock, so no pointer is
        // left behind when Show returns.
        HeldBox box{record, std::nullopt};
        m_held.push_back(&box);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return box.answer.has_value(); });
        return *box.answer;
    }
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return DefaultButtonOf(type);
}

CWnd* CScriptedMessageBoxPresenter::MainWindow()
{
    std::lock_guard lock(m_mutex);
    return m_main;
}

CWnd* CScriptedMessageBoxPresenter::FocusWindow()
{
    std::lock_guard lock(m_mutex);
    // The focus belongs to the thread that set it; other threads get null.
    return std::this_thread::get_id() == m_focusThread ? m_focus : nullptr;
}

bool CScriptedMessageBoxPresenter::IsWindow(const CWnd* window)
{
    std::lock_guard lock(m_mutex);
    return window && m_windows.count(window) != 0;
}

void CScriptedMessageBoxPresenter::QueueAnswer(int button)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(button);
}

std::vector<CMessageBoxRecord> CScriptedMessageBoxPresenter::Boxes() const
{
    std::lock_guard lock(m_mutex);
    return m_boxes;
}

void CScriptedMessageBoxPresenter::ClearBoxes()
{
    std::lock_guard lock(m_mutex);
    m_boxes.clear();
}

void CScriptedMessageBoxPresenter::HoldBoxes(bool hold)
{
    std::lock_guard lock(m_mutex);
    // Turning holding off does not release boxes already held; each still needs its AnswerHeldBox.
    m_hold = hold;
}

std::optional<CMessageBoxRecord> CScriptedMessageBoxPresenter::WaitForHeldBox(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The mark makes each held box come up once: with two open, the first call returns the older
    // and the second the newer.
    auto untaken = [&]() -> HeldBox* {
        for (HeldBox* box : m_held) {
            if (!box->taken)
                return box;
        }
        return nullptr;
    };
    if (!m_changed.wait_for(lock, timeout, [&] { return untaken() != nullptr; }))
        return std::nullopt;
    HeldBox* box = untaken();
    box->taken = true;
    return box->record;
}

void CScriptedMessageBoxPresenter::AnswerHeldBox(int button)
{
    std::lock_guard lock(m_mutex);
    if (m_held.empty())
        return;
    // The oldest box gets the answer, whether or not WaitForHeldBox has returned it. With none
    // held, the answer is dropped, not kept for later.
    m_held.front()->answer = button;
    m_held.pop_front();
    // Several Show calls and a WaitForHeldBox may wait on this one variable, so waking a single
    // thread could wake the wrong one.
    m_changed.notify_all();
}

void CScriptedMessageBoxPresenter::SetMainWindow(CWnd* window)
{
    std::lock_guard lock(m_mutex);
    m_main = window;
    if (window)
        m_windows.insert(window);
}

void CScriptedMessageBoxPresenter::SetFocusWindow(CWnd* window)
{
    std::lock_guard lock(m_mutex);
    m_focus = window;
    m_focusThread = std::this_thread::get_id();
    if (window)
        m_windows.insert(window);
}

void CScriptedMessageBoxPresenter::AddWindow(CWnd* window)
{
    std::lock_guard lock(m_mutex);
    m_windows.insert(window);
}

void CScriptedMessageBoxPresenter::RemoveWindow(CWnd* window)
{
    std::lock_guard lock(m_mutex);
    m_windows.erase(window);
    if (m_main == window)
        m_main = nullptr;
    if (m_focus == window)
        m_focus = nullptr;
}
