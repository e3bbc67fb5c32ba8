/*
 * Edits the FTP settings through a table of control ids and member pointers, walked one way at
 * opening and the other way on OK. The proxy flag is a check box and is therefore handled beside
 * the table. Two handlers keep the open dialog consistent: the box switches the proxy edits, and a
 * change of the file name recomputes the page name.
 */
#include "windows/publish/FtpOutputDlg.h"

#include "editing/PublishPageControls.h"
#include "tourproject/ProjectSettings.h"
#include "ui/CmdMsg.h"
#include "windows/publish/PublishIds.h"

#include <utility>

namespace {

// The edits of the dialog and the fields they show.
std::pair<int, CString CProjectSettings::*> const kFields[] = {
    {IDC_OUTPUT_FILE_NAME, &CProjectSettings::ftpFileName}, {IDC_OUTPUT_HOST, &CProjectSettings::ftpHost},
    {IDC_OUTPUT_PORT, &CProjectSettings::ftpPort},          {IDC_OUTPUT_USER, &CProjectSettings::ftpUser},
    {IDC_OUTPUT_PASSWORD, &CProjectSettings::ftpPassword},  {IDC_FTP_FOLDER, &CProjectSettings::ftpFolder},
    {IDC_FTP_PROXY_HOST, &CProjectSettings::proxyHost},     {IDC_FTP_PROXY_PORT, &CProjectSettings::proxyPort},
};

} // namespace

CFtpOutputDlg::CFtpOutputDlg(CProjectSettings& settings, CWnd* parent)
    : CDialog(IDD_FTP_OUTPUT, parent),
      m_settings(settings)
{
    Commands().On(IDC_FTP_USE_PROXY, [this] { EnableProxy(); });
    Commands().On(IDC_OUTPUT_FILE_NAME, EN_CHANGE, [this] { ShowPageName(); });
}

bool CFtpOutputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (auto [id, field] : kFields)
        SetDlgItemText(id, m_settings.*field);
    CheckDlgButton(IDC_FTP_USE_PROXY, m_settings.useProxy ? BST_CHECKED : BST_UNCHECKED);
    // EnableProxy reads the box, not the settings, so the box must have been set by now.
    EnableProxy();
    ShowPageName();
    return true;
}

void CFtpOutputDlg::EnableProxy()
{
    const bool proxy = IsDlgButtonChecked(IDC_FTP_USE_PROXY) == BST_CHECKED;
    // A disabled edit keeps its text and OnOK still stores it, so unchecking the box does not lose
    // the host and port.
    for (int id : {IDC_FTP_PROXY_HOST, IDC_FTP_PROXY_PORT}) {
        if (CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(proxy);
    }
}

void CFtpOutputDlg::ShowPageName()
{
    SetDlgItemText(IDC_FTP_PAGE_NAME, FtpPageName(GetDlgItemText(IDC_OUTPUT_FILE_NAME)));
}

void CFtpOutputDlg::OnOK()
{
    for (auto [id, field] : kFields)
        m_settings.*field = GetDlgItemText(id);
    m_settings.useProxy = IsDlgButtonChecked(IDC_FTP_USE_PROXY) == BST_CHECKED;
    CDialog::OnOK();
}
