#include "ui/WxMessageBoxPresenter.h"

#include "ui/DialogOwner.h"
#include "ui/MessageBoxStyle.h"
#include "ui/UiThread.h"
#include "ui/WinApp.h"
#include "ui/Wnd.h"
#include "ui/WndRegistry.h"
#include "ui/WxText.h"

#include <wx/msgdlg.h>
// after msgdlg.h, which declares the generic box's base
#include <wx/generic/msgdlgg.h>

namespace {

// On the user-interface thread. The owner is checked again here: it may
// have gone while the request waited in the queue.
int ShowBox(CWnd* owner, const CString& text, const CString& caption, unsigned type)
{
    CWnd* liveOwner = CWndRegistry::Instance().IsWindow(owner) ? owner : nullptr;
    wxWindow* parent = liveOwner ? DialogOwnerWindow(liveOwner) : nullptr;
    // The generic box is a real toolkit dialog: modal to all top-level
    // windows and closable like any other dialog.
    wxGenericMessageDialog box(parent, ToWx(text), ToWx(caption), MessageBoxStyle(type));
    return MessageBoxResult(type, box.ShowModal());
}

} // namespace

int CWxMessageBoxPresenter::Show(CWnd* owner, const CString& text, const CString& caption, unsigned type)
{
    return CallOnUiThread([=] { return ShowBox(owner, text, caption, type); }).value_or(MessageBoxFallback(type));
}

CWnd* CWxMessageBoxPresenter::MainWindow()
{
    return CallOnUiThread([]() -> CWnd* {
               CWinApp* app = CWinApp::Current();
               return app ? app->GetMainWnd() : nullptr;
           })
        .value_or(nullptr);
}

CWnd* CWxMessageBoxPresenter::FocusWindow()
{
    return wxIsMainThread() ? CWnd::GetFocus() : nullptr;
}

bool CWxMessageBoxPresenter::IsWindow(const CWnd* window)
{
    return window && CWndRegistry::Instance().IsWindow(window);
}
