#pragma once

#include <mutex>
#include <unordered_map>
#include <vector>

class CWnd;
class wxWindow;

// The live CWnd objects and the toolkit windows they wrap. IsWindow may be
// asked from any thread (the publish worker checks its box owner); the
// other operations run on the user-interface thread. Several CWnd may wrap
// one toolkit window (a template control and the member that subclasses
// it); the one attached last answers FromWindow.
class CWndRegistry {
public:
    static CWndRegistry& Instance();

    void Add(CWnd* wnd);
    void Remove(CWnd* wnd);
    void Attach(CWnd* wnd, wxWindow* window);
    void Detach(CWnd* wnd);

    // True while `wnd` exists and has a window.
    bool IsWindow(const CWnd* wnd) const;
    // The CWnd attached last to `window`, or null.
    CWnd* FromWindow(const wxWindow* window) const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<const CWnd*, wxWindow*> m_live; // null while without a window
    std::unordered_map<const wxWindow*, std::vector<CWnd*>> m_byWindow;
};
