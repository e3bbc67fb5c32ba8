/*
 * Paints the rows as a two-column table and edits one at a time through a shared edit box, a
 * shared drop list or a dialog. A press selects a row and opens the editor of its edit kind;
 * m_session remembers the open row and editor until EndEdit writes the content back and lets the
 * owning surface apply it. Rows are held by index, so an open edit must be ended or discarded
 * before the row list changes. Mouse moves keep the boundary and hover state that the press,
 * cursor and timer handlers use.
 */
#include "windows/inspector/PropertyGrid.h"

#include "editing/PropertyDialogKinds.h"
#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/DrawTextFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/SystemColors.h"
#include "props/ChoiceListControl.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyItem.h"
#include "props/PropertyKinds.h"
#include "surface/DesignSurface.h"
#include "surface/HoverTip.h"
#include "ui/ComboBox.h"
#include "ui/Cursor.h"
#include "ui/WindowFont.h"
#include "ui/WindowPaint.h"
#include "windows/inspector/ClearableEdit.h"

namespace {

using Geometry = CPropertyGridGeometry;

// The grid's drop list as the values fill it: a value selects the entry
// equal to its text.
class CDropList : public CChoiceListControl {
public:
    explicit CDropList(CComboBox& combo) : m_combo(combo) {}

    void RemoveAll() override { m_combo.ResetContent(); }
    void AddString(const CString& text) override { m_combo.AddString(text); }
    // The entries must have been added before this, since the search runs over what the list holds
    // at the moment.
    void SelectString(const CString& text) override
    {
        std::vector<CString> entries;
        for (int i = 0; i < m_combo.GetCount(); ++i) {
            entries.push_back(m_combo.GetLBText(i));
        }
        m_combo.SetCurSel(FindExactEntry(entries, text));
    }

private:
    CComboBox& m_combo;
};

// Text rows sit a little below the row's top, where format 0 puts them.
constexpr int kTextInset = 3;

} // namespace

CPropertyGrid::CPropertyGrid() : CDialog(kTemplateId)
{
    MapCommands();
}

CPropertyGrid::~CPropertyGrid()
{
    // Otherwise a surface that outlives the grid would keep a pointer to it as its pending edit.
    Unregister();
}

void CPropertyGrid::MapCommands()
{
    Commands().On(kEditId, EN_KILLFOCUS, [this] { EndEdit(); });
    Commands().On(kListId, CBN_KILLFOCUS, [this] { EndEdit(); });
    // A choice is committed as soon as it is made.
    Commands().On(kListId, CBN_SELCHANGE, [this] { EndEdit(); });
}

// The former surface is let go first, so that it no longer refers to this grid. A null surface
// just detaches the grid.
void CPropertyGrid::SetOwner(CDesignSurface* surface)
{
    Unregister();
    m_owner = surface;
    m_ownerLife = surface ? surface->GetLifeToken() : std::weak_ptr<const void>();
    if (surface) {
        surface->SetPendingEdit(this);
    }
}

// The raw pointer is handed out only while the surface's life token is valid, so callers need just
// a null test even after the surface was destroyed.
CDesignSurface* CPropertyGrid::GetOwner() const
{
    return m_ownerLife.expired() ? nullptr : m_owner;
}

void CPropertyGrid::Unregister()
{
    // The surface is cleared only if this grid is still its pending edit; another one may have
    // registered itself since.
    if (CDesignSurface* owner = GetOwner(); owner && owner->GetPendingEdit() == this) {
        owner->SetPendingEdit(nullptr);
    }
    m_owner = nullptr;
    m_ownerLife.reset();
}

bool CPropertyGrid::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetPaintsWholeBackground();
    m_edit = std::make_unique<CClearableEdit>();
    if (m_edit->SubclassDlgItem(kEditId, this)) {
        m_edit->SetClearValue([this] { return ClearSelectedValue(); });
    }
    m_buttonPicture.LoadFromResource(kButtonPictureId, CDisplayPicture::kBuiltInKind);
    m_geometry.SetClientWidth(GetClientRect().Width());
    return true;
}

void CPropertyGrid::OnDestroy()
{
    KillTimer(kHoverTimerId);
}

// Null until OnInitDialog has attached the control, and whenever there is no window, so that
// callers can run before or after the dialog's life.
CClearableEdit* CPropertyGrid::Edit() const
{
    return m_edit && m_edit->HasWindow() ? m_edit.get() : nullptr;
}

CComboBox* CPropertyGrid::List() const
{
    return GetControl<CComboBox>(kListId);
}

// Drops an open edit without writing it back, for when the edited row is no longer to be touched.
void CPropertyGrid::Reset()
{
    DiscardEdit();
    m_selected = -1;
}

void CPropertyGrid::HideEdit()
{
    if (CClearableEdit* edit = Edit()) {
        edit->ShowWindow(SW_HIDE);
    }
}

void CPropertyGrid::HideList()
{
    if (CComboBox* list = List()) {
        list->ShowWindow(SW_HIDE);
    }
}

void CPropertyGrid::DiscardEdit()
{
    m_session.Reset();
    HideEdit();
    HideList();
}

// Commits the open editor, or merely hides both controls when none is open. It is reached from
// focus loss, a list choice, a press and the dialog holding the grid, so it has to bear being
// called repeatedly.
void CPropertyGrid::EndEdit()
{
    if (!m_session.IsOpen()) {
        HideEdit();
        HideList();
        return;
    }
    const EPropertyEditor editor = m_session.GetEditor();
    CWnd* control = nullptr;
    CEditorContent content;
    if (editor == EPropertyEditor::kList) {
        CComboBox* list = List();
        control = list;
        content.selection = list ? list->GetCurSel() : -1;
        // Without a selection the text stays empty; the short-circuit also covers a missing list,
        // which gives -1.
        content.selectionText = content.selection >= 0 ? list->GetLBText(content.selection) : CString();
    } else {
        CClearableEdit* edit = Edit();
        control = edit;
        content.text = edit ? edit->GetWindowText() : CString();
    }
    // Closed before the control goes: hiding it moves the focus, which asks
    // for EndEdit again.
    m_session.End(m_rows.GetAt(m_session.GetRow()), content);
    if (control) {
        control->ShowWindow(SW_HIDE);
        control->EnableWindow(false);
    }
    PropertiesChanged();
    Invalidate(false);
}

// Answers the edit box's Delete key. The owner is told only when the value was really cleared; an
// empty answer leaves box and row as they are.
std::optional<CString> CPropertyGrid::ClearSelectedValue()
{
    std::optional<CString> text = CPropertyEditSession::ClearValue(m_rows.GetAt(m_selected));
    if (text) {
        PropertiesChanged();
        Invalidate(false);
    }
    return text;
}

void CPropertyGrid::PropertiesChanged()
{
    if (CDesignSurface* owner = GetOwner()) {
        owner->ApplyProperties();
    }
}

void CPropertyGrid::OnSize(int type, int cx, int cy)
{
    m_geometry.SetClientWidth(cx);
    Invalidate(false);
}

// The whole grid is drawn into a bitmap and copied in one step, which avoids flicker and fits the
// Invalidate(false) calls that skip erasing.
void CPropertyGrid::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    CBitmap frame;
    if (!frame.CreateCompatibleBitmap(nullptr, client.Width(), client.Height())) {
        m_paintShortage.Failed(this); // nothing is drawn
        return;
    }
    m_paintShortage.Succeeded();
    CDC dc(frame);
    Draw(dc, client.Size());
    if (m_tipPending) {
        DrawHoverTip(dc);
        // The tip lasts for one paint: the next repaint draws the rows without it, which is how it
        // disappears.
        m_tipPending = false;
    }
    paint.Blit(frame.GetSurface());
}

void CPropertyGrid::Draw(CDC& dc, const CSize& size) const
{
    dc.FillRect(CRect(0, 0, size.cx, size.cy), CBrush(0xFFFFFF));
    dc.FillRect(CRect(0, 0, Geometry::kGutterFillWidth, size.cy), CBrush(GetSysColor(COLOR_BTNFACE)));
    const int rows = m_rows.GetCount();
    const int bottom = Geometry::ContentHeight(rows);
    {
        CPen lines(PS_SOLID, 0, kLineColor);
        CPen old = dc.SelectObject(lines);
        for (int i = 0; i <= rows; ++i) {
            dc.MoveTo(Geometry::kOriginX, Geometry::RowTop(i));
            dc.LineTo(m_geometry.GetValueRight(), Geometry::RowTop(i));
        }
        dc.MoveTo(Geometry::kOriginX, 0);
        dc.LineTo(Geometry::kOriginX, bottom);
        dc.MoveTo(m_geometry.GetNameRight(), 0);
        dc.LineTo(m_geometry.GetNameRight(), bottom);
        // The former pen goes back before the block ends and destroys the one in use.
        dc.SelectObject(old);
    }
    CFont font = WindowFont(*this);
    CFont oldFont = dc.SelectObject(font);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < rows; ++i) {
        DrawRow(dc, i);
    }
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CPropertyGrid::DrawRow(CDC& dc, int index) const
{
    const CPropertyItem* row = m_rows.GetAt(index);
    row->DrawExpander(dc, Geometry::ExpanderRect(index));

    const CRect name = m_geometry.NameRect(index);
    CRect caption = name;
    caption.left += 2;
    COLORREF captionColor = 0x000000;
    CString text = row->GetCaption();
    // An expanded row is painted as a heading band and shows no highlight, even when it is the
    // selected one.
    if (row->IsExpanded()) {
        dc.FillRect(m_geometry.HeadingRect(index), CBrush(GetSysColor(COLOR_BTNFACE)));
    } else {
        const CPropertyItem* parent = row->GetParent();
        if (row->IsShown() && !row->IsCategory() && parent && !parent->IsExpanded()) {
            text = "    " + text;
        }
        if (index == m_selected) {
            dc.FillRect(name, CBrush(kHighlightColor));
            captionColor = 0xFFFFFF;
        }
    }
    COLORREF oldColor = dc.SetTextColor(captionColor);
    dc.DrawText(text, &caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    dc.SetTextColor(0x000000);
    CRect value = m_geometry.ValueRect(index);
    if (row->GetDisplayKind() != kDisplaySwatch) {
        value.top += kTextInset;
    }
    row->DrawValue(dc, value);
    // The button appears on the selected row alone, and not on a read-only one, although
    // PressValue may still open a dialog there.
    if (index == m_selected && !row->IsReadOnly() && row->GetEditKind() == kEditDialog) {
        m_buttonPicture.Draw(dc, m_geometry.ButtonRect(index));
    }
    dc.SetTextColor(oldColor);
}

void CPropertyGrid::DrawHoverTip(CDC& dc) const
{
    const CPropertyItem* row = m_rows.GetAt(m_hoverRow);
    if (!row) {
        return;
    }
    CFont font = WindowFont(*this);
    CFont oldFont = dc.SelectObject(font);
    // Only a caption that its column cuts off is shown whole.
    const bool cut = dc.GetTextExtent(row->GetCaption() + "   ").cx > m_geometry.GetNameWidth() - 1;
    dc.SelectObject(oldFont);
    if (cut) {
        ::DrawHoverTip(dc, row->GetCaption(), CPoint(Geometry::kOriginX, Geometry::RowTop(m_hoverRow) + 1), font);
    }
}

void CPropertyGrid::OnLButtonDown(unsigned flags, CPoint point)
{
    // An open editor is committed first: the press may move its row.
    EndEdit();
    CGridHit hit = m_geometry.HitTest(point.x, point.y, m_rows.GetCount());
    if (hit.zone == EGridZone::kGutter) {
        // The selection is kept as an item across the toggle because the indices shift: if
        // toggling row 2 brings in three rows below it, an item at 5 is found again at 8.
        CPropertyItem* selected = m_rows.GetAt(m_selected);
        if (m_rows.Toggle(hit.row)) {
            m_selected = m_rows.IndexOf(selected);
            if (m_rowsChanged) {
                m_rowsChanged();
            }
            Invalidate(false);
        }
        return;
    }
    // Takes back the read-only state that a dialog row's text may have left on the shared box.
    if (CClearableEdit* edit = Edit()) {
        edit->EnableWindow(false);
        edit->ShowWindow(SW_HIDE);
        edit->SetReadOnly(false);
    }
    SetFocus();
    if (hit.zone == EGridZone::kNone) {
        return;
    }
    if (m_describe) {
        m_describe(m_rows.GetAt(hit.row)->GetDescription());
    }
    m_selected = hit.row;
    Invalidate(false);
    if (hit.zone == EGridZone::kName) {
        m_columnDrag = true;
        // The capture keeps the drag alive when the pointer leaves the grid. m_onBoundary comes
        // from the last mouse move, not from this press.
        if (m_onBoundary) {
            SetCapture();
        }
        return;
    }
    PressValue(hit);
}

// Read-only rows stop here unless they are dialog rows, whose text can still be selected and whose
// dialog may be allowed to open.
void CPropertyGrid::PressValue(const CGridHit& hit)
{
    CPropertyItem* row = m_rows.GetAt(hit.row);
    if (!row->GetValue() || (row->IsReadOnly() && row->GetEditKind() != kEditDialog)) {
        return;
    }
    switch (row->GetEditKind()) {
    case kEditInPlace: OpenEdit(hit.row, false); break;
    case kEditDropList: OpenList(hit.row); break;
    case kEditColor: ChooseColor(hit.row); break;
    case kEditDialog: {
        const CPropertyDialogKind& kind = PropertyDialogKindOf(row->GetValue()->GetDialogKind());
        // A dialog row has two targets: its text opens the box for selecting and copying, the rest
        // of the value cell opens the dialog.
        if (hit.zone == EGridZone::kValueText) {
            if (kind.selectableText) {
                OpenEdit(hit.row, true);
            }
        } else if (!row->IsReadOnly() || kind.opensWhenReadOnly) {
            OpenDialog(hit.row);
        }
        break;
    }
    default: break;
    }
}

// The session begins before the box is shown and focused, so a focus loss from then on finds it
// open. Enabling comes before SetFocus because a disabled window cannot take the focus.
void CPropertyGrid::OpenEdit(int row, bool readOnly)
{
    CClearableEdit* edit = Edit();
    if (!edit) {
        return;
    }
    if (readOnly) {
        m_session.BeginReadOnly(row);
    } else {
        m_session.BeginText(row);
    }
    edit->EnableWindow(true);
    edit->SetReadOnly(readOnly);
    edit->MoveWindow(m_geometry.EditorRect(row));
    edit->SetWindowText(m_rows.GetAt(row)->GetTextValue());
    edit->ShowWindow(SW_SHOW);
    edit->SetFocus();
    edit->SetSel(0, -1);
}

void CPropertyGrid::OpenList(int row)
{
    CComboBox* list = List();
    if (!list) {
        return;
    }
    CDropList choices(*list);
    m_rows.GetAt(row)->GetValue()->FillChoices(choices);
    // Filling the list also selects the current value, so this records the entry the edit started
    // from.
    m_session.BeginList(row, list->GetCurSel());
    CRect rect = m_geometry.EditorRect(row);
    CRect now = list->GetWindowRect();
    // Only the place and width follow the row; the list keeps its own height.
    list->MoveWindow(rect.left, rect.top, rect.Width(), now.Height());
    list->ShowWindow(SW_SHOW);
    list->EnableWindow(true);
    list->SetFocus();
}

void CPropertyGrid::ChooseColor(int index)
{
    if (m_dialogs.ChooseColor(*m_rows.GetAt(index), this)) {
        PropertiesChanged();
        Invalidate(false);
    }
}

void CPropertyGrid::OpenDialog(int index)
{
    // True means that the row survived the dialog and the surface has something to apply.
    if (m_dialogs.Open(*m_rows.GetAt(index), this)) {
        Invalidate(false);
        PropertiesChanged();
    }
}

void CPropertyGrid::OnLButtonUp(unsigned flags, CPoint point)
{
    if (HasCapture()) {
        ReleaseCapture();
    }
    m_columnDrag = false;
    m_onBoundary = false;
}

void CPropertyGrid::OnMouseMove(unsigned flags, CPoint point)
{
    const int rows = m_rows.GetCount();
    // While dragging, the method returns before m_onBoundary is worked out again, so a pointer
    // that outruns the column line does not end the drag.
    if (m_columnDrag && m_onBoundary) {
        if (m_geometry.DragBoundaryTo(point.x)) {
            Invalidate(false);
        }
        return;
    }
    if (point.x >= Geometry::kOriginX && point.x <= m_geometry.GetNameRight()) {
        // Whole rows are counted from the top: with a row height of 20, y = 45 gives row 2. A
        // negative y is caught first, as division would round -5 up to row 0.
        int row = point.y < 0 ? -1 : point.y / Geometry::kRowHeight;
        if (row != m_hoverRow && row < rows) {
            KillTimer(kHoverTimerId);
            m_hoverRow = row;
            m_tipPending = false;
            // Each newly entered row restarts the delay, so the tip comes only after the pointer
            // has rested on one row.
            SetTimer(kHoverTimerId, kHoverDelayMilliseconds);
            Invalidate(false);
        }
    } else if (m_hoverRow != -1) {
        KillTimer(kHoverTimerId);
        m_hoverRow = -1;
        Invalidate(false);
    }
    m_onBoundary = m_geometry.IsOnBoundary(point.x, point.y, rows);
}

bool CPropertyGrid::OnSetCursor()
{
    if (!m_onBoundary) {
        // False leaves the choice of cursor to the default handling.
        return false;
    }
    SetCursor(CCursor::Standard(EStandardCursor::SizeWE));
    return true;
}

void CPropertyGrid::OnTimer(int id)
{
    if (id != kHoverTimerId) {
        return;
    }
    // The timer would repeat, so it is stopped at its first tick. The tip is only requested here;
    // OnPaint draws it over the finished rows.
    KillTimer(kHoverTimerId);
    m_tipPending = true;
    Invalidate(false);
}
