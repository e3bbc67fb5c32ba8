#pragma once

#include "editing/FilePreviewState.h"
#include "ui/FileDialog.h"
#include "windows/common/PaneDialog.h"
#include "windows/common/PicturePreviewPane.h"

// The system's file dialog with a picture preview beside the file list, in
// its extra panel (template 65): a check box switches the preview, and the
// preview pane shows the picture of the file selected (GetPreviewPath) while
// it is on; a change of folder hides it until another file is selected. The
// preview is on when the dialog first opens. Used like CFileDialog.
class CPreviewFileDlg : public CFileDialog {
public:
    CPreviewFileDlg(bool open, const CString& defaultExt = {}, const CString& fileName = {},
                    unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                    CWnd* parent = nullptr);

    // The picture to preview for the file selected now: its path here.
    virtual CString GetPreviewPath() const { return GetCurrentPath(); }

    bool IsPreviewOn() const { return m_state.IsOn(); }
    const CPicturePreviewPane& GetPreviewPane() const { return m_pane; }

protected:
    CWnd* CreateExtraPanel(CWnd* dialog) override;
    void OnFileNameChange() override;
    void OnFolderChange() override;

private:
    void Show(CFilePreviewState::EShow show);

    CFilePreviewState m_state;
    CPaneDialog m_panel;
    CPicturePreviewPane m_pane;
};
