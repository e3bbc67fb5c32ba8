#include "windows/shell/SplashWnd.h"

#include "ui/WinApp.h"
#include "ui/WindowPaint.h"
#include "windows/common/VersionPicture.h"
#include "windows/shell/ShellResourceIds.h"

#include <wx/event.h>

bool CSplashWnd::s_enabled = false;
std::unique_ptr<CSplashWnd> CSplashWnd::s_splash;

void CSplashWnd::EnableSplashScreen(bool enable)
{
    s_enabled = enable;
}

void CSplashWnd::ShowSplashScreen(CWnd* mainWindow)
{
    if (!s_enabled || s_splash)
        return;
    s_splash = std::make_unique<CSplashWnd>();
    if (s_splash->Create(mainWindow)) {
        s_splash->UpdateWindow();
    } else {
        s_splash.reset();
    }
}

bool CSplashWnd::PreTranslateAppMessage(const wxEvent& event)
{
    if (!s_splash)
        return false;
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_KEY_DOWN && type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN) {
        return false;
    }
    HideSplashScreen();
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    if (s_splash)
        s_splash->DestroyWindow();
    s_splash.reset();
    CWinApp* app = CWinApp::Current();
    if (CWnd* mainWindow = app ? app->GetMainWnd() : nullptr)
        mainWindow->UpdateWindow();
}

bool CSplashWnd::Create(CWnd* mainWindow)
{
    m_font = MakeVersionFont();
    m_bitmap = CUiBitmap::Load(IDB_SPLASH);
    return false;
}

void CSplashWnd::OnPaint(CWindowPaint& paint)
{
    DrawVersionPicture(paint.GetDC(), m_bitmap, m_font);
}

void CSplashWnd::OnTimer(int id)
{
    HideSplashScreen();
}
