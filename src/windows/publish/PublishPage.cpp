/*
 * Lets the user choose a publishing target with its options and starts the publishing. The
 * controls hold the working state: handlers such as OnRadioFtp read them all into a
 * CPublishPageControls, let it apply the rule for the click and write the whole set back.
 * UpdateControls brings the project's settings into that state, and SaveControls stores it in
 * them. The option dialogs work on the settings directly, whereas a page chosen in the file dialog
 * goes into its edit and reaches the settings with the next save.
 */
#include "windows/publish/PublishPage.h"

#include "editing/DocumentContext.h"
#include "editing/InspectorStringIds.h"
#include "editing/PublishPageControls.h"
#include "layout/ExtraRoom.h"
#include "pictures/DisplayPicture.h"
#include "services/CommandIds.h"
#include "services/FolderServices.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "tourproject/TourProject.h"
#include "ui/FileDialog.h"
#include "ui/ResourceSource.h"
#include "ui/TreeCtrl.h"
#include "windows/publish/CompressRateDlg.h"
#include "windows/publish/EmailOutputDlg.h"
#include "windows/publish/FtpOutputDlg.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishOptionsDlg.h"
#include "windows/shell/OpenFileButton.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

#include <string>
#include <vector>

namespace {

bool IsChecked(const CWnd& page, int id)
{
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}

void Enable(CWnd& page, int id, bool enable)
{
    if (CWnd* control = page.GetDlgItem(id))
        control->EnableWindow(enable);
}

// A missing control counts as disabled, which fits Enable, where it is passed over.
bool IsEnabled(const CWnd& page, int id)
{
    const CWnd* control = page.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

} // namespace

CPublishPage::CPublishPage(CDocumentContext& context) : CDocumentPage(IDD_PUBLISH_PAGE, context)
{
    Commands().On(IDC_PUBLISH_START, [this] { OnPublish(); });
    Commands().On(IDC_PUBLISH_LOCAL_SETTINGS, [this] { OnOutputSettings(); });
    // The address text is made from settings this dialog may have changed, so it is renewed once
    // the modal dialog has closed. After a Cancel it comes out the same.
    Commands().On(IDC_PUBLISH_FTP_SETTINGS, [this] {
        OnOutputSettings();
        ShowFtpAddress();
    });
    Commands().On(IDC_PUBLISH_POPUP_OPTIONS, [this] { OnOptions(); });
    Commands().On(IDC_PUBLISH_QUALITY, [this] { OnCompressRate(); });
    Commands().On(IDC_PUBLISH_COMPRESSED, [this] { OnCompressCheck(); });
    Commands().On(IDC_PUBLISH_CUSTOM_APPLET, [this] { OnCustomAppletCheck(); });
    Commands().On(IDC_PUBLISH_LOCAL, [this] { OnRadioLocal(); });
    Commands().On(IDC_PUBLISH_EMAIL, [this] { OnRadioEmail(); });
    Commands().On(IDC_PUBLISH_FTP, [this] { OnRadioFtp(); });
}

bool CPublishPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    if (auto* tree = GetControl<CTreeCtrl>(IDC_PUBLISH_TREE)) {
        tree->SelectItem(tree->InsertItem(LoadUiString(IDS_PUBLISH_TREE_ITEM)));
        CRect rect = GetRectInParent(*tree);
        // Only the width grows; the notes are then shifted sideways to make way for it.
        GrowRectByExtraRoom(rect, true, false);
        tree->MoveWindow(rect, true);
    }
    // The notes beside the tree, with their caption, move by what it grew.
    std::vector<int> notes{IDC_PUBLISH_NOTES_CAPTION};
    // The loop relies on the note ids being consecutive: 1240 to 1243 gives four notes, hence five
    // windows with the caption.
    for (int id = IDC_PUBLISH_NOTE_FIRST; id <= IDC_PUBLISH_NOTE_LAST; ++id)
        notes.push_back(id);
    for (int id : notes) {
        if (CWnd* window = GetDlgItem(id)) {
            CRect rect = GetRectInParent(*window);
            // Shifted, not grown, so each note keeps its size.
            ShiftRectByExtraRoom(rect, true, false);
            window->MoveWindow(rect, true);
        }
    }
    m_captions[0].SubclassDlgItem(IDC_PUBLISH_NOTES_CAPTION, this);
    m_captions[1].SubclassDlgItem(IDC_PUBLISH_SETTINGS_CAPTION, this);
    SubclassOpenFileButton(m_localSettings, IDC_PUBLISH_LOCAL_SETTINGS, this);
    SubclassOpenFileButton(m_ftpSettings, IDC_PUBLISH_FTP_SETTINGS, this);
    m_quality.SubclassWithBitmapSet(IDC_PUBLISH_QUALITY, this, IDB_PUBLISH_QUALITY_BUTTON);
    m_popupOptions.SubclassWithBitmapSet(IDC_PUBLISH_POPUP_OPTIONS, this, IDB_PUBLISH_POPUP_BUTTON);
    m_publish.SubclassWithBitmapSet(IDC_PUBLISH_START, this, IDB_PUBLISH_START_BUTTON);
    UpdateControls();

    m_tips.Create(this);
    m_tips.Activate(true);
    // The tools are the button members themselves, so the subclassing above has to come first.
    m_tips.AddTool(&m_localSettings, IDS_PUBLISH_LOCAL_SETTINGS_TIP);
    m_tips.AddTool(&m_ftpSettings, IDS_PUBLISH_SETTINGS_TIP);
    m_tips.AddTool(&m_quality, IDS_PUBLISH_QUALITY_TIP);
    m_tips.AddTool(&m_popupOptions, IDS_PUBLISH_SETTINGS_TIP);
    m_tips.AddTool(&m_publish, IDS_PUBLISH_START_TIP);
    return true;
}

CProjectSettings& CPublishPage::Settings() const
{
    return GetContext().GetProject().GetProjectSettings();
}

// Takes a snapshot of the page as it stands, saved or not. If no radio is checked, the target
// keeps the value that CPublishPageControls starts with.
CPublishPageControls CPublishPage::ReadControls() const
{
    CPublishPageControls c;
    if (IsChecked(*this, IDC_PUBLISH_FTP))
        c.target = CPublishPageControls::kFtp;
    else if (IsChecked(*this, IDC_PUBLISH_EMAIL))
        c.target = CPublishPageControls::kEmail;
    else if (IsChecked(*this, IDC_PUBLISH_LOCAL))
        c.target = CPublishPageControls::kLocal;
    c.outputPagePath = GetDlgItemText(IDC_PUBLISH_OUTPUT_PATH);
    c.compressed = IsChecked(*this, IDC_PUBLISH_COMPRESSED);
    c.encrypt = IsChecked(*this, IDC_PUBLISH_ENCRYPT);
    c.autorun = IsChecked(*this, IDC_PUBLISH_AUTORUN);
    c.openFolder = IsChecked(*this, IDC_PUBLISH_OPEN_FOLDER);
    c.customApplet = IsChecked(*this, IDC_PUBLISH_CUSTOM_APPLET);
    // The enabled states are read along with the values because WriteControls sets them all: what
    // a handler leaves alone must go back as it was.
    c.compressEnabled = IsEnabled(*this, IDC_PUBLISH_COMPRESSED);
    c.qualityEnabled = IsEnabled(*this, IDC_PUBLISH_QUALITY);
    c.popupEnabled = IsEnabled(*this, IDC_PUBLISH_POPUP_OPTIONS);
    c.localSettingsEnabled = IsEnabled(*this, IDC_PUBLISH_LOCAL_SETTINGS);
    c.ftpSettingsEnabled = IsEnabled(*this, IDC_PUBLISH_FTP_SETTINGS);
    c.autorunEnabled = IsEnabled(*this, IDC_PUBLISH_AUTORUN);
    c.openFolderEnabled = IsEnabled(*this, IDC_PUBLISH_OPEN_FOLDER);
    c.outputPathEnabled = IsEnabled(*this, IDC_PUBLISH_OUTPUT_PATH);
    return c;
}

void CPublishPage::WriteControls(const CPublishPageControls& c)
{
    const std::pair<int, CPublishPageControls::ETarget> radios[] = {{IDC_PUBLISH_LOCAL, CPublishPageControls::kLocal},
                                                                    {IDC_PUBLISH_EMAIL, CPublishPageControls::kEmail},
                                                                    {IDC_PUBLISH_FTP, CPublishPageControls::kFtp}};
    // At most one row matches the target, so the same pass checks one radio and clears the others.
    for (auto [id, target] : radios)
        CheckDlgButton(id, c.target == target ? BST_CHECKED : BST_UNCHECKED);
    // An equal text is not set again, so a click elsewhere on the page leaves the edit
    // undisturbed.
    if (GetDlgItemText(IDC_PUBLISH_OUTPUT_PATH) != c.outputPagePath)
        SetDlgItemText(IDC_PUBLISH_OUTPUT_PATH, c.outputPagePath);
    const std::pair<int, bool> boxes[] = {{IDC_PUBLISH_COMPRESSED, c.compressed},
                                          {IDC_PUBLISH_ENCRYPT, c.encrypt},
                                          {IDC_PUBLISH_AUTORUN, c.autorun},
                                          {IDC_PUBLISH_OPEN_FOLDER, c.openFolder},
                                          {IDC_PUBLISH_CUSTOM_APPLET, c.customApplet}};
    for (auto [id, checked] : boxes)
        CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
    const std::pair<int, bool> enabled[] = {
        {IDC_PUBLISH_COMPRESSED, c.compressEnabled},      {IDC_PUBLISH_QUALITY, c.qualityEnabled},
        {IDC_PUBLISH_POPUP_OPTIONS, c.popupEnabled},      {IDC_PUBLISH_LOCAL_SETTINGS, c.localSettingsEnabled},
        {IDC_PUBLISH_FTP_SETTINGS, c.ftpSettingsEnabled}, {IDC_PUBLISH_AUTORUN, c.autorunEnabled},
        {IDC_PUBLISH_OPEN_FOLDER, c.openFolderEnabled},   {IDC_PUBLISH_OUTPUT_PATH, c.outputPathEnabled}};
    for (auto [id, on] : enabled)
        Enable(*this, id, on);
}

// Starts from the controls and lets Update bring in the settings, so whatever Update does not set
// is written back as it was.
void CPublishPage::UpdateControls()
{
    // Before the window exists there are no controls to fill, and m_samplePicture stays as it was.
    if (!HasWindow())
        return;
    // The sample is looked up anew at each update, as the project may have changed. The path is
    // kept for OnCompressRate, and whether there is one at all is passed to Update.
    m_samplePicture = FindSamplePicture(GetContext().GetProject());
    CPublishPageControls controls = ReadControls();
    controls.Update(Settings(), !m_samplePicture.IsEmpty());
    WriteControls(controls);
    ShowFtpAddress();
}

// Without a window there is nothing to read, so the settings keep their values.
void CPublishPage::SaveControls()
{
    if (HasWindow())
        ReadControls().Save(Settings());
}

// Reads the settings, not the controls, so it shows only what has been stored.
void CPublishPage::ShowFtpAddress()
{
    SetDlgItemText(IDC_PUBLISH_FTP_ADDRESS, FtpAddressText(Settings()));
}

// Starts from the controls instead of the settings, so that choices made on the page but not yet
// saved survive the click. The other click handlers below work the same way.
void CPublishPage::OnRadioLocal()
{
    CPublishPageControls controls = ReadControls();
    controls.ChooseLocal();
    WriteControls(controls);
}

void CPublishPage::OnRadioFtp()
{
    CPublishPageControls controls = ReadControls();
    controls.ChooseFtp();
    WriteControls(controls);
}

void CPublishPage::OnCompressCheck()
{
    CPublishPageControls controls = ReadControls();
    controls.CompressClicked();
    WriteControls(controls);
}

void CPublishPage::OnCustomAppletCheck()
{
    CPublishPageControls controls = ReadControls();
    controls.CustomAppletClicked();
    WriteControls(controls);
}

void CPublishPage::OnPublish()
{
    // The test below reads the settings, so the controls are saved first. A refusal withholds only
    // the command; the values stay saved.
    SaveControls();
    const CProjectSettings& settings = Settings();
    // The page path is tested only for the local target. With e-mail or FTP chosen it does not
    // hold up the command.
    if (settings.activeOutput == CPublishPageControls::kLocal && IsRefusedOutputPagePath(settings.outputPagePath)) {
        ShowMessageBox(IDS_PUBLISH_PAGE_REFUSED_CAPTION, IDS_PUBLISH_PAGE_REFUSED, mb::OK | mb::ICONERROR, this);
        return;
    }
    RouteCommand(ID_PUBLISH);
}

void CPublishPage::OnOutputSettings()
{
    // The radios are asked, not settings.activeOutput, which can lag behind the page until
    // SaveControls runs. Both settings buttons lead here, so the checked target, not the button
    // pressed, decides what opens.
    if (IsChecked(*this, IDC_PUBLISH_FTP)) {
        CFtpOutputDlg dialog(Settings(), this);
        dialog.DoModal();
    } else if (IsChecked(*this, IDC_PUBLISH_EMAIL)) {
        CEmailOutputDlg dialog(Settings(), this);
        dialog.DoModal();
    } else if (IsChecked(*this, IDC_PUBLISH_LOCAL)) {
        ChooseOutputPage();
    }
}

void CPublishPage::ChooseOutputPage()
{
    const CString pattern = "*.html";
    // The filter is a description and a pattern, each ended by a null character: the text "Pages"
    // gives "Pages(*.html)", null, "*.html", null. The nulls are appended as single characters
    // because a null inside a literal would end the string there.
    const CString filter = LoadUiString(IDS_PUBLISH_PAGE_FILTER) + "(" + pattern + ")" + '\0' + pattern + '\0';
    CFileDialog dialog(false, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    dialog.SetTitle(LoadUiString(IDS_PUBLISH_PAGE_DIALOG_TITLE));
    CFolderServices& folders = GetContext().GetFolders();
    dialog.SetInitialFolder(folders.GetOutputFolder());
    // Up to here nothing has been changed, so a cancelled dialog leaves both the edit and the
    // remembered folder alone.
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = EnsureExtension(dialog.GetPathName(), ".html");
    SetDlgItemText(IDC_PUBLISH_OUTPUT_PATH, path);
    // SetOutputFolder is handed the whole path of the page, not just its folder.
    folders.SetOutputFolder(path);
}

void CPublishPage::OnOptions()
{
    // This dialog takes the whole context, since its preview needs the skin window as well as the
    // settings.
    CPublishOptionsDlg dialog(GetContext(), this);
    dialog.DoModal();
}

void CPublishPage::OnCompressRate()
{
    CDisplayPicture picture;
    // The picture is loaded only to find out whether it can be, because the quality dialog
    // requires a file that loads. The dialog is given the path, not this object. An empty path is
    // caught first, without a load.
    if (m_samplePicture.IsEmpty() || !picture.LoadFromFile(m_samplePicture)) {
        ShowMessageBox(IDS_PICTURE_ERROR_CAPTION, IDS_PICTURE_ERROR_TEXT, mb::OK | mb::ICONERROR, this);
        return;
    }
    CCompressRateDlg dialog(Settings(), m_samplePicture, this);
    dialog.DoModal();
}
