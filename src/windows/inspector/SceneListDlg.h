#pragma once

#include "base/CString.h"
#include "ui/Dialog.h"
#include "windows/common/PicturePreviewPane.h"

class CSceneChoiceList;

// What the link dialog and the scene dialog share: the list of scenes
// (1138), the check box that turns the preview on and off (1141) and the
// preview of the selected scene over 1034.
class CSceneListDlg : public CDialog {
public:
    static constexpr int kSceneListId = 1138;
    static constexpr int kPreviewCheckId = 1141;
    static constexpr int kPreviewPlaceId = 1034;

protected:
    CSceneListDlg(int templateId, CWnd* parent);

    // Creates the preview over its place, on or off (and the check box
    // with it).
    void CreatePreview(bool on);
    // The scenes' names, entry `selection` selected (-1: none).
    void FillScenes(const CSceneChoiceList& scenes, int selection);
    // The list, the check box and the preview shown or hidden together.
    void ShowSceneControls(bool show);
    // The selected scene's picture while the preview is on, else none.
    void RefreshPreview();

    // The list's selection changed to `index` (-1: none).
    virtual void OnSceneSelected(int index) = 0;
    // The image path of the scene selected now; empty for none.
    virtual CString GetSelectedScene() const = 0;

private:
    CPicturePreviewPane m_preview;
    bool m_previewOn = false;
};
