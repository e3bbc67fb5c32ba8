#pragma once

#include "base/CString.h"

class CWnd; // a window of the window layer; shell core only passes it on

// Box types and results carry the platform's message-box values.
namespace mb {
constexpr unsigned OK = 0x0000;
constexpr unsigned OKCANCEL = 0x0001;
constexpr unsigned YESNOCANCEL = 0x0003;
constexpr unsigned YESNO = 0x0004;
constexpr unsigned ICONERROR = 0x0010;
constexpr unsigned ICONQUESTION = 0x0020;
constexpr unsigned ICONWARNING = 0x0030;
constexpr unsigned ICONINFORMATION = 0x0040;
constexpr unsigned DEFBUTTON1 = 0x0000;
constexpr unsigned DEFBUTTON2 = 0x0100;
constexpr unsigned DEFBUTTON3 = 0x0200;
constexpr unsigned TASKMODAL = 0x2000;
constexpr unsigned TYPEMASK = 0x000F;
constexpr unsigned ICONMASK = 0x00F0;
constexpr unsigned DEFMASK = 0x0F00;
} // namespace mb

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows message boxes for the message-box functions. The window layer
// installs one that shows real boxes (a box asked for on a worker thread is
// shown by the user-interface thread while the worker waits for the answer);
// tests install a scripted one.
class CMessageBoxPresenter {
public:
    virtual ~CMessageBoxPresenter() = default;

    // Shows a box and returns the button that closed it (IDOK, IDCANCEL,
    // IDYES, IDNO). Callable from any thread. `owner` may have been
    // destroyed since IsWindow said it exists (another thread closes
    // windows); the presenter then shows the box without it.
    virtual int Show(CWnd* owner, const CString& text, const CString& caption, unsigned type) = 0;

    // The main window; null when there is none.
    virtual CWnd* MainWindow() = 0;

    // The window with the keyboard focus on the calling thread; null on a
    // thread without windows.
    virtual CWnd* FocusWindow() = 0;

    // True while `window` still exists.
    virtual bool IsWindow(const CWnd* window) = 0;
};

// The presenter that the message-box functions use, set by the window layer
// at start-up and by tests; not owned, null until set. Without one a box is
// written to the standard error stream and answered with its declining
// button (see DeclineButtonOf), so that no question is ever taken as agreed.
void SetMessageBoxPresenter(CMessageBoxPresenter* presenter);
CMessageBoxPresenter* GetMessageBoxPresenter();
