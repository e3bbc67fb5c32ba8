#pragma once

#include "base/CString.h"
#include "editing/SceneChoiceList.h"
#include "xml/ActionKind.h"

class CTourProject;

// What a link leads to: a panorama scene (kind 0) or a flat-image scene
// (kind 1) by its image path, or a web address (kind 2) opened in one of the
// four browser targets.
struct CLinkTarget {
    static constexpr EActionKind kPanorama = EActionKind::PanoramaScene;
    static constexpr EActionKind kFlatImage = EActionKind::FlatScene;
    static constexpr EActionKind kWebAddress = EActionKind::WebAddress;

    EActionKind kind = kPanorama;
    CString scene;   // the scene's image path (kinds 0 and 1)
    CString address; // kind 2
    int target = 0;  // 0 "_blank", 1 "_parent", 2 "_self", 3 "_top"
};

// The state of the link dialog: the chosen kind, the scenes offered for it
// with the selected one, and the web target as it opened. Switching kinds
// touches neither the address nor the target; OK takes only what belongs
// to the chosen kind.
class CActionTargetChoice {
public:
    static constexpr int kTargetCount = 4;

    CActionTargetChoice(const CLinkTarget& link, const CTourProject& project);

    // The kind whose radio button is checked; another value checks none.
    EActionKind GetKind() const { return m_kind; }
    bool ShowsScenes() const { return m_kind == CLinkTarget::kPanorama || m_kind == CLinkTarget::kFlatImage; }
    // A kind radio button: the scenes of a scene kind are offered with the
    // first selected.
    void SetKind(EActionKind kind);

    const CSceneChoiceList& GetScenes() const { return m_scenes; }
    int GetSelection() const { return m_selection; }
    void Select(int index) { m_selection = index >= 0 && index < m_scenes.GetCount() ? index : -1; }
    // The label over the scene list (0 for a web address).
    int GetListLabelId() const;
    // The image path of the selected scene; empty without a selection.
    CString GetSelectedScene() const { return m_scenes.KeyAt(m_selection); }

    // The target radio button to check at the start (-1: none) and the
    // address to show.
    int GetInitialTargetRadio() const;
    const CString& GetInitialAddress() const { return m_link.address; }

    // The link after OK, given the address typed and the target radio
    // checked (-1: none, the target kept).
    CLinkTarget Result(const CString& address, int checkedTarget) const;

private:
    void FillScenes();

    const CTourProject& m_project;
    CLinkTarget m_link;
    EActionKind m_kind;
    CSceneChoiceList m_scenes;
    int m_selection = -1;
};
