#pragma once

#include "base/CString.h"

class CWnd;

// What model code asks of the main window, through the application object
// (which implements it; tests use a double).
class CMainWindowServices {
public:
    virtual ~CMainWindowServices() = default;

    // The main frame; null without a running user-interface thread.
    virtual CWnd* GetMainWindow() = 0;

    // How many pixels the main window is wider than 800 (taller than 569),
    // else 0: the room by which pages grow their controls.
    virtual int GetExtraWidth() const = 0;
    virtual int GetExtraHeight() const = 0;

    // Shows the text in the first pane of the status bar at once.
    virtual void SetStatusText(const CString& text) = 0;
};
