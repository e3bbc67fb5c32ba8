/*
 * Keeps the link dialog's state between opening and OK. The chosen kind decides which scenes are
 * listed, and each refill of the list drops the selection, so callers of FillScenes set it
 * afterwards. The link as it opened is kept unchanged and serves as the base of the result.
 */
#include "editing/ActionTargetChoice.h"

#include "editing/InspectorStringIds.h"

CActionTargetChoice::CActionTargetChoice(const CLinkTarget& link, const CTourProject& project)
    : m_project(project),
      m_link(link),
      m_kind(link.kind)
{
    FillScenes();
    // This has to follow FillScenes, which resets the selection to -1.
    m_selection = m_scenes.InitialSelection(link.scene);
}

void CActionTargetChoice::FillScenes()
{
    if (ShowsScenes()) {
        m_scenes = CSceneChoiceList(m_project, m_kind == CLinkTarget::kPanorama ? ESceneFilter::kPanoramas
                                                                                : ESceneFilter::kFlatImages);
    } else {
        m_scenes = CSceneChoiceList();
    }
    m_selection = -1;
}

// Choosing the current kind again also rebuilds the list and returns to its first scene. An empty
// list leaves the selection at -1.
void CActionTargetChoice::SetKind(EActionKind kind)
{
    m_kind = kind;
    FillScenes();
    if (ShowsScenes() && m_scenes.GetCount() > 0) {
        m_selection = 0;
    }
}

int CActionTargetChoice::GetListLabelId() const
{
    switch (m_kind) {
    case CLinkTarget::kPanorama: return IDS_LINK_PANORAMA_LABEL;
    case CLinkTarget::kFlatImage: return IDS_LINK_FLAT_IMAGE_LABEL;
    default: return 0;
    }
}

int CActionTargetChoice::GetInitialTargetRadio() const
{
    // A stored target outside 0 to 3 checks no radio button; if none is checked at OK either,
    // Result passes the stored number through unchanged.
    return m_link.target >= 0 && m_link.target < kTargetCount ? m_link.target : -1;
}

CLinkTarget CActionTargetChoice::Result(const CString& address, int checkedTarget) const
{
    // Starting from the opened link keeps the fields of the other kind: a scene link retains its
    // old address, a web link its old scene.
    CLinkTarget result = m_link;
    if (ShowsScenes()) {
        result.kind = m_kind;
        result.scene = GetSelectedScene();
    } else {
        result.kind = CLinkTarget::kWebAddress;
        result.address = address;
        if (checkedTarget >= 0 && checkedTarget < kTargetCount) {
            result.target = checkedTarget;
        }
    }
    return result;
}
