#include "ui/WinApp.h"

CWinApp* CWinApp::Current()
{
    return dynamic_cast<CWinApp*>(wxApp::GetInstance());
}

bool CWinApp::OnInit()
{
    // The program reads its own arguments: the toolkit's command-line parser is not used.
    return InitInstance();
}

int CWinApp::OnExit()
{
    const int code = ExitInstance();
    wxApp::OnExit();
    return code;
}
