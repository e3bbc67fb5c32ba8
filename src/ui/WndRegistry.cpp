/*
 * Keeps two maps in step under one mutex: each object's current window, and each window's objects
 * in attach order.
 */
#include "ui/WndRegistry.h"

#include <algorithm>

CWndRegistry& CWndRegistry::Instance()
{
    static CWndRegistry registry;
    return registry;
}

void CWndRegistry::Add(CWnd* wnd)
{
    std::lock_guard lock(m_mutex);
    m_live.emplace(wnd, nullptr);
}

void CWndRegistry::Remove(CWnd* wnd)
{
    // Detach takes the mutex itself and std::mutex is not recursive, so it must run before the
    // lock here.
    Detach(wnd);
    std::lock_guard lock(m_mutex);
    m_live.erase(wnd);
}

void CWndRegistry::Attach(CWnd* wnd, wxWindow* window)
{
    // Dropping the earlier link first keeps wnd from being listed twice and moves it to the back.
    Detach(wnd);
    std::lock_guard lock(m_mutex);
    m_live[wnd] = window;
    m_byWindow[window].push_back(wnd);
}

void CWndRegistry::Detach(CWnd* wnd)
{
    std::lock_guard lock(m_mutex);
    auto live = m_live.find(wnd);
    if (live == m_live.end() || !live->second)
        return;
    auto wrappers = m_byWindow.find(live->second);
    if (wrappers != m_byWindow.end()) {
        auto& list = wrappers->second;
        list.erase(std::remove(list.begin(), list.end(), wnd), list.end());
        if (list.empty())
            m_byWindow.erase(wrappers);
    }
    live->second = nullptr;
}

// Looks the pointer up without dereferencing it, so a destroyed object's address may be passed.
bool CWndRegistry::IsWindow(const CWnd* wnd) const
{
    std::lock_guard lock(m_mutex);
    auto live = m_live.find(wnd);
    return live != m_live.end() && live->second;
}

CWnd* CWndRegistry::FromWindow(const wxWindow* window) const
{
    std::lock_guard lock(m_mutex);
    auto wrappers = m_byWindow.find(window);
    // With A then B attached, B answers; once B detaches, A does.
    return wrappers == m_byWindow.end() || wrappers->second.empty() ? nullptr : wrappers->second.back();
}
