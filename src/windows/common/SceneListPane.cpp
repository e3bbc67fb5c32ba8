/*
 * Keeps a list control in step with a sorted set of scene keys and tells an owner which scene to
 * show. Row numbers double as positions in the key set, so a new order or new keys must be
 * followed by a refill. Rows changed by the code are flagged to keep their notifications from
 * reaching the owner; the code then notifies it once itself.
 */
#include "windows/common/SceneListPane.h"

#include "editing/DocumentContext.h"
#include "layout/ExtraRoom.h"
#include "tourproject/TourProject.h"
#include "ui/ListCtrl.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/common/SceneListPaneOwner.h"
#include "windows/shell/WindowEdges.h"

#include <optional>

// Shared by all panes and not reset by a refill, so whatever it holds carries over from earlier
// lists.
CSceneListColumnWidth CSceneListPane::s_columnWidth;

CSceneListPane::CSceneListPane(CWnd* parent, const CDocumentContext& context, CSceneListPaneOwner& owner)
    : CPaneDialog(IDD_SCENE_LIST_PANE, parent),
      m_context(context),
      m_owner(owner)
{
    Commands().OnNotify(IDC_SCENE_LIST, LVN_ITEMCHANGED, [this](const CNotifyInfo& info) { OnItemChanged(info); });
    Commands().On(IDC_SORT_BY_KIND, [this] { OnSortCommand(CSceneListItems::ESort::Kind); });
    Commands().On(IDC_SORT_BY_PATH, [this] { OnSortCommand(CSceneListItems::ESort::Path); });
}

bool CSceneListPane::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    m_items.SetStale(false);
    m_sortByKind.SubclassDlgItem(IDC_SORT_BY_KIND, this);
    m_sortByKind.LoadBitmaps("SORTCU", "SORTCD", "SORTCF", "SORTCX");
    m_sortByPath.SubclassDlgItem(IDC_SORT_BY_PATH, this);
    m_sortByPath.LoadBitmaps("SORTAU", "SORTAD", "SORTAF", "SORTAX");
    m_caption.SubclassDlgItem(IDC_CAPTION, this);
    if (CListCtrl* list = List()) {
        CRect rect = GetRectInParent(*list);
        // Enlarged before the columns and rows are made; the same rectangle is then used to move
        // the list.
        GrowRectByExtraRoom(rect, false, true);
        list->MoveWindow(rect, true);
        // Icon index = projection kind: sphere, cylinder, flat.
        m_icons.Create(20, 20, 4);
        for (int icon : {IDI_SPHERE_SCENE, IDI_CYLINDER_SCENE, IDI_FLAT_SCENE}) {
            m_icons.Add(CUiBitmap::LoadIcon(icon, 20));
        }
        list->SetImageList(&m_icons, LVSIL_SMALL);
        list->InsertColumn(0, "", LVCFMT_LEFT, 50);
    }
    m_tips.Create(this);
    m_tips.Activate(true);
    m_tips.AddTool(&m_sortByKind, IDS_SORT_BY_KIND_TIP);
    m_tips.AddTool(&m_sortByPath, IDS_SORT_BY_PATH_TIP);
    return true;
}

CListCtrl* CSceneListPane::List() const
{
    return GetControl<CListCtrl>(IDC_SCENE_LIST);
}

// A stale pane takes the project's keys anew and starts at the first row. Otherwise the selection
// stays: with row 2 selected, row 2 is selected and reported again; with none, the index is -1 and
// row 0 is taken.
void CSceneListPane::SyncWithProject()
{
    if (m_items.IsStale()) {
        m_items.Follow(m_context.GetProject());
        Refill();
        SelectItem(0);
        NotifyOwner(); // still out of step: the scene shown before may be gone
        m_items.SetStale(false);
        return;
    }
    const int selected = GetSelectedIndex();
    SelectItem(selected < 0 ? 0 : selected);
    NotifyOwner();
}

void CSceneListPane::Refill()
{
    CListCtrl* list = List();
    if (!list) {
        return;
    }
    // Deleting and inserting rows can send item changes; while this is set OnItemChanged ignores
    // them.
    m_changingRows = true;
    list->DeleteAllItems();
    const CTourProject& project = m_context.GetProject();
    for (const CString& key : m_items.GetKeys()) {
        std::optional<EProjectionKind> kind = project.GetSceneKind(key);
        InsertRow(key, kind ? FileValue(*kind) : -1); // the icons follow the stored kinds
    }
    m_changingRows = false;
}

void CSceneListPane::InsertRow(const CString& text, int icon)
{
    CListCtrl* list = List();
    list->InsertItem(list->GetItemCount(), text, icon);
    list->SetColumnWidth(0, s_columnWidth.Measure(list->GetStringWidth(text)));
}

// Reorders the keys only. Until Refill runs, the rows still show the old order and a row number
// may name another scene.
void CSceneListPane::SortItems(CSceneListItems::ESort mode)
{
    m_items.Sort(mode, m_context.GetProject());
}

void CSceneListPane::OnSortCommand(CSceneListItems::ESort mode)
{
    SortItems(mode);
    Refill();
    // The refill dropped the old selection, so sorting moves to the first scene rather than
    // keeping the one shown.
    SelectItem(0);
    NotifyOwner();
}

int CSceneListPane::GetSelectedIndex() const
{
    const CListCtrl* list = List();
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

// Does not tell the owner: callers follow it with NotifyOwner. An index outside the rows, such as
// 0 in an empty list, changes nothing.
void CSceneListPane::SelectItem(int index)
{
    CListCtrl* list = List();
    if (!list || index < 0 || index >= list->GetItemCount()) {
        return;
    }
    m_changingRows = true;
    list->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(index);
    m_changingRows = false;
    list->SetFocus();
}

void CSceneListPane::SelectScene(const CString& imagePath)
{
    const int index = m_items.Find(imagePath);
    // A scene already selected stops here, or the owner would be made to leave it and show it
    // again.
    if (index < 0 || index == GetSelectedIndex()) {
        return;
    }
    SelectItem(index);
    NotifyOwner();
}

CString CSceneListPane::GetSelectedScene() const
{
    // Relies on row and key positions being the same.
    return m_items.GetAt(GetSelectedIndex());
}

void CSceneListPane::OnItemChanged(const CNotifyInfo& info)
{
    // A row the user selected; the focus moves with it and is not told apart.
    if (!m_changingRows && (info.changed & LVIF_STATE) && (info.newState & LVIS_SELECTED)) {
        NotifyOwner();
    }
}

void CSceneListPane::NotifyOwner()
{
    const CString key = GetSelectedScene();
    if (key.IsEmpty()) {
        return;
    }
    // The owner leaves the old scene before showing the next, except while the list is stale,
    // which is why SyncWithProject clears that flag only after notifying.
    if (!m_items.IsStale()) {
        m_owner.LeaveScene();
    }
    m_owner.ShowScene(key);
}
