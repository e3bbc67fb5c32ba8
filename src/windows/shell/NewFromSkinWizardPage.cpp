/*
 * Lets the user pick a skin and a target path, which the wizard reads back through the getters
 * when it is confirmed. OnInitDialog builds the skin list, fills the list box from it and proposes
 * a path; from then on a selection changes the preview and the browse button the path. The page
 * itself creates no project and does not check the path.
 */
#include "windows/shell/NewFromSkinWizardPage.h"

#include "editing/FileCommandHost.h"
#include "editing/FileDialogRequest.h"
#include "editing/NewProjectTarget.h"
#include "editing/WizardStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/PathUtilities.h"
#include "ui/ListBox.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/shell/OpenFileButton.h"
#include "windows/shell/WizardResourceIds.h"

CNewFromSkinWizardPage::CNewFromSkinWizardPage(CFileCommandHost& host)
    : CPaneDialog(IDD_NEW_FROM_SKIN_PAGE),
      m_host(host),
      m_preview(this)
{
    Commands().On(IDC_SKIN_LIST, LBN_SELCHANGE, [this] { OnSkinSelected(); });
    Commands().On(IDC_NEW_PROJECT_BROWSE, [this] { OnBrowse(); });
}

CListBox* CNewFromSkinWizardPage::SkinList() const
{
    return GetControl<CListBox>(IDC_SKIN_LIST);
}

bool CNewFromSkinWizardPage::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SubclassOpenFileButton(m_browse, IDC_NEW_PROJECT_BROWSE, this);

    // The list is made only here, when the page opens, so code that can run earlier has to test
    // m_skins first.
    m_skins.emplace(m_host.GetSkinFolder(), LoadResString(IDS_BLANK_SKIN_NAME));
    if (CListBox* list = SkinList()) {
        // Rows and skin entries share their index, and a selected row is used directly as an entry
        // number. A list box that sorted its rows would break this.
        list->ResetContent();
        for (int i = 0; i < m_skins->GetCount(); ++i)
            list->AddString(m_skins->GetEntry(i));
        list->SetCurSel(CWizardSkinList::kBlankSkin);
    }
    SetDlgItemText(IDC_NEW_PROJECT_PATH,
                   ProposeProjectPath(m_host.GetProjectFolder(), LoadResString(IDS_NEW_PROJECT_BASE_NAME)));

    if (m_preview.Create(this))
        PlaceOverControl(m_preview, *this, IDC_SKIN_PREVIEW_PLACE);
    return true;
}

int CNewFromSkinWizardPage::GetSelectedSkin() const
{
    const CListBox* list = SkinList();
    // -1 stands for a missing list box as well as for no selection, so callers must test for it
    // before using the index.
    return list ? list->GetCurSel() : -1;
}

CString CNewFromSkinWizardPage::GetTargetPath() const
{
    return GetDlgItemText(IDC_NEW_PROJECT_PATH);
}

void CNewFromSkinWizardPage::OnSkinSelected()
{
    const int selected = GetSelectedSkin();
    // The blank skin has no preview, and a negative index names no entry; both hide the picture
    // left from the last selection.
    if (!m_skins || m_skins->IsBlank(selected) || selected < 0) {
        m_preview.HidePicture();
        return;
    }
    m_preview.SetPicture(m_skins->GetPreviewPath(selected));
}

void CNewFromSkinWizardPage::OnBrowse()
{
    CFileDialogRequest request;
    request.open = false;
    request.folder = m_host.GetProjectFolder();
    const CString path = m_host.AskFilePath(request);
    // An empty answer means no file was chosen, and the path already in the field stays.
    if (!path.IsEmpty())
        SetDlgItemText(IDC_NEW_PROJECT_PATH, EnsureExtension(path, request.GetExtension()));
}
