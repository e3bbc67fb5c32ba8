#pragma once

#include "ui/UiBitmap.h"
#include "ui/Wnd.h"

#include <wx/font.h>

#include <memory>

class wxEvent;

// The start-up splash: bitmap 221 with the program's version over it,
// dismissed by a 750-millisecond timer or the first key or mouse press.
// Its creation loads the font and the picture but makes no window, so no
// splash is ever shown and the first input reaches the program as usual.
class CSplashWnd : public CWnd {
public:
    CSplashWnd() = default;

    static void EnableSplashScreen(bool enable);
    // When enabled and no splash exists: makes one and creates it; a
    // creation that fails destroys the object again.
    static void ShowSplashScreen(CWnd* mainWindow);
    // While a splash exists, a key press or a mouse button press hides it
    // and is consumed (true); anything else goes on (false).
    static bool PreTranslateAppMessage(const wxEvent& event);
    // Destroys the splash and repaints the main window.
    static void HideSplashScreen();
    static bool IsSplashShown() { return s_splash != nullptr; }

    // The 8-point Verdana font and bitmap 221; false: the splash makes no
    // window of its own.
    bool Create(CWnd* mainWindow);

protected:
    // The bitmap at the origin at its own size, then string 62776, a blank
    // and string 62727 at (379, 12) in the font, over a transparent
    // background.
    void OnPaint(CWindowPaint& paint) override;
    void OnTimer(int id) override;

private:
    wxFont m_font;
    CUiBitmap m_bitmap;

    static bool s_enabled;
    static std::unique_ptr<CSplashWnd> s_splash; // the one splash, null when none
};
