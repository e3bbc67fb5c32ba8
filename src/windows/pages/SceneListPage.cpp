/*
 * Shows the project's scenes as rows and lets the user add, delete, move and re-type them. A row's
 * number is its scene's index in the project, and the handlers go from selection to record by it,
 * so a change of the scene order must be followed by new rows. Deleting and moving change the
 * project first and get back the rows to select; FillRows then rebuilds the list and ShowDetails
 * shows the first selected scene. While code changes the list, m_fillingRows keeps OnItemChanged
 * quiet, so that code calls ShowDetails itself where the details must follow.
 */
#include "windows/pages/SceneListPage.h"

#include "editing/DocumentContext.h"
#include "editing/FileDialogFilter.h"
#include "editing/InspectorStringIds.h"
#include "editing/NoScene.h"
#include "editing/SceneDetailsText.h"
#include "editing/SceneImport.h"
#include "editing/SceneKindDefaults.h"
#include "editing/SceneListMoves.h"
#include "editing/ScenePageServices.h"
#include "layout/ExtraRoom.h"
#include "pictures/DisplayPicture.h"
#include "services/FolderServices.h"
#include "services/MainWindowServices.h"
#include "services/PathUtilities.h"
#include "tourproject/TourProject.h"
#include "ui/ListCtrl.h"
#include "ui/ResourceSource.h"
#include "windows/common/PreviewFileDlg.h"
#include "windows/pages/SceneListPageIds.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

#include <algorithm>
#include <string>

// The widest text measured per column, starting at the widths OnInitDialog gives the columns.
// InsertRow only raises these values, and they are static, so a column stays wide after its
// longest row has gone.
std::array<int, 4> CSceneListPage::s_columnMaxima = {100, 100, 100, 500};

namespace {

// The main window takes no input while it lives: the import's boxes come
// one after another, and nothing may change the scenes meanwhile.
class CDisabledWindow {
public:
    explicit CDisabledWindow(CWnd* window) : m_window(window)
    {
        if (m_window) {
            m_window->EnableWindow(false);
        }
    }
    ~CDisabledWindow()
    {
        // Enables the window however the scope is left, and whatever its state was before; a
        // nested second object would enable it too early.
        if (m_window) {
            m_window->EnableWindow(true);
        }
    }
    CDisabledWindow(const CDisabledWindow&) = delete;
    CDisabledWindow& operator=(const CDisabledWindow&) = delete;

private:
    CWnd* m_window;
};

// A kind that is neither sphere nor cylinder reads as flat.
CString KindText(EProjectionKind kind)
{
    switch (kind) {
    case EProjectionKind::Sphere: return LoadUiString(IDS_SPHERICAL_KIND);
    case EProjectionKind::Cylinder: return LoadUiString(IDS_CYLINDRICAL_KIND);
    default: return LoadUiString(IDS_FLAT_KIND);
    }
}

// Falls back to flat as KindText does, so that the row's text and the checked button agree.
int KindRadio(EProjectionKind kind)
{
    switch (kind) {
    case EProjectionKind::Sphere: return IDC_SPHERICAL;
    case EProjectionKind::Cylinder: return IDC_CYLINDRICAL;
    default: return IDC_FLAT;
    }
}

} // namespace

CSceneListPage::CSceneListPage(CDocumentContext& context) : CDocumentPage(IDD_SCENE_LIST_PAGE, context)
{
    Commands().On(IDC_ADD_SCENES, [this] { OnAddButton(); });
    Commands().On(IDC_DELETE_SCENES, [this] { OnDelete(); });
    Commands().On(IDC_MOVE_SCENES_UP, [this] { OnMove(true); });
    Commands().On(IDC_MOVE_SCENES_DOWN, [this] { OnMove(false); });
    // These three come from the add button's pop-up menu, which has this page as its owner.
    Commands().On(ID_ADD_SPHERICAL_SCENES, [this] { OnImport(EProjectionKind::Sphere); });
    Commands().On(ID_ADD_CYLINDRICAL_SCENES, [this] { OnImport(EProjectionKind::Cylinder); });
    Commands().On(ID_ADD_FLAT_SCENES, [this] { OnImport(EProjectionKind::Flat); });
    Commands().OnNotify(IDC_SCENE_ROWS, LVN_ITEMCHANGED, [this](const CNotifyInfo& info) { OnItemChanged(info); });
    Commands().On(IDC_SHOW_PREVIEW, [this] { ShowDetails(); });
    Commands().On(IDC_SPHERICAL, [this] { OnKindChosen(EProjectionKind::Sphere); });
    Commands().On(IDC_CYLINDRICAL, [this] { OnKindChosen(EProjectionKind::Cylinder); });
    Commands().On(IDC_FLAT, [this] { OnKindChosen(EProjectionKind::Flat); });
}

bool CSceneListPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    const int captions[] = {IDC_SCENES_CAPTION, IDC_PREVIEW_CAPTION, IDC_DETAILS_CAPTION};
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].SubclassDlgItem(captions[i], this);
    }
    m_add.SubclassWithBitmapSet(IDC_ADD_SCENES, this, IDB_ADD_SCENES);
    m_delete.SubclassWithBitmapSet(IDC_DELETE_SCENES, this, IDB_DELETE_SCENES);
    m_up.SubclassWithBitmapSet(IDC_MOVE_SCENES_UP, this, IDB_MOVE_SCENES_UP);
    m_down.SubclassWithBitmapSet(IDC_MOVE_SCENES_DOWN, this, IDB_MOVE_SCENES_DOWN);
    m_addMenu.LoadMenu(IDR_ADD_SCENES_MENU);

    if (CListCtrl* list = List()) {
        for (int column = 0; column < static_cast<int>(s_columnMaxima.size()); ++column) {
            // The heading strings have consecutive ids, so column 2 takes IDS_SCENE_COLUMN_FIRST +
            // 2.
            list->InsertColumn(column, LoadUiString(IDS_SCENE_COLUMN_FIRST + column), LVCFMT_LEFT,
                               column == 3 ? 500 : 100);
        }
        CRect rect = GetRectInParent(*list);
        GrowRectByExtraRoom(rect, true, true);
        list->MoveWindow(rect, true);
    }
    if (CWnd* caption = GetDlgItem(IDC_SCENES_CAPTION)) {
        CRect rect = GetRectInParent(*caption);
        GrowRectByExtraRoom(rect, true, false);
        caption->MoveWindow(rect, true);
    }
    // These controls keep their size and move right by the width the list has gained, so the list
    // does not grow over them. The preview's place is among them and has to move before m_preview
    // is laid on it below.
    const int rightColumn[] = {IDC_SCENE_PREVIEW_PLACE, IDC_PREVIEW_FRAME,  IDC_SHOW_PREVIEW,     IDC_FILE_SIZE_LABEL,
                               IDC_FILE_SIZE,           IDC_FILE_SIZE_UNIT, IDC_IMAGE_SIZE_LABEL, IDC_IMAGE_SIZE,
                               IDC_PROJECTION_FRAME,    IDC_SPHERICAL,      IDC_CYLINDRICAL,      IDC_FLAT,
                               IDC_PREVIEW_CAPTION,     IDC_DETAILS_CAPTION};
    for (int id : rightColumn) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect rect = GetRectInParent(*control);
            ShiftRectByExtraRoom(rect, true, false);
            control->MoveWindow(rect, true);
        }
    }
    if (m_preview.Create(this)) {
        if (const CWnd* place = GetDlgItem(IDC_SCENE_PREVIEW_PLACE)) {
            m_preview.MoveWindow(GetRectInParent(*place), true);
        }
        m_preview.ShowWindow(SW_SHOW);
    }

    m_tips.Create(this);
    m_tips.Activate(true);
    CWnd* buttons[] = {&m_add, &m_delete, &m_up, &m_down};
    // Tip i belongs to buttons[i], so the string ids must run in the array's order and span no
    // more than its four entries.
    for (int i = 0; i <= IDS_SCENE_BUTTON_TIP_LAST - IDS_SCENE_BUTTON_TIP_FIRST; ++i) {
        m_tips.AddTool(buttons[i], IDS_SCENE_BUTTON_TIP_FIRST + i);
    }
    // ShowDetails reads this box, so it is checked before a scene can be shown.
    CheckDlgButton(IDC_SHOW_PREVIEW, BST_CHECKED);
    UpdateControlStates();
    return true;
}

CListCtrl* CSceneListPage::List() const
{
    return GetControl<CListCtrl>(IDC_SCENE_ROWS);
}

// Each search starts after the row found last, so the rows come in ascending order: with rows 1
// and 4 selected, the calls answer 1, 4 and -1. Callers rely on front() being the topmost selected
// row and back() the lowest.
std::vector<int> CSceneListPage::GetSelectedRows() const
{
    std::vector<int> rows;
    if (const CListCtrl* list = List()) {
        for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void CSceneListPage::InsertRow(int scene, int position)
{
    CListCtrl* list = List();
    const CSceneRecord* record = GetContext().GetProject().GetSceneAt(scene);
    if (!list || !record) {
        return;
    }
    // In the order of the columns; the loops below use one index for both.
    const CString texts[] = {GetFileNamePart(record->imagePath), KindText(record->imageType), record->sceneName,
                             record->imagePath};
    for (int column = 0; column < static_cast<int>(s_columnMaxima.size()); ++column) {
        s_columnMaxima[column] = std::max(s_columnMaxima[column], list->GetStringWidth(texts[column]));
        // A quarter wider than the widest text: one of 240 pixels gives 300, while one of 60
        // leaves the starting maximum of 100 and gives 125.
        list->SetColumnWidth(column, static_cast<int>(s_columnMaxima[column] * 1.25));
    }
    // The other columns go to the row the control answers, which need not be the position asked
    // for.
    const int row = list->InsertItem(position, texts[0]);
    for (int column = 1; column < static_cast<int>(s_columnMaxima.size()); ++column) {
        list->SetItemText(row, column, texts[column]);
    }
}

void CSceneListPage::FillRows(const std::vector<int>& selected)
{
    CListCtrl* list = List();
    if (!list) {
        return;
    }
    // Raised before the rows go, because deleting, inserting and selecting them can all send
    // change notifications. The details are left to the caller.
    m_fillingRows = true;
    list->SetRedraw(false);
    list->DeleteAllItems();
    for (int scene = 0; scene < GetContext().GetProject().GetSceneCount(); ++scene) {
        InsertRow(scene, scene);
    }
    SelectRows(selected);
    list->SetRedraw(true);
    m_fillingRows = false;
}

void CSceneListPage::SelectRows(const std::vector<int>& rows)
{
    CListCtrl* list = List();
    if (!list) {
        return;
    }
    // FillRows calls this with the flag already raised, so the old value is put back at the end
    // instead of false.
    const bool filling = m_fillingRows;
    m_fillingRows = true;
    // The old selection is cleared first, so the given rows replace it and do not add to it.
    for (int row = 0; row < list->GetItemCount(); ++row) {
        list->SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    for (int row : rows) {
        list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // An empty vector only clears the selection; back() needs at least one row.
    if (!rows.empty()) {
        list->EnsureVisible(rows.back());
        // The list takes the focus, unless the page is hidden: another
        // page's control keeps it then.
        if (IsWindowVisible()) {
            list->SetFocus();
        }
    }
    m_fillingRows = filling;
}

// Rebuilds the rows from the project and keeps the selection by image path. Selected rows that
// have no scene, and paths the project does not find, drop out.
void CSceneListPage::RefreshList()
{
    const CTourProject& project = GetContext().GetProject();
    std::vector<CString> selectedPaths;
    for (int row : GetSelectedRows()) {
        if (const CSceneRecord* scene = project.GetSceneAt(row)) {
            selectedPaths.push_back(scene->imagePath);
        }
    }
    std::vector<int> rows;
    for (const CString& path : selectedPaths) {
        const int row = project.FindScene(path);
        if (row >= 0) {
            rows.push_back(row);
        }
    }
    // SelectRows scrolls to the last entry, which after sorting is the lowest row.
    std::ranges::sort(rows);
    FillRows(rows);
    UpdateControlStates();
}

void CSceneListPage::ResetDetails()
{
    UpdateControlStates();
}

// Answers the image path, not the scene's name, and takes the lowest selected row, whereas
// ShowDetails takes the topmost: with rows 1 and 4 selected this is the path of scene 4. Empty
// without a selection.
CString CSceneListPage::GetCurrentSceneName() const
{
    const std::vector<int> rows = GetSelectedRows();
    const CSceneRecord* scene = rows.empty() ? nullptr : GetContext().GetProject().GetSceneAt(rows.back());
    return scene ? scene->imagePath : CString();
}

void CSceneListPage::SelectScene(const CString& imagePath)
{
    const int row = GetContext().GetProject().FindScene(imagePath);
    // The path that stands for no scene is refused even if a record carries it.
    if (imagePath == kNoScenePath || row < 0) {
        return;
    }
    SelectRows({row});
    // SelectRows mutes the notification that would otherwise show the details.
    ShowDetails();
}

void CSceneListPage::OnAddButton()
{
    CMenu* popup = m_addMenu.GetSubMenu(0);
    if (!popup) {
        return;
    }
    // In screen coordinates, as the menu needs them; it opens at the button's lower left corner.
    const CRect button = m_add.GetWindowRect();
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, this);
}

void CSceneListPage::OnImport(EProjectionKind kind)
{
    CFolderServices& folders = GetContext().GetFolders();
    CPreviewFileDlg dialog(true, {}, {}, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT,
                           FileDialogFilter(IDS_PICTURE_FILTER, "(.jpg,.bmp,.gif)", "*.jpg;*.bmp;*.gif"), this);
    dialog.SetTitle(LoadUiString(IDS_ADD_SCENES_TITLE));
    dialog.SetInitialFolder(folders.GetImageFolder());
    // The page services are needed for the import, so without them the chosen files are ignored.
    if (dialog.DoModal() == IDOK && m_pages) {
        m_pages->MarkScenePanesStale();
        // Lives to the end of this block, so the main window takes input again only after the new
        // rows and details are in place.
        const CDisabledWindow disabled(GetContext().GetMainWindow().GetMainWindow());
        const std::vector<CString> added =
            ImportScenePictures(GetContext().GetProject(), dialog.GetPathNames(), kind, folders, *m_pages);
        CTourProject& project = GetContext().GetProject();
        m_fillingRows = true;
        for (const CString& path : added) {
            // The count is read again for each path, so the rows are appended in turn: with three
            // rows present, two new scenes become rows 3 and 4.
            InsertRow(project.FindScene(path), List() ? List()->GetItemCount() : 0);
        }
        m_fillingRows = false;
        // The last row is selected even when the import added nothing.
        if (List() && List()->GetItemCount() > 0) {
            SelectRows({List()->GetItemCount() - 1});
        }
        ShowDetails();
    }
    UpdateControlStates();
}

void CSceneListPage::OnDelete()
{
    if (!m_pages) {
        return;
    }
    const std::optional<std::vector<int>> after = DeleteScenes(GetContext().GetProject(), GetSelectedRows(), *m_pages);
    // No value means that the list can stay as it is. An empty vector is different: the rows are
    // still refilled, with none selected.
    if (!after) {
        return;
    }
    FillRows(*after);
    ShowDetails();
    // A deletion can take the scene count below the limits of the move and delete buttons.
    UpdateControlStates();
}

void CSceneListPage::OnMove(bool up)
{
    CTourProject& project = GetContext().GetProject();
    const std::vector<int> selected = GetSelectedRows();
    const std::optional<std::vector<int>> after =
        up ? MoveScenesUp(project, selected) : MoveScenesDown(project, selected);
    if (!after) {
        return;
    }
    // Unlike in OnDelete, an empty answer leaves the rows and their selection alone. Moving does
    // not change the number of scenes, so the buttons need no update.
    if (!after->empty()) {
        FillRows(*after);
    }
    ShowDetails();
}

void CSceneListPage::ApplyKind(CSceneRecord& scene, EProjectionKind kind)
{
    const CTourProject& project = GetContext().GetProject();
    const CSize picture(project.GetSceneImageWidth(scene.imagePath), project.GetSceneImageHeight(scene.imagePath));
    // Without page services a default-constructed view geometry is used.
    ApplySceneKind(scene, kind, picture, m_pages ? m_pages->GetSceneViewGeometry() : CSceneViewGeometry{});
}

void CSceneListPage::OnKindChosen(EProjectionKind kind)
{
    if (m_pages) {
        m_pages->MarkScenePanesStale();
    }
    const std::vector<int> rows = GetSelectedRows();
    // With several rows selected only the topmost scene changes, the one whose kind the radio
    // buttons show.
    if (CSceneRecord* scene = rows.empty() ? nullptr : GetContext().GetProject().GetSceneAt(rows.front())) {
        ApplyKind(*scene, kind);
    }
    // Rewrites the kind column, which is filled only when a row is inserted.
    RefreshList();
}

void CSceneListPage::OnItemChanged(const CNotifyInfo& info)
{
    // Moving the selection from row 2 to row 5 reports both rows. The one losing its state comes
    // with newState 0 and is passed over, so the details are refreshed for row 5. Clearing the
    // selection therefore leaves the last details standing.
    if (!m_fillingRows && (info.changed & LVIF_STATE) && info.newState != 0) {
        ShowDetails();
    }
}

// Also the handler of the preview check box, so switching it shows or hides the picture at once.
void CSceneListPage::ShowDetails()
{
    const std::vector<int> rows = GetSelectedRows();
    CSceneRecord* scene = rows.empty() ? nullptr : GetContext().GetProject().GetSceneAt(rows.front());
    if (!scene) {
        m_preview.HidePicture();
        SetDlgItemText(IDC_FILE_SIZE, {});
        SetDlgItemText(IDC_IMAGE_SIZE, {});
        return;
    }
    // The picture is decoded here only when RefreshFileSize answers false, which spares loading it
    // for every selection. The load result is not tested; LoadImageInfo gets the picture either
    // way.
    if (!scene->RefreshFileSize()) {
        CDisplayPicture picture;
        picture.LoadFromFile(scene->imagePath);
        scene->LoadImageInfo(picture);
    }
    SetDlgItemText(IDC_FILE_SIZE, FileSizeText(scene->GetFileSize()));
    SetDlgItemText(IDC_IMAGE_SIZE, ImageSizeText(scene->GetImageWidth(), scene->GetImageHeight()));
    if (IsDlgButtonChecked(IDC_SHOW_PREVIEW) == BST_CHECKED) {
        m_preview.SetPicture(scene->imagePath);
    } else {
        m_preview.HidePicture();
    }
    // Clears every button whose id lies between the two ends before checking one, so
    // IDC_CYLINDRICAL has to lie between them.
    CheckRadioButton(IDC_SPHERICAL, IDC_FLAT, KindRadio(scene->imageType));
}

void CSceneListPage::UpdateControlStates()
{
    const int count = GetContext().GetProject().GetSceneCount();
    for (int id :
         {IDC_SPHERICAL, IDC_CYLINDRICAL, IDC_FLAT, IDC_FILE_SIZE_LABEL, IDC_IMAGE_SIZE_LABEL, IDC_PROJECTION_FRAME}) {
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(count > 0);
        }
    }
    if (count == 0) {
        m_preview.HidePicture();
    }
    // Depends on the number of scenes, not on the selection: one scene enables only deleting, two
    // or more also moving.
    const std::pair<CWnd*, bool> buttons[] = {{&m_delete, count >= 1}, {&m_up, count >= 2}, {&m_down, count >= 2}};
    for (auto [button, enabled] : buttons) {
        // The buttons have no window until OnInitDialog has subclassed them.
        if (button->HasWindow()) {
            button->EnableWindow(enabled);
        }
    }
}
