#pragma once

#include "ui/Dialog.h"

struct CProjectSettings;

// The e-mail target of a publication (template 209): the page's file name,
// the mail server with its port, user and password, and the sender's name
// and address. OK writes them into the publish options; Cancel leaves them.
class CEmailOutputDlg : public CDialog {
public:
    explicit CEmailOutputDlg(CProjectSettings& settings, CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    CProjectSettings& m_settings;
};
