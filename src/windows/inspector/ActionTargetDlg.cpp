/*
 * Lets the user pick a link's kind and target, with m_choice holding the working state while the
 * dialog is open. Opening builds m_choice from the link and shows the matching controls; a radio
 * button changes the kind and refills them. The link itself is written only in OnOK, so cancelling
 * needs no undo.
 */
#include "windows/inspector/ActionTargetDlg.h"

#include "res/ResourceLibrary.h"
#include "windows/shell/WindowEdges.h"

CActionTargetDlg::CActionTargetDlg(const CTourProject& project, CWnd* parent)
    : CSceneListDlg(kTemplateId, parent),
      m_project(project)
{
    MapCommands();
}

void CActionTargetDlg::MapCommands()
{
    Commands().On(kPanoramaId, [this] { ChooseKind(CLinkTarget::kPanorama); });
    Commands().On(kFlatImageId, [this] { ChooseKind(CLinkTarget::kFlatImage); });
    Commands().On(kWebAddressId, [this] { ChooseKind(CLinkTarget::kWebAddress); });
}

bool CActionTargetDlg::OnInitDialog()
{
    CSceneListDlg::OnInitDialog();
    CreatePreview(false);
    if (CWnd* place = GetDlgItem(kWebTargetPlaceId); place && m_webTarget.Create(this)) {
        m_webTarget.MoveWindow(GetRectInParent(*place));
    }
    // Built here and not in the constructor, because SetLink comes between construction and
    // DoModal.
    m_choice.emplace(m_link, m_project);
    m_webTarget.Show(m_choice->GetInitialTargetRadio(), m_choice->GetInitialAddress());
    // The radio ids follow the kinds' file values: a value of 2 checks 1135 + 2 = 1137.
    CheckRadioButton(kPanoramaId, kWebAddressId, kPanoramaId + FileValue(m_choice->GetKind()));
    ShowKind();
    return true;
}

void CActionTargetDlg::ShowKind()
{
    const bool scenes = m_choice->ShowsScenes();
    m_webTarget.ShowWindow(scenes ? SW_HIDE : SW_SHOW);
    ShowSceneControls(scenes);
    if (CWnd* label = GetDlgItem(kListLabelId)) {
        label->ShowWindow(scenes ? SW_SHOW : SW_HIDE);
    }
    if (!scenes) {
        return;
    }
    SetDlgItemText(kListLabelId, LoadResString(m_choice->GetListLabelId()));
    FillScenes(m_choice->GetScenes(), m_choice->GetSelection());
    RefreshPreview();
}

void CActionTargetDlg::ChooseKind(EActionKind kind)
{
    // Pressing the current kind again would otherwise refill the list and reload the preview.
    if (kind == m_choice->GetKind()) {
        return;
    }
    m_choice->SetKind(kind);
    ShowKind();
}

void CActionTargetDlg::OnOK()
{
    m_link = m_choice->Result(m_webTarget.GetAddress(), m_webTarget.GetCheckedTarget());
    EndDialog(IDOK);
}
