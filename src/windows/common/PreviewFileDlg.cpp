/*
 * Feeds the check box, file and folder events of a file dialog to one preview state, whose answer
 * Show carries out on the pane: load the current file, hide the picture or leave it alone.
 */
#include "windows/common/PreviewFileDlg.h"

#include "windows/common/PaneResourceIds.h"
#include "windows/common/PlaceOverControl.h"

CPreviewFileDlg::CPreviewFileDlg(bool open, const CString& defaultExt, const CString& fileName, unsigned flags,
                                 const CString& filter, CWnd* parent)
    : CFileDialog(open, defaultExt, fileName, flags | OFN_EXPLORER | OFN_ENABLETEMPLATE, filter, parent),
      m_panel(IDD_FILE_PREVIEW_PANEL)
{
    m_panel.Commands().On(IDC_PREVIEW_CHECK, [this] {
        Show(m_state.Switch(m_panel.IsDlgButtonChecked(IDC_PREVIEW_CHECK) == BST_CHECKED));
    });
}

CWnd* CPreviewFileDlg::CreateExtraPanel(CWnd* dialog)
{
    if (!m_panel.Create(dialog)) {
        return nullptr;
    }
    // The box starts from the state, so the two agree before the first click.
    m_panel.CheckDlgButton(IDC_PREVIEW_CHECK, m_state.IsOn() ? BST_CHECKED : BST_UNCHECKED);
    // A pane that cannot be created does not cost the dialog its panel, which is returned without
    // it.
    if (m_pane.Create(&m_panel)) {
        PlaceOverControl(m_pane, m_panel, IDC_PREVIEW_PLACE);
    }
    return &m_panel;
}

void CPreviewFileDlg::OnFileNameChange()
{
    Show(m_state.FileChanged());
}

void CPreviewFileDlg::OnFolderChange()
{
    Show(m_state.FolderChanged());
}

void CPreviewFileDlg::Show(CFilePreviewState::EShow show)
{
    switch (show) {
    case CFilePreviewState::EShow::Picture: m_pane.SetPicture(GetPreviewPath()); break;
    case CFilePreviewState::EShow::Nothing: m_pane.HidePicture(); break;
    case CFilePreviewState::EShow::Unchanged: break;
    }
}
