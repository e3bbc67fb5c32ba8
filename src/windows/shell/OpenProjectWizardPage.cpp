#include "windows/shell/OpenProjectWizardPage.h"

#include "editing/FileCommandHost.h"
#include "editing/FileDialogRequest.h"
#include "projectfiles/ProjectFileServices.h"
#include "ui/ListBox.h"
#include "windows/shell/OpenFileButton.h"
#include "windows/shell/WizardResourceIds.h"

COpenProjectWizardPage::COpenProjectWizardPage(CFileCommandHost& host)
    : CPaneDialog(IDD_OPEN_PROJECT_PAGE),
      m_host(host)
{
    Commands().On(IDC_RECENT_PROJECTS, LBN_SELCHANGE, [this] { OnPathChanged(); });
    Commands().On(IDC_OPEN_PROJECT_BROWSE, [this] { OnBrowse(); });
}

bool COpenProjectWizardPage::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SubclassOpenFileButton(m_browse, IDC_OPEN_PROJECT_BROWSE, this);
    m_recent = ReadRecentProjects(m_host.GetFileServices().GetRecentFilesPath(), this);
    if (auto* list = GetControl<CListBox>(IDC_RECENT_PROJECTS)) {
        list->ResetContent();
        for (const CRecentProject& project : m_recent)
            list->AddString(project.name);
    }
    return true;
}

CString COpenProjectWizardPage::GetProjectPath() const
{
    return GetDlgItemText(IDC_OPEN_PROJECT_PATH);
}

void COpenProjectWizardPage::OnPathChanged()
{
    const auto* list = GetControl<CListBox>(IDC_RECENT_PROJECTS);
    const int selected = list ? list->GetCurSel() : -1;
    if (selected >= 0 && selected < static_cast<int>(m_recent.size()))
        SetDlgItemText(IDC_OPEN_PROJECT_PATH, m_recent[static_cast<size_t>(selected)].path);
}

void COpenProjectWizardPage::OnBrowse()
{
    CFileDialogRequest request;
    request.folder = m_host.GetProjectFolder();
    const CString path = m_host.AskFilePath(request);
    if (path.IsEmpty())
        return;
    SetDlgItemText(IDC_OPEN_PROJECT_PATH, path);
    m_host.SetProjectFolder(path);
}
