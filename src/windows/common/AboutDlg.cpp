#include "windows/common/AboutDlg.h"

#include "ui/WindowPaint.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/common/VersionPicture.h"
#include "windows/shell/ShellResourceIds.h"

#include <wx/event.h>
#include <wx/window.h>

CAboutDlg::CAboutDlg(CWnd* parent)
    : CDialog(IDD_ABOUT, parent),
      m_picture(CUiBitmap::Load(IDB_SPLASH)),
      m_font(MakeVersionFont())
{
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetPaintsWholeBackground();
    // Bound after the dialog's own key handling, so run before it: every
    // key closes the box, not only Escape, and none reaches anything else.
    wxWindow* window = GetWx();
    // With no control to hold it, the box itself takes the keyboard focus,
    // or no key would reach it.
    window->SetCanFocus(true);
    window->SetFocus();
    window->Bind(wxEVT_CHAR_HOOK, [hook = HookToken()](wxKeyEvent&) {
        if (auto* dialog = static_cast<CAboutDlg*>(hook->wnd))
            dialog->EndDialog(IDCANCEL);
    });
    const auto close = [hook = HookToken()](wxMouseEvent&) {
        if (auto* dialog = static_cast<CAboutDlg*>(hook->wnd))
            dialog->EndDialog(IDCANCEL);
    };
    window->Bind(wxEVT_LEFT_DOWN, close);
    window->Bind(wxEVT_RIGHT_DOWN, close);
    window->Bind(wxEVT_MIDDLE_DOWN, close);
    return true;
}

void CAboutDlg::OnPaint(CWindowPaint& paint)
{
    DrawVersionPicture(paint.GetDC(), m_picture, m_font);
}
