#pragma once

#include "editing/WizardSkinList.h"
#include "ui/BitmapButton.h"
#include "windows/common/PaneDialog.h"
#include "windows/common/PicturePreviewPane.h"

#include <optional>

class CFileCommandHost;
class CListBox;

// The wizard's page for a new project from a skin (template 165): the skin
// list (the blank skin first, selected at start), the preview of the skin
// selected, and the target path, proposed as the project folder's next free
// "<base><n>.vtp" and chosen with the browse button in the save dialog.
class CNewFromSkinWizardPage : public CPaneDialog {
public:
    explicit CNewFromSkinWizardPage(CFileCommandHost& host);

    // The skins listed (empty before the page is made).
    const CWizardSkinList* GetSkins() const { return m_skins ? &*m_skins : nullptr; }
    int GetSelectedSkin() const;
    CString GetTargetPath() const;
    const CPicturePreviewPane& GetPreviewPane() const { return m_preview; }

protected:
    bool OnInitDialog() override;

private:
    CListBox* SkinList() const;
    void OnSkinSelected();
    void OnBrowse();

    CFileCommandHost& m_host;
    CBitmapButton m_browse;
    CPicturePreviewPane m_preview;
    std::optional<CWizardSkinList> m_skins;
};
