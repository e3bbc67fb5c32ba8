#pragma once

#include "ui/CmdTarget.h"

#include <wx/app.h>

class CWnd;

// The application glue: the toolkit's application object with the
// application's command map, the end of every command route, and the main
// window. The program's application derives from it and does its start-up
// in InitInstance and its shut-down in ExitInstance.
class CWinApp : public wxApp, public CCmdTarget {
public:
    // The running application when it is a CWinApp, else null.
    static CWinApp* Current();

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }

    CWnd* GetMainWnd() const { return m_pMainWnd; }
    void SetMainWnd(CWnd* wnd) { m_pMainWnd = wnd; }

    bool OnInit() override;
    int OnExit() override;

private:
    CWnd* m_pMainWnd = nullptr;
};
