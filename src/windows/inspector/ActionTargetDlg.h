#pragma once

#include "editing/ActionTargetChoice.h"
#include "windows/inspector/SceneListDlg.h"
#include "windows/inspector/WebTargetDlg.h"

#include <optional>

class CTourProject;

// The link dialog of a link row (template 172): a panorama scene, a
// flat-image scene (by image path, from a list with a preview) or a web
// address with its target window (the web-target child). The link is set
// before DoModal and read back after IDOK; Cancel leaves it.
class CActionTargetDlg : public CSceneListDlg {
public:
    static constexpr int kTemplateId = 172;
    static constexpr int kPanoramaId = 1135;
    static constexpr int kFlatImageId = 1136;
    static constexpr int kWebAddressId = 1137;
    static constexpr int kListLabelId = 1142;
    static constexpr int kWebTargetPlaceId = 1147;

    explicit CActionTargetDlg(const CTourProject& project, CWnd* parent = nullptr);

    void SetLink(const CLinkTarget& link) { m_link = link; }
    const CLinkTarget& GetLink() const { return m_link; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void OnSceneSelected(int index) override { m_choice->Select(index); }
    CString GetSelectedScene() const override { return m_choice ? m_choice->GetSelectedScene() : CString(); }

private:
    void MapCommands();
    // The controls of the kind: the scene list with its label, check box and
    // preview, or the web target.
    void ShowKind();
    void ChooseKind(EActionKind kind);

    const CTourProject& m_project;
    CWebTargetDlg m_webTarget;
    CLinkTarget m_link;
    std::optional<CActionTargetChoice> m_choice;
};
