/*
 * Lets the user pick one scene, working on a CScenePickChoice and writing the key back only on OK.
 */
#include "windows/inspector/ScenePickDlg.h"

CScenePickDlg::CScenePickDlg(const CTourProject& project, CWnd* parent)
    : CSceneListDlg(kTemplateId, parent),
      m_project(project)
{
}

bool CScenePickDlg::OnInitDialog()
{
    CSceneListDlg::OnInitDialog();
    // The choice must exist before the list is filled from it.
    m_choice.emplace(m_key, m_panoramasOnly, m_project);
    FillScenes(m_choice->GetScenes(), m_choice->GetSelection());
    CreatePreview(true);
    RefreshPreview();
    return true;
}

void CScenePickDlg::OnOK()
{
    m_key = m_choice->Result();
    EndDialog(IDOK);
}
