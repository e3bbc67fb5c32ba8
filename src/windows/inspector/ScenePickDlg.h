#pragma once

#include "editing/ScenePickChoice.h"
#include "windows/inspector/SceneListDlg.h"

#include <optional>

class CTourProject;

// The scene dialog of scene rows (template 180): one scene of the project,
// by its image path, with a preview; panoramas only when asked. The key is
// set before DoModal and read back after IDOK; Cancel leaves it.
class CScenePickDlg : public CSceneListDlg {
public:
    static constexpr int kTemplateId = 180;

    explicit CScenePickDlg(const CTourProject& project, CWnd* parent = nullptr);

    void SetKey(const CString& key) { m_key = key; }
    const CString& GetKey() const { return m_key; }
    void SetPanoramasOnly(bool panoramasOnly) { m_panoramasOnly = panoramasOnly; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void OnSceneSelected(int index) override { m_choice->Select(index); }
    CString GetSelectedScene() const override { return m_choice ? m_choice->GetSelectedScene() : CString(); }

private:
    const CTourProject& m_project;
    CString m_key;
    bool m_panoramasOnly = false;
    std::optional<CScenePickChoice> m_choice;
};
