/*
 * Builds the inspector's controls, owns the rows that the grid lists, and turns the selector, the
 * sort buttons and the splitter into calls on the grid and its owner. A row is held twice: m_items
 * owns it and the grid's list has a plain pointer to it, so adding and clearing touch both. The
 * commands here end the open editor before they change the rows or the layout. The scroller does
 * the fitting, so changes of rows or height are followed by its UpdateLayout.
 */
#include "windows/inspector/PropertyPanel.h"

#include "editing/InspectorStringIds.h"
#include "editing/PropertyPanelLayout.h"
#include "layout/ExtraRoom.h"
#include "props/ChoiceListControl.h"
#include "props/PropertyItem.h"
#include "services/WindowEdge.h"
#include "surface/DesignSurface.h"
#include "ui/ComboBox.h"
#include "windows/shell/WindowEdges.h"

namespace {

// Limits for the splitter's SetRange. The lower one drops from 50 to 10 once HideObjectSelector
// has laid the panel out again.
constexpr int kSplitterUp = 150;
constexpr int kSplitterDown = 50;
constexpr int kSplitterDownWithoutSelector = 10;

} // namespace

CPropertyPanel::CPropertyPanel() : CDialog(kTemplateId)
{
    MapCommands();
}

CPropertyPanel::~CPropertyPanel()
{
    // m_items is declared after m_scroller and so is destroyed before it; clearing here keeps the
    // grid from holding pointers to dead rows meanwhile.
    Clear();
}

void CPropertyPanel::MapCommands()
{
    Commands().On(kSelectorId, CBN_SELCHANGE, [this] { ShowSelectedObject(); });
    // Sorting by category is just showing the object again, since that brings the rows back in
    // their natural order.
    Commands().On(kSortByCategoryId, [this] { ShowSelectedObject(); });
    Commands().On(kSortAlphabeticallyId, [this] { SortAlphabetically(); });
    Commands().OnNotify(kSplitterId, SPN_MOVED, [this](const CNotifyInfo& info) { SplitterMoved(info.item); });
}

bool CPropertyPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_caption.SubclassDlgItem(kCaptionId, this);
    // The placeholder control only supplies the rectangle; the scroller is a window of its own,
    // created here and moved there.
    if (CWnd* place = GetDlgItem(kScrollerPlaceId); place && m_scroller.Create(this)) {
        CRect rect = GetRectInParent(*place);
        // The scroller takes up the extra room, while the splitter and the description below are
        // shifted by it. The flag is read only during this initialisation, so changing it later
        // has no effect.
        GrowRectByExtraRoom(rect, false, m_growsWithMainWindow);
        m_scroller.MoveWindow(rect);
        m_scroller.ShowWindow(SW_SHOW);
        m_scroller.UpdateLayout();
    }
    if (CWnd* place = GetDlgItem(kSplitterId)) {
        CRect rect = GetRectInParent(*place);
        ShiftRectByExtraRoom(rect, false, m_growsWithMainWindow);
        if (m_splitter.Create(WS_VISIBLE, rect, this, kSplitterId)) {
            m_splitter.SetRange(kSplitterUp, kSplitterDown);
        }
    }
    if (CWnd* description = GetDlgItem(kDescriptionId)) {
        CRect rect = GetRectInParent(*description);
        ShiftRectByExtraRoom(rect, false, m_growsWithMainWindow);
        description->MoveWindow(rect);
    }
    // Capturing this is sound because the grid lives inside m_scroller, a member of the panel.
    GetGrid().SetDescriptionSink([this](const CString& text) { SetDlgItemText(kDescriptionId, text); });
    if (m_tips.Create(this)) {
        m_tips.AddTool(GetDlgItem(kSortByCategoryId), IDS_SORT_BY_CATEGORY_TIP);
        m_tips.AddTool(GetDlgItem(kSortAlphabeticallyId), IDS_SORT_ALPHABETICALLY_TIP);
        m_tips.Activate(true);
    }
    return true;
}

void CPropertyPanel::OnDestroy()
{
    Clear();
}

void CPropertyPanel::OnKillFocus()
{
    GetGrid().EndEdit();
}

void CPropertyPanel::Clear()
{
    CPropertyGrid& grid = GetGrid();
    // The order matters: the editor lets go of its rows first, then the list drops its pointers,
    // and only then are the rows destroyed.
    grid.DiscardEdit();
    grid.GetRows().Clear();
    m_items.clear();
}

void CPropertyPanel::AddItem(std::unique_ptr<CPropertyItem> row)
{
    if (!row) {
        return;
    }
    // The pointer is taken before the move empties `row`. It stays valid as m_items grows, because
    // only the unique_ptrs are relocated, not the rows.
    GetGrid().GetRows().AddExpanded(row.get());
    m_items.push_back(std::move(row));
}

void CPropertyPanel::Refresh()
{
    CPropertyGrid& grid = GetGrid();
    grid.Reset();
    grid.Invalidate(false);
    m_scroller.ScrollToTop();
    m_scroller.UpdateLayout();
}

void CPropertyPanel::InvalidateGrid()
{
    GetGrid().Invalidate(false);
}

void CPropertyPanel::ClearObjectList()
{
    if (auto* selector = GetControl<CComboBox>(kSelectorId)) {
        selector->ResetContent();
    }
}

void CPropertyPanel::AddObjectName(const CString& name)
{
    if (auto* selector = GetControl<CComboBox>(kSelectorId)) {
        selector->AddString(name);
    }
}

void CPropertyPanel::SelectObjectName(const CString& name)
{
    auto* selector = GetControl<CComboBox>(kSelectorId);
    if (!selector) {
        return;
    }
    std::vector<CString> names;
    for (int i = 0; i < selector->GetCount(); ++i) {
        names.push_back(selector->GetLBText(i));
    }
    selector->SetCurSel(FindExactEntry(names, name));
}

void CPropertyPanel::ShowSelectedObject()
{
    CPropertyGrid& grid = GetGrid();
    // The rows that an open editor changes belong to the object shown now.
    grid.EndEdit();
    auto* selector = GetControl<CComboBox>(kSelectorId);
    CDesignSurface* owner = grid.GetOwner();
    // Without an owner the editor has still been committed above, but the rows stay as they are.
    if (!selector || !owner) {
        return;
    }
    int selected = selector->GetCurSel();
    // With nothing selected the owner is still called, with an empty name.
    owner->SelectByName(selected >= 0 ? selector->GetLBText(selected) : CString());
}

void CPropertyPanel::SortAlphabetically()
{
    // The owner lists the object's rows afresh, so the sort starts from the natural order and not
    // from an earlier sort.
    ShowSelectedObject();
    CPropertyGrid& grid = GetGrid();
    // The selection and the editor are kept by row index, which would point at other rows after
    // the reordering. Only the grid's list is replaced; m_items keeps its order and its ownership.
    grid.Reset();
    grid.GetRows().Replace(AlphabeticalRows(grid.GetRows().Rows()));
    m_scroller.ScrollToTop();
    m_scroller.UpdateLayout();
    grid.Invalidate(false);
}

void CPropertyPanel::SplitterMoved(int distance)
{
    GetGrid().EndEdit();
    MoveWindowEdgeVertical(m_scroller, distance, EDGE_BOTTOM);
    // Resetting without moving the grid is enough, because UpdateLayout places it absolutely right
    // after.
    m_scroller.ResetScroll();
    m_scroller.UpdateLayout();
    if (CWnd* description = GetDlgItem(kDescriptionId)) {
        // The distance changes sign for the top edge: for 20, the scroller's bottom gets 20 and
        // the description's top -20, so that one gives up the height the other takes.
        MoveWindowEdgeVertical(*description, -distance, EDGE_TOP);
    }
    Invalidate();
}

void CPropertyPanel::HideObjectSelector()
{
    CWnd* selector = GetDlgItem(kSelectorId);
    CWnd* byCategory = GetDlgItem(kSortByCategoryId);
    CWnd* alphabetically = GetDlgItem(kSortAlphabeticallyId);
    CWnd* description = GetDlgItem(kDescriptionId);
    // Checked before anything is hidden, so that a panel without all its parts keeps its layout
    // whole.
    if (!selector || !byCategory || !alphabetically || !description || !m_splitter.HasWindow()) {
        return;
    }
    // All rectangles are read before the first window moves, so the new layout is worked out from
    // one consistent state.
    const CPropertyPanelLayout now{GetRectInParent(*byCategory), GetRectInParent(*alphabetically),
                                   GetRectInParent(m_scroller), GetRectInParent(m_splitter),
                                   GetRectInParent(*description)};
    const CPropertyPanelLayout moved =
        LayOutWithoutSelector(now, GetRectInParent(*selector).top, GetClientRect().Height());
    selector->ShowWindow(SW_HIDE);
    byCategory->MoveWindow(moved.sortByCategory);
    alphabetically->MoveWindow(moved.sortAlphabetically);
    m_scroller.MoveWindow(moved.scroller);
    m_splitter.MoveWindow(moved.splitter);
    description->MoveWindow(moved.description);
    m_splitter.SetRange(kSplitterUp, kSplitterDownWithoutSelector);
    m_scroller.UpdateLayout();
}

void CPropertyPanel::ShiftLayout(int d)
{
    for (int id : {kSelectorId, kCaptionId, kDescriptionId}) {
        if (CWnd* control = GetDlgItem(id)) {
            MoveWindowEdgeHorizontal(*control, d, EDGE_RIGHT);
        }
    }
    // The change of width reaches the grid through the scroller's OnSize, which lays it out again.
    MoveWindowEdgeHorizontal(m_scroller, d, EDGE_RIGHT);
    MoveWindowEdgeHorizontal(m_splitter, d, EDGE_RIGHT);
    m_scroller.ScrollToTop();
    Invalidate();
}
