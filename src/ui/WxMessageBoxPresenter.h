#pragma once

#include "base/MessageBoxPresenter.h"

// The presenter that shows real message boxes. A box asked for on another
// thread (the publish worker) is shown by the user-interface thread while
// the asking thread waits for the answer; the box is modal to every
// top-level window of the program, owned by the owner's top-level window
// when the owner still exists.
class CWxMessageBoxPresenter : public CMessageBoxPresenter {
public:
    int Show(CWnd* owner, const CString& text, const CString& caption, unsigned type) override;
    // The application's main window (CWinApp::GetMainWnd).
    CWnd* MainWindow() override;
    // Null on a thread other than the user-interface thread.
    CWnd* FocusWindow() override;
    bool IsWindow(const CWnd* window) override;
};
