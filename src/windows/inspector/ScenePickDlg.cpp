#include "windows/inspector/ScenePickDlg.h"

#include "ui/ComboBox.h"
#include "windows/inspector/SceneCombo.h"
#include "windows/shell/WindowEdges.h"

CScenePickDlg::CScenePickDlg(const CTourProject& project, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_project(project)
{
    Commands().On(kPreviewCheckId, [this] {
        m_previewFlag = !m_previewFlag;
        RefreshPreview();
    });
    Commands().On(kSceneListId, CBN_SELCHANGE, [this] {
        if (auto* list = GetControl<CComboBox>(kSceneListId)) {
            m_choice->Select(list->GetCurSel());
        }
        RefreshPreview();
    });
}

bool CScenePickDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_previewFlag = true;
    CheckDlgButton(kPreviewCheckId, 1);
    m_choice.emplace(m_key, m_panoramasOnly, m_project);
    if (auto* list = GetControl<CComboBox>(kSceneListId)) {
        FillSceneCombo(*list, m_choice->GetScenes(), m_choice->GetSelection());
    }
    if (CWnd* place = GetDlgItem(kPreviewPlaceId)) {
        m_preview.Create(this, GetRectInParent(*place));
    }
    RefreshPreview();
    return true;
}

void CScenePickDlg::RefreshPreview()
{
    m_preview.ShowScene(m_previewFlag, m_choice->GetSelectedScene());
}

void CScenePickDlg::OnOK()
{
    m_key = m_choice->Result();
    EndDialog(IDOK);
}
