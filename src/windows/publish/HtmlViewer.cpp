/*
 * Puts a wxWebView where a placeholder control of the parent lies and wraps it as a CWnd.
 * Navigations reported by the engine pass through OnBeforeNavigate2, which lets them go on or
 * turns them into a command and has the event vetoed.
 */
#include "windows/publish/HtmlViewer.h"

#include "editing/AppAddress.h"
#include "ui/WxId.h"
#include "ui/WxText.h"
#include "windows/shell/WindowEdges.h"

#include <wx/filename.h>
#include <wx/webview.h>

CHtmlViewer::~CHtmlViewer()
{
    DestroyWindow();
}

bool CHtmlViewer::IsEngineAvailable()
{
    return wxWebView::IsBackendAvailable(wxASCII_STR(wxWebViewBackendDefault));
}

bool CHtmlViewer::CreateOverControl(int controlId, CWnd* parent)
{
    // A viewer that already has a window refuses a second view.
    if (HasWindow() || !parent || !parent->GetWx() || !IsEngineAvailable())
        return false;
    CWnd* control = parent->GetDlgItem(controlId);
    if (!control)
        return false;
    const CRect rect = GetRectInParent(*control);
    wxWebView* view = wxWebView::New(parent->GetWx(), ToWxId(controlId), wxString(), wxPoint(rect.left, rect.top),
                                     wxSize(rect.Width(), rect.Height()));
    if (!view)
        return false;
    m_view = view;
    AttachOwned(view, false);
    // The handler holds the hook token instead of this. If the token no longer leads to a viewer,
    // the cast gives null and the navigation goes on untouched.
    view->Bind(wxEVT_WEBVIEW_NAVIGATING, [hook = HookToken()](wxWebViewEvent& e) {
        auto* viewer = dynamic_cast<CHtmlViewer*>(hook->wnd);
        if (!viewer)
            return;
        bool cancel = false;
        viewer->OnBeforeNavigate2(FromWx(e.GetURL()), cancel);
        if (cancel)
            e.Veto();
    });
    view->Show();
    return true;
}

void CHtmlViewer::Navigate(const CString& path)
{
    // LoadURL takes an address, so the path is turned into a file URL first.
    if (m_view)
        m_view->LoadURL(wxFileName::FileNameToURL(wxFileName(ToWx(path))));
}

CString CHtmlViewer::GetLocationUrl() const
{
    return m_view && HasWindow() ? FromWx(m_view->GetCurrentURL()) : CString();
}

void CHtmlViewer::OnBeforeNavigate2(const CString& address, bool& cancel)
{
    if (std::optional<CString> command = CAppAddress::CommandOf(address)) {
        cancel = true;
        OnAppCommand(*command);
    }
}
