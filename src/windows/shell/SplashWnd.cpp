#include "windows/shell/SplashWnd.h"

#include "ui/ResourceSource.h"
#include "ui/WinApp.h"
#include "ui/WindowPaint.h"
#include "ui/WxText.h"
#include "windows/shell/ShellResourceIds.h"

#include <wx/dc.h>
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
    m_font = wxFont(wxFontInfo(8).FaceName("Verdana"));
    m_bitmap = CUiBitmap::Load(IDB_SPLASH);
    return false;
}

void CSplashWnd::OnPaint(CWindowPaint& paint)
{
    wxDC& dc = paint.GetDC();
    if (!m_bitmap.IsEmpty())
        dc.DrawBitmap(m_bitmap.GetWx(), 0, 0);
    dc.SetFont(m_font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(ToWx(LoadUiString(IDS_VERSION_LABEL) + " " + LoadUiString(IDS_VERSION)), 379, 12);
}

void CSplashWnd::OnTimer(int id)
{
    HideSplashScreen();
}
