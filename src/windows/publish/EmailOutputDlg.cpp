/*
 * Copies text settings into edits at opening and back on OK, both ways through one table that
 * pairs a control id with a pointer to a CString member. A row added there is therefore both shown
 * and stored. The port is handled as text like the rest.
 */
#include "windows/publish/EmailOutputDlg.h"

#include "tourproject/ProjectSettings.h"
#include "windows/publish/PublishIds.h"

#include <utility>

namespace {

// The edits of the dialog and the fields they show.
std::pair<int, CString CProjectSettings::*> const kFields[] = {
    {IDC_OUTPUT_FILE_NAME, &CProjectSettings::emailFileName}, {IDC_OUTPUT_HOST, &CProjectSettings::emailHost},
    {IDC_OUTPUT_PORT, &CProjectSettings::emailPort},          {IDC_OUTPUT_USER, &CProjectSettings::emailUser},
    {IDC_OUTPUT_PASSWORD, &CProjectSettings::emailPassword},  {IDC_EMAIL_USER_NAME, &CProjectSettings::emailUserName},
    {IDC_EMAIL_ADDRESS, &CProjectSettings::emailAddress},
};

} // namespace

CEmailOutputDlg::CEmailOutputDlg(CProjectSettings& settings, CWnd* parent)
    : CDialog(IDD_EMAIL_OUTPUT, parent),
      m_settings(settings)
{
}

bool CEmailOutputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (auto [id, field] : kFields)
        SetDlgItemText(id, m_settings.*field);
    return true;
}

void CEmailOutputDlg::OnOK()
{
    for (auto [id, field] : kFields)
        m_settings.*field = GetDlgItemText(id);
    // The base class ends the dialog, so the edits are read before it is called.
    CDialog::OnOK();
}
