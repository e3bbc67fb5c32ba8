/*
 * Shows two pages in one place under a tab control and closes with OK only when the rules object
 * accepts the input of the page on top. OnInitDialog creates both pages and shows the first, and
 * OnTabChange swaps them. OnOK, OnCancel and OnExit each ask the rules first and leave the dialog
 * open when the answer is no. The caller reads the outcome afterwards from the choice the rules
 * hold.
 */
#include "windows/shell/NewProjectWizard.h"

#include "editing/WizardStringIds.h"
#include "res/ResourceLibrary.h"
#include "ui/TabCtrl.h"
#include "ui/UiBitmap.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"
#include "windows/shell/WizardResourceIds.h"

#include <wx/icon.h>
#include <wx/toplevel.h>

CNewProjectWizard::CNewProjectWizard(CFileCommandHost& host, CWnd* parent)
    : CDialog(IDD_NEW_PROJECT_WIZARD, parent),
      m_newFromSkinPage(host),
      m_openProjectPage(host)
{
    Commands().OnNotify(IDC_WIZARD_TABS, TCN_SELCHANGE, [this](const CNotifyInfo&) { OnTabChange(); });
    Commands().On(IDC_WIZARD_EXIT, [this] { OnExit(); });
}

bool CNewProjectWizard::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The large icon; the small one of the frame follows from it.
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(GetWx())) {
        const CUiBitmap picture = CUiBitmap::LoadIcon(IDI_PROGRAM_LARGE);
        if (!picture.IsEmpty()) {
            wxIcon icon;
            icon.CopyFromBitmap(picture.GetWx());
            window->SetIcon(icon);
        }
    }
    if (auto* tabs = GetControl<CTabCtrl>(IDC_WIZARD_TABS)) {
        tabs->InsertItem(kNewFromSkinTab, LoadResString(IDS_WIZARD_NEW_FROM_SKIN_TAB));
        tabs->InsertItem(kOpenExistingTab, LoadResString(IDS_WIZARD_OPEN_EXISTING_TAB));
        tabs->SetCurSel(kNewFromSkinTab);
    }
    CRect area;
    // Both pages take the rectangle of this control, one over the other. Without it the area stays
    // an empty rectangle and the pages get no room.
    if (const CWnd* placeholder = GetDlgItem(IDC_WIZARD_PAGE_AREA))
        area = GetRectInParent(*placeholder);
    // Both pages are created now and later only shown or hidden, so what was entered on one
    // survives a change of tab.
    for (CDialog* page : {static_cast<CDialog*>(&m_newFromSkinPage), static_cast<CDialog*>(&m_openProjectPage)}) {
        if (page->Create(this)) {
            page->MoveWindow(area, true);
            page->ShowWindow(page == &m_newFromSkinPage ? SW_SHOW : SW_HIDE);
        }
    }
    // The launch mode is read once, here, to choose between the Cancel and the exit button, so
    // SetLaunchMode has to be called before the dialog opens.
    const bool fromCommand = m_rules.IsFromCommand();
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(fromCommand ? SW_SHOW : SW_HIDE);
    if (CWnd* exit = GetDlgItem(IDC_WIZARD_EXIT))
        exit->ShowWindow(fromCommand ? SW_HIDE : SW_SHOW);
    return true;
}

int CNewProjectWizard::GetSelectedTab() const
{
    const auto* tabs = GetControl<CTabCtrl>(IDC_WIZARD_TABS);
    // Without a tab control the first tab counts as selected, which matches the page shown at the
    // start.
    return tabs ? tabs->GetCurSel() : kNewFromSkinTab;
}

void CNewProjectWizard::OnTabChange()
{
    // Hiding both first means the tab shown before need not be remembered.
    m_newFromSkinPage.ShowWindow(SW_HIDE);
    m_openProjectPage.ShowWindow(SW_HIDE);
    (GetSelectedTab() == kOpenExistingTab ? static_cast<CDialog&>(m_openProjectPage)
                                          : static_cast<CDialog&>(m_newFromSkinPage))
        .ShowWindow(SW_SHOW);
}

void CNewProjectWizard::OnOK()
{
    // Stays false when the rules refuse the input or the skin list has not been made, and the
    // wizard then remains open for another try.
    bool accepted = false;
    if (GetSelectedTab() == kOpenExistingTab) {
        accepted = m_rules.AcceptOpenExisting(m_openProjectPage.GetProjectPath(), this);
    } else if (const CWizardSkinList* skins = m_newFromSkinPage.GetSkins()) {
        // The selected index may be -1 here; it goes to the rules as it is.
        accepted = m_rules.AcceptNewFromSkin(*skins, m_newFromSkinPage.GetSelectedSkin(),
                                             m_newFromSkinPage.GetTargetPath(), this);
    }
    if (accepted)
        EndDialog(IDOK);
}

void CNewProjectWizard::OnCancel()
{
    if (m_rules.CanCancel())
        EndDialog(IDCANCEL);
}

void CNewProjectWizard::OnExit()
{
    // Exit ends with the same code as Cancel, so the return value of the dialog alone does not
    // tell the two apart; IsExitRequested reports the exit.
    if (m_rules.RequestExit(this))
        EndDialog(IDCANCEL);
}
