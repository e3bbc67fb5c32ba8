#pragma once

#include "base/CString.h"
#include "ui/Wnd.h"

class wxWebView;
class wxWebViewEvent;

// The embedded web browser of the preview page: a child window over the
// platform's web engine (wxWebView). Addresses that begin with "app:" (in
// any case) never navigate: their rest goes to OnAppCommand.
class CHtmlViewer : public CWnd {
public:
    ~CHtmlViewer() override;

    // Whether the platform has a web engine at all.
    static bool IsEngineAvailable();

    // Creates the view, visible, over control `controlId` of `parent` (in
    // its client coordinates), with that id; false when the parent has no
    // such control or no view can be made.
    bool CreateOverControl(int controlId, CWnd* parent);
    // Loads the page file at `path`.
    void Navigate(const CString& path);
    // The address shown now; empty before the first load.
    CString GetLocationUrl() const;

    // Decides on a navigation before it happens: "app:" addresses go to
    // OnAppCommand and are cancelled; any other is left alone.
    void OnBeforeNavigate2(const CString& address, bool& cancel);
    // Receives the rest of an "app:" address; nothing here.
    virtual void OnAppCommand(const CString& command) {}

private:
    wxWebView* m_view = nullptr;
};
