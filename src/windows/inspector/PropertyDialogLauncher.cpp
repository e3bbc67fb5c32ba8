#include "windows/inspector/PropertyDialogLauncher.h"

#include "editing/DocumentContext.h"
#include "editing/InspectorStringIds.h"
#include "editing/PropertyDialogKinds.h"
#include "pictures/DisplayPicture.h"
#include "props/PropertyItem.h"
#include "res/ResourceLibrary.h"
#include "services/FolderServices.h"
#include "services/MessageBoxes.h"
#include "ui/FileDialog.h"
#include "windows/skin/FontDlg.h"

#include <memory>

namespace {

// Whether the row still exists after a modal dialog.
class CRowWatch {
public:
    explicit CRowWatch(const CPropertyItem& row) : m_life(row.GetLifeToken()) {}
    bool Alive() const { return !m_life.expired(); }

private:
    std::weak_ptr<const void> m_life;
};

} // namespace

bool CPropertyDialogLauncher::Open(CPropertyItem& row, CWnd* parent)
{
    if (!row.GetValue()) {
        return false;
    }
    switch (PropertyDialogKindOf(row.GetValue()->GetDialogKind()).opens) {
    case EPropertyDialog::kImageFile:
    case EPropertyDialog::kSoundFile:
    case EPropertyDialog::kWebPage: return OpenFile(row, parent);
    case EPropertyDialog::kFont: return OpenFont(row, parent);
    default: return false;
    }
}

bool CPropertyDialogLauncher::OpenFile(CPropertyItem& row, CWnd* parent)
{
    const CPropertyDialogKind& kind = PropertyDialogKindOf(row.GetValue()->GetDialogKind());
    CFolderServices* folders = m_document ? &m_document->GetFolders() : nullptr;
    CFileDialog dialog(true, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, PropertyFileFilter(kind), parent);
    dialog.SetTitle(LoadResString(kind.titleId));
    if (folders && kind.folder == EDialogFolder::kImages) {
        dialog.SetInitialFolder(folders->GetImageFolder());
    } else if (folders && kind.folder == EDialogFolder::kSounds) {
        dialog.SetInitialFolder(folders->GetSoundFolder());
    }
    CRowWatch watch(row);
    if (dialog.DoModal() != IDOK || !watch.Alive()) {
        return false;
    }
    const CString path = dialog.GetPathName();
    if (kind.opens == EPropertyDialog::kImageFile) {
        CDisplayPicture picture;
        if (picture.LoadFromFile(path)) {
            row.GetValue()->SetText(path);
        } else {
            ShowMessageBox(IDS_PICTURE_ERROR_CAPTION, IDS_PICTURE_ERROR_TEXT, mb::ICONERROR, parent);
        }
    } else {
        row.GetValue()->SetText(path);
    }
    if (folders && kind.folder == EDialogFolder::kImages) {
        folders->SetImageFolder(path);
    } else if (folders && kind.folder == EDialogFolder::kSounds) {
        folders->SetSoundFolder(path);
    }
    return true;
}

bool CPropertyDialogLauncher::OpenFont(CPropertyItem& row, CWnd* parent)
{
    CFontDlg dialog(row.GetValue()->GetFont(), parent);
    CRowWatch watch(row);
    if (dialog.DoModal() != IDOK || !watch.Alive()) {
        return false;
    }
    row.GetValue()->SetFont(dialog.GetFontSpec());
    return true;
}
