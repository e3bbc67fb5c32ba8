#pragma once

#include "ui/Dialog.h"

struct CProjectSettings;

// The FTP target of a publication (template 210): the page's file name (and
// beside it the page it makes), the server with its port, user, password and
// folder, and the proxy, whose host and port are enabled only while its box
// is checked. OK writes them into the publish options; Cancel leaves them.
class CFtpOutputDlg : public CDialog {
public:
    explicit CFtpOutputDlg(CProjectSettings& settings, CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void EnableProxy();
    void ShowPageName();

    CProjectSettings& m_settings;
};
