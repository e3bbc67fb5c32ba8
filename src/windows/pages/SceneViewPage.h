#pragma once

#include "base/CString.h"
#include "editing/SceneKindDefaults.h"
#include "editing/SceneViewBounds.h"
#include "editing/SceneViewTarget.h"
#include "editing/SceneViewValues.h"
#include "panorama/PanoViewer.h"
#include "ui/BitmapButton.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/SceneListPane.h"
#include "windows/common/SceneListPaneOwner.h"
#include "windows/pages/DocumentPage.h"
#include "windows/pages/SceneSlidersDlg.h"

#include <optional>

class CSceneRecord;
class CSliderCtrl;

// The scene view page (template 157): for the scene chosen in its scene
// list pane, the name, sound, description and transition, and the initial
// view with the limits of pan, tilt and field of view on nine sliders, while
// the page's panorama viewer shows the scene live with its hotspots. A flat
// scene has the two sliders of its sub-dialog instead, which place the
// initial view on the picture.
//
// The page holds no scene data: it names its scene by image path, fills its
// controls from the scene's record when the scene is shown, and writes them
// back when the scene is left, the page is left, the project is saved or
// published, or the name is edited.
class CSceneViewPage : public CDocumentPage, public CSceneListPaneOwner {
public:
    // The viewer shows the page's scene; it outlives the page.
    CSceneViewPage(CDocumentContext& context, CPanoViewer& viewer);

    bool OnInitDialog() override;

    // Shows the scene of that picture: the page edits it from now on, its
    // controls and the viewer show it. Nothing more when no scene has it.
    void RefreshFromScene(const CString& imagePath);
    // Writes the controls into the scene the page edits; nothing when the
    // project has no such scene (any more), or before the page's window
    // exists.
    void CommitToScene();
    // No scene is edited: the project's objects are about to be replaced.
    void ForgetScene() { m_target.Forget(); }
    // The image path of the scene edited; empty when none is.
    const CString& GetEditedScene() const { return m_target.GetPath(); }

    // The image path selected in the scene list pane (empty when none), and
    // choosing one there, which shows it.
    CString GetListedScene() const { return m_pane.GetSelectedScene(); }
    void SelectListedScene(const CString& imagePath) { m_pane.SelectScene(imagePath); }
    CSceneListPane& GetScenePane() { return m_pane; }

    // Whether the scene list page must rebuild its list when entered from
    // this page.
    bool IsSceneListStale() const { return m_sceneListStale; }
    void SetSceneListStale(bool stale) { m_sceneListStale = stale; }
    // Whether a name was edited.
    bool IsModified() const { return m_modified; }

    // Where scenes are shown: the skin's viewer element (else this page's
    // viewer) and the width of this page's viewer.
    CSceneViewGeometry GetViewGeometry() const;
    CPanoViewer& GetViewer() { return m_viewer; }

    // CSceneListPaneOwner
    void LeaveScene() override { CommitToScene(); }
    void ShowScene(const CString& imagePath) override { RefreshFromScene(imagePath); }

protected:
    void OnHScroll(int code, int pos, CWnd* bar) override;

private:
    CSliderCtrl* Slider(int id) const;
    CSceneViewValues SliderValues() const;
    // Narrows the limit sliders to the initial values and writes the values.
    void ShowSliderValues(const CSceneViewBounds& bounds);
    void ShowNineSliders(bool show);
    void ShowSliders(const CSceneRecord& scene);
    CSceneViewBounds BoundsOf(const CSceneRecord& scene) const;
    CSize PictureSizeOf(const CSceneRecord& scene) const;
    void ShowInViewer(const std::optional<CNamedList>& data);
    void OnFlatSlidersMoved(int pan, int tilt);
    void OnNameChanged();
    void OnBrowseSound();
    void OnBrowseDescription();

    CSceneViewTarget m_target;
    bool m_modified = false;
    bool m_sceneListStale = false;
    CCaptionLabel m_caption;
    CSceneListPane m_pane;
    CSceneSlidersDlg m_flatSliders;
    CBitmapButton m_browseSound;
    CBitmapButton m_browseDescription;
    CToolTipCtrl m_tips;
    CPanoViewer& m_viewer;
};
