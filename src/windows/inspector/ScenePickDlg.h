#pragma once

#include "editing/ScenePickChoice.h"
#include "ui/Dialog.h"
#include "windows/inspector/ScenePreviewWnd.h"

#include <optional>

class CTourProject;

// The scene dialog of scene rows (template 180): one scene of the project,
// by its image path, with a preview; panoramas only when asked. The key is
// set before DoModal and read back after IDOK; Cancel leaves it.
class CScenePickDlg : public CDialog {
public:
    static constexpr int kTemplateId = 180;
    static constexpr int kSceneListId = 1138;
    static constexpr int kPreviewCheckId = 1141;
    static constexpr int kPreviewPlaceId = 1034;

    explicit CScenePickDlg(const CTourProject& project, CWnd* parent = nullptr);

    void SetKey(const CString& key) { m_key = key; }
    const CString& GetKey() const { return m_key; }
    void SetPanoramasOnly(bool panoramasOnly) { m_panoramasOnly = panoramasOnly; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void RefreshPreview();

    const CTourProject& m_project;
    CString m_key;
    bool m_panoramasOnly = false;
    CScenePreviewWnd m_preview;
    bool m_previewFlag = true;
    std::optional<CScenePickChoice> m_choice;
};
