/*
 * Connects the scene list and the check box to the preview, leaving the choice itself to the
 * derived dialog. A new selection goes out through OnSceneSelected, and RefreshPreview reads it
 * back as an image path through GetSelectedScene.
 */
#include "windows/inspector/SceneListDlg.h"

#include "editing/SceneChoiceList.h"
#include "ui/ComboBox.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/shell/WindowEdges.h"

CSceneListDlg::CSceneListDlg(int templateId, CWnd* parent) : CDialog(templateId, parent)
{
    Commands().On(kPreviewCheckId, [this] {
        // The flag is toggled, not read from the check box; the two agree because CreatePreview
        // sets both.
        m_previewOn = !m_previewOn;
        RefreshPreview();
    });
    Commands().On(kSceneListId, CBN_SELCHANGE, [this] {
        auto* list = GetControl<CComboBox>(kSceneListId);
        // The derived dialog must record the index first, or the preview would show the scene
        // selected before.
        OnSceneSelected(list ? list->GetCurSel() : -1);
        RefreshPreview();
    });
}

void CSceneListDlg::CreatePreview(bool on)
{
    m_previewOn = on;
    CheckDlgButton(kPreviewCheckId, on ? 1 : 0);
    if (m_preview.Create(this))
        PlaceOverControl(m_preview, *this, kPreviewPlaceId);
}

void CSceneListDlg::FillScenes(const CSceneChoiceList& scenes, int selection)
{
    auto* list = GetControl<CComboBox>(kSceneListId);
    if (!list) {
        return;
    }
    list->ResetContent();
    for (const CSceneChoiceList::Entry& entry : scenes.GetEntries()) {
        list->AddString(entry.name);
    }
    list->SetCurSel(selection);
}

void CSceneListDlg::ShowSceneControls(bool show)
{
    for (int id : {kSceneListId, kPreviewCheckId}) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
    }
    m_preview.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CSceneListDlg::RefreshPreview()
{
    const CString scene = GetSelectedScene();
    if (m_previewOn && !scene.IsEmpty())
        m_preview.SetPicture(scene);
    else
        m_preview.HidePicture();
}
