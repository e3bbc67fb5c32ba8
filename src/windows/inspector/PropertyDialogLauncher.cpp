/*
 * Turns a press on a property row into a modal dialog and writes the result into the row's value.
 * Open looks up the value's dialog kind and hands over to one method per group of kinds, while
 * ChooseColor is called directly. The methods share one pattern: load the dialog from the value,
 * run it through ChosenFor, and touch the row again only if that returns true. The return value
 * tells the caller whether to refresh, since nothing here repaints or applies the properties to
 * the edited object.
 */
#include "windows/inspector/PropertyDialogLauncher.h"

#include "editing/DocumentContext.h"
#include "editing/InspectorStringIds.h"
#include "editing/PropertyDialogKinds.h"
#include "editing/PropertyDialogResults.h"
#include "pictures/DisplayPicture.h"
#include "props/PropertyItem.h"
#include "res/ResourceLibrary.h"
#include "services/FolderServices.h"
#include "services/MessageBoxes.h"
#include "skin/WindowElement.h"
#include "ui/ColorDialog.h"
#include "ui/FileDialog.h"
#include "windows/common/PreviewFileDlg.h"
#include "windows/inspector/ActionTargetDlg.h"
#include "windows/inspector/ImageAreaDlg.h"
#include "windows/inspector/ScenePickDlg.h"
#include "windows/skin/FontDlg.h"

#include <memory>

namespace {

// Runs the dialog modally: true when it ended with OK and the row still
// exists, so that its value can take the choice.
template <class Dialog>
bool ChosenFor(const CPropertyItem& row, Dialog& dialog)
{
    // The token is taken before DoModal because the modal loop keeps handling messages, and one of
    // them may destroy the row. The row reference must not be used afterwards to find that out;
    // the weak pointer can be asked even when the row is gone.
    std::weak_ptr<const void> life = row.GetLifeToken();
    return dialog.DoModal() == IDOK && !life.expired();
}

} // namespace

// Checks the value once for the private methods, which use row.GetValue() without testing it
// again. A kind that has no case here opens nothing.
bool CPropertyDialogLauncher::Open(CPropertyItem& row, CWnd* parent)
{
    if (!row.GetValue()) {
        return false;
    }
    switch (PropertyDialogKindOf(row.GetValue()->GetDialogKind()).opens) {
    case EPropertyDialog::kImageFile:
    case EPropertyDialog::kSoundFile:
    case EPropertyDialog::kWebPage: return OpenFile(row, parent);
    case EPropertyDialog::kImageArea: return OpenImageArea(row, parent);
    case EPropertyDialog::kLink: return OpenLink(row, parent);
    case EPropertyDialog::kFont: return OpenFont(row, parent);
    case EPropertyDialog::kScene: return OpenScene(row, parent, false);
    case EPropertyDialog::kSceneOrNone: return OpenScene(row, parent, true);
    default: return false;
    }
}

bool CPropertyDialogLauncher::ChooseColor(CPropertyItem& row, CWnd* parent)
{
    if (!row.GetValue()) {
        return false;
    }
    // The colour travels as the value's plain integer in both directions.
    CColorDialog dialog(static_cast<COLORREF>(row.GetValue()->GetInt()), parent);
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    row.GetValue()->SetInt(static_cast<int>(dialog.GetColor()));
    return true;
}

bool CPropertyDialogLauncher::OpenFile(CPropertyItem& row, CWnd* parent)
{
    const CPropertyDialogKind& kind = PropertyDialogKindOf(row.GetValue()->GetDialogKind());
    // A file can be chosen without a document; the dialog then gets no initial folder and the
    // chosen one is not remembered.
    CFolderServices* folders = m_document ? &m_document->GetFolders() : nullptr;
    // Picture rows get the file dialog with a preview, the others the plain one.
    std::unique_ptr<CFileDialog> chooser;
    if (kind.opens == EPropertyDialog::kImageFile)
        chooser = std::make_unique<CPreviewFileDlg>(true, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                    PropertyFileFilter(kind), parent);
    else
        chooser = std::make_unique<CFileDialog>(true, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                PropertyFileFilter(kind), parent);
    // Both choosers are driven through the base class from here on, so title, folder and result
    // are handled once.
    CFileDialog& dialog = *chooser;
    dialog.SetTitle(LoadResString(kind.titleId));
    if (folders && kind.folder == EDialogFolder::kImages) {
        dialog.SetInitialFolder(folders->GetImageFolder());
    } else if (folders && kind.folder == EDialogFolder::kSounds) {
        dialog.SetInitialFolder(folders->GetSoundFolder());
    }
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    const CString path = dialog.GetPathName();
    if (kind.opens == EPropertyDialog::kImageFile) {
        CDisplayPicture picture;
        // The picture is loaded only to prove that the file can be read; it is dropped at the end
        // of the block. When loading fails, the row keeps its former text and the user gets a
        // message.
        if (picture.LoadFromFile(path)) {
            row.GetValue()->SetText(path);
        } else {
            ShowMessageBox(IDS_PICTURE_ERROR_CAPTION, IDS_PICTURE_ERROR_TEXT, mb::ICONERROR, parent);
        }
    } else {
        row.GetValue()->SetText(path);
    }
    // The picture and sound folders are remembered apart, so browsing for a sound does not move
    // the starting place for pictures. Kinds with any other folder setting leave both alone.
    if (folders && kind.folder == EDialogFolder::kImages) {
        folders->SetImageFolder(path);
    } else if (folders && kind.folder == EDialogFolder::kSounds) {
        folders->SetSoundFolder(path);
    }
    return true;
}

bool CPropertyDialogLauncher::OpenImageArea(CPropertyItem& row, CWnd* parent)
{
    if (!m_document) {
        return false;
    }
    // The area is edited against the current size of the skin's window, read afresh each time the
    // dialog opens.
    const CWindowElement& window = m_document->GetSkinWindow();
    CImageAreaDlg dialog(CSize(window.GetWidth(), window.GetHeight()), m_document, parent);
    dialog.SetArea(ImageAreaOf(*row.GetValue()));
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    ApplyImageArea(*row.GetValue(), dialog.GetArea());
    return true;
}

bool CPropertyDialogLauncher::OpenLink(CPropertyItem& row, CWnd* parent)
{
    if (!m_document) {
        return false;
    }
    // The same project serves the dialog's scene list and the writing of the link, so a scene
    // picked in one is looked up in the other.
    const CTourProject& project = m_document->GetProject();
    CActionTargetDlg dialog(project, parent);
    dialog.SetLink(LinkTargetOf(*row.GetValue()));
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    ApplyLinkTarget(*row.GetValue(), dialog.GetLink(), project);
    return true;
}

bool CPropertyDialogLauncher::OpenScene(CPropertyItem& row, CWnd* parent, bool orNone)
{
    if (!m_document) {
        return false;
    }
    const CTourProject& project = m_document->GetProject();
    CScenePickDlg dialog(project, parent);
    dialog.SetKey(row.GetValue()->GetImagePath());
    // orNone has two effects: it limits the list to panoramas here, and it is passed on to
    // ApplySceneChoice, which writes the key into the value.
    dialog.SetPanoramasOnly(orNone);
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    ApplySceneChoice(*row.GetValue(), dialog.GetKey(), orNone, project);
    return true;
}

bool CPropertyDialogLauncher::OpenFont(CPropertyItem& row, CWnd* parent)
{
    // Needs no document, as the font comes from the row's value and goes back there.
    CFontDlg dialog(row.GetValue()->GetFont(), parent);
    if (!ChosenFor(row, dialog)) {
        return false;
    }
    row.GetValue()->SetFont(dialog.GetFontSpec());
    return true;
}
