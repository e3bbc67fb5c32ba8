/*
 * Connects the timeline, which holds the editing rules, to the page's windows. Button commands and
 * scroll messages go down to the timeline; it answers through the CTimelineWindows overrides,
 * which set the scroll offsets, scroll bars, ruler, buttons, menus and property panel. The
 * template's controls serve as placeholders: they are first laid out for the extra room, then the
 * real windows are created over their rectangles. The timeline is attached to the drawing surfaces
 * only after that.
 */
#include "windows/pages/TourPathPage.h"

#include "editing/DocumentContext.h"
#include "editing/TimelineIds.h"
#include "editing/TimelineScale.h"
#include "layout/ExtraRoom.h"
#include "panorama/PanoViewer.h"
#include "panorama/PanoViewerHolder.h"
#include "services/MainWindowServices.h"
#include "tourproject/TourProject.h"
#include "windows/pages/TourPathPageIds.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

#include <wx/display.h>

namespace {

// The seven buttons: control, bitmap stem, tip (0: none).
struct CButtonSpec {
    int id;
    const char* stem;
    int tip;
};

// Entry i belongs to m_buttons[i], so the size here and that of the member array must change
// together.
constexpr std::array<CButtonSpec, 7> kButtons = {{
    {IDC_NEW_FRAME, IDB_NEW_FRAME_BUTTON, IDS_TIP_NEW_FRAME},
    {IDC_DELETE_FRAMES, IDB_DELETE_FRAME_BUTTON, IDS_TIP_DELETE_FRAMES},
    {IDC_DELETE_PATH, IDB_DELETE_PATH_BUTTON, IDS_TIP_DELETE_PATH},
    {IDC_NEW_PATH, IDB_NEW_PATH_BUTTON, IDS_TIP_NEW_PATH},
    {IDC_DEFAULT_PATH, IDB_DEFAULT_PATH_BUTTON, IDS_TIP_DEFAULT_PATH},
    {IDC_PLAY_PATH, IDB_PLAY_PATH_BUTTON, IDS_TIP_PLAY_PATH},
    {IDC_TIME_SCALE, IDB_TIME_SCALE_BUTTON, 0},
}};

// How each control of the template follows the main window's extra room:
// grown (its right or bottom edge moves) or shifted (the whole control).
struct CRoomRule {
    int id;
    bool growWidth;
    bool growHeight;
    bool shiftX;
    bool shiftY;
};

// A control may both grow and shift: the vertical scroll bar gets taller and moves right. Template
// controls not listed here, such as the viewer's, keep their place; the buttons are moved
// separately.
constexpr CRoomRule kRoomRules[] = {
    {IDC_TIMELINE_CAPTION, true, false, false, false},  {IDC_TIME_RULER, true, false, false, false},
    {IDC_PATH_NAMES, false, true, false, false},        {IDC_KEYFRAME_CANVAS, true, true, false, false},
    {IDC_VERTICAL_SCROLL, false, true, true, false},    {IDC_HORIZONTAL_SCROLL, true, false, false, true},
    {IDC_SCENE_PANE, false, true, false, false},        {IDC_PROPERTY_PANEL, false, true, true, false},
    {IDC_CURSOR_TIME_LABEL, false, false, false, true}, {IDC_CURSOR_TIME, false, false, false, true},
};

int ScreenHeight()
{
    // Display 0 is measured, whichever display the page is on.
    const wxDisplay display(0u);
    return display.GetGeometry().GetHeight();
}

} // namespace

// m_timeline is declared ahead of the windows that refer to it, so it is built before them and
// destroyed after them. It receives the page as its CTimelineWindows while later members do not
// exist yet; the surfaces reach it in OnInitDialog through Attach.
CTourPathPage::CTourPathPage(CDocumentContext& context, CPanoViewer& pathViewer, CPanoViewerHolder& holder)
    : CDocumentPage(IDD_TOUR_PATH_PAGE, context),
      m_pathViewer(pathViewer),
      m_holder(holder),
      m_timeline(context.GetProject(), *this, pathViewer, holder.GetViewer()),
      m_canvas(m_timeline, context.GetProject().GetKeyframeDrawing(), m_editTool),
      m_column(context.GetProject().GetPathDrawing()),
      m_scenePane(this, context, *this)
{
    MapCommands();
}

CTourPathPage::~CTourPathPage() = default;

void CTourPathPage::MapCommands()
{
    Commands().On(IDC_NEW_FRAME, [this] { m_timeline.NewKeyframe(); });
    Commands().On(IDC_DELETE_FRAMES, [this] { m_timeline.DeleteKeyframes(); });
    Commands().On(IDC_NEW_PATH, [this] { m_timeline.NewPath(); });
    Commands().On(IDC_DELETE_PATH, [this] { m_timeline.DeletePath(); });
    Commands().On(IDC_DEFAULT_PATH, [this] { m_timeline.MakeSelectedPathDefault(); });
    Commands().On(IDC_PLAY_PATH, [this] { m_timeline.PlaySelectedPath(); });
    Commands().On(IDC_TIME_SCALE, [this] { ShowTimeScaleMenu(); });
    // One handler takes the whole run of scale commands, so their ids must stay contiguous; the
    // menu's check loop relies on this too.
    Commands().OnRange(ID_SCALE_SECONDS, ID_SCALE_THUMBNAILS, [this](int command) { SetTimeScale(command); });
}

CRect CTourPathPage::ControlRect(int id) const
{
    const CWnd* control = GetDlgItem(id);
    // A missing control yields an empty rectangle, so a window placed by it would have no size.
    return control ? GetRectInParent(*control) : CRect();
}

bool CTourPathPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    m_timelineCaption.SubclassDlgItem(IDC_TIMELINE_CAPTION, this);
    m_viewerCaption.SubclassDlgItem(IDC_VIEWER_CAPTION, this);
    InitButtons();
    m_scaleMenu.LoadMenu(IDR_TIME_SCALE_MENU);
    m_keyframeMenu.LoadMenu(IDR_KEYFRAME_MENU);
    m_pathMenu.LoadMenu(IDR_PATH_NAME_MENU);
    m_horizontalBar.SubclassDlgItem(IDC_HORIZONTAL_SCROLL, this);
    m_verticalBar.SubclassDlgItem(IDC_VERTICAL_SCROLL, this);
    // The layout must come before the two creation steps, since they read the controls' rectangles
    // once to place their windows.
    LayOutForExtraRoom();
    CreateTimelineWindows();
    CreatePanes();
    m_timeline.SetScreenHeight(ScreenHeight());
    // The timeline is initialised only when it has its surfaces and tools, and the select tool is
    // made current last.
    m_timeline.Attach(m_canvas.GetSurface(), m_editTool, m_column.GetSurface(), m_column.GetTool());
    m_timeline.Initialise();
    m_timeline.ActivateSelectTool();
    return true;
}

void CTourPathPage::InitButtons()
{
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const std::string stem = kButtons[i].stem;
        m_buttons[i].SubclassDlgItem(kButtons[i].id, this);
        // The stem plus one letter names each of the four pictures: a stem "A" loads "AU", "AD",
        // "AF" and "AX".
        m_buttons[i].LoadBitmaps(stem + "U", stem + "D", stem + "F", stem + "X");
    }
    InitToolTips();
}

void CTourPathPage::InitToolTips()
{
    // Without the tip window the page still works, only without tips.
    if (!m_tips.Create(this)) {
        return;
    }
    m_tips.Activate(true);
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i].tip != 0) {
            m_tips.AddTool(&m_buttons[i], kButtons[i].tip);
        }
    }
}

void CTourPathPage::LayOutForExtraRoom()
{
    for (const CRoomRule& rule : kRoomRules) {
        if (CWnd* control = GetDlgItem(rule.id)) {
            CRect rect = GetRectInParent(*control);
            GrowRectByExtraRoom(rect, rule.growWidth, rule.growHeight);
            ShiftRectByExtraRoom(rect, rule.shiftX, rule.shiftY);
            control->MoveWindow(rect, true);
        }
    }
    // The buttons follow the bottom edge.
    for (CBitmapButton& button : m_buttons) {
        // m_buttons are already subclassed here, because InitButtons runs before the layout.
        CRect rect = GetRectInParent(button);
        ShiftRectByExtraRoom(rect, false, true);
        button.MoveWindow(rect, true);
    }
}

void CTourPathPage::CreateTimelineWindows()
{
    // Each window is placed and shown only if its creation succeeded, and a failure of one does
    // not stop the others.
    if (m_canvas.Create(this)) {
        m_canvas.MoveWindow(ControlRect(IDC_KEYFRAME_CANVAS), true);
        m_canvas.ShowWindow(SW_SHOW);
    }
    if (m_rulerDlg.Create(this)) {
        m_rulerDlg.MoveWindow(ControlRect(IDC_TIME_RULER), true);
        // The ruler needs the timeline for its visible band and for cursor drags; without it, it
        // falls back to its own offset and ignores the mouse.
        m_rulerDlg.GetRuler().SetTimeline(&m_timeline);
        m_rulerDlg.ShowWindow(SW_SHOW);
    }
    if (m_column.Create(this)) {
        m_column.MoveWindow(ControlRect(IDC_PATH_NAMES), true);
        m_column.ShowWindow(SW_SHOW);
    }
    CMainWindowServices& mainWindow = GetContext().GetMainWindow();
    // The casts give the two surfaces one common pointer type, so that a single loop can serve
    // both.
    for (CDesignSurface* surface :
         {static_cast<CDesignSurface*>(&m_canvas.GetSurface()), static_cast<CDesignSurface*>(&m_column.GetSurface())}) {
        surface->SetMainWindowServices(&mainWindow);
        surface->SetApplicationVisitor(&GetContext().GetVisitor());
    }
}

void CTourPathPage::CreatePanes()
{
    if (m_scenePane.Create(this)) {
        m_scenePane.MoveWindow(ControlRect(IDC_SCENE_PANE), true);
        m_scenePane.ShowWindow(SW_SHOW);
    }
    if (m_panel.Create(this)) {
        // The panel gets its document before it is shown; the surface that owns its contents is
        // set later, by BindPropertyPanel.
        m_panel.SetDocument(&GetContext());
        m_panel.MoveWindow(ControlRect(IDC_PROPERTY_PANEL), true);
        m_panel.ShowWindow(SW_SHOW);
    }
    // The viewer and the holder belong to the caller; the page only creates their windows as its
    // children.
    m_pathViewer.Create(this, ControlRect(IDC_PATH_VIEWER));
    m_holder.Create(this);
}

// The viewers receive the scenes before the scene pane is synchronised, as that pane's choices are
// shown through the viewer. The track selection is cleared last, so the page opens with no track
// selected.
void CTourPathPage::PrepareToShow()
{
    ActivateSelectTool();
    BindViewers();
    m_scenePane.SyncWithProject();
    CommitToProject();
    ClearTrackSelection();
}

void CTourPathPage::ReleaseProjectObjects()
{
    m_timeline.ReleaseProjectObjects();
    m_scenePane.ClearItems();
    m_scenePane.EnableSelectionNotify();
}

void CTourPathPage::ShowTimeScaleMenu()
{
    CMenu* popup = m_scaleMenu.GetSubMenu(0);
    CWnd* button = GetDlgItem(IDC_TIME_SCALE);
    if (!popup || !button) {
        return;
    }
    // The marks are set afresh at each opening, so the menu follows a scale that was changed
    // elsewhere.
    const int checked = CheckedScaleCommand(m_timeline.GetTimeScale());
    for (int command = ID_SCALE_SECONDS; command <= ID_SCALE_THUMBNAILS; ++command) {
        popup->CheckMenuItem(command, MF_BYCOMMAND | (command == checked ? MF_CHECKED : MF_UNCHECKED));
    }
    // The rectangle is in screen coordinates, which the popup expects, and the menu drops from the
    // button's lower left corner. The page is its owner, so the choice comes back through the
    // range handler of MapCommands.
    const CRect rect = button->GetWindowRect();
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom, this);
}

void CTourPathPage::SetTimeScale(int command)
{
    // A command that has no scale is ignored and the present scale stays.
    if (std::optional<CTimelineScale> scale = TimelineScaleOfCommand(command)) {
        m_timeline.SetTimeScale(*scale);
    }
}

void CTourPathPage::OnHScroll(int code, int pos, CWnd* bar)
{
    // The bar is compared by address, so messages from other scroll bars on the page do not move
    // the timeline.
    if (bar == &m_horizontalBar) {
        m_timeline.ScrollHorizontally(code, pos);
    }
}

void CTourPathPage::OnVScroll(int code, int pos, CWnd* bar)
{
    if (bar == &m_verticalBar) {
        m_timeline.ScrollVertically(code, pos);
    }
}

CSize CTourPathPage::GetVisibleCanvasSize() const
{
    // Before the canvas window exists the size is zero, which SetScrollBar allows for.
    if (!m_canvas.HasWindow()) {
        return {};
    }
    const CRect rect = m_canvas.GetClientRect();
    return {rect.Width(), rect.Height()};
}

int CTourPathPage::GetVisiblePathColumnHeight() const
{
    return m_column.HasWindow() ? m_column.GetClientRect().Height() : 0;
}

// The canvas moves both ways, the ruler only sideways and the name column only up and down. All
// three must get the same offsets, or ticks and path names would no longer line up with the
// keyframes.
void CTourPathPage::ShowScrollOffsets(int horizontal, int vertical)
{
    m_canvas.GetCanvasWindow().SetScrollOffset(CPoint(horizontal, vertical));
    m_rulerDlg.GetRuler().SetScrollOffset(horizontal);
    m_column.GetCanvasWindow().SetScrollOffset(CPoint(0, vertical));
}

void CTourPathPage::SetScrollBar(bool horizontal, int maximum, int position, bool enabled)
{
    CScrollBar& bar = horizontal ? m_horizontalBar : m_verticalBar;
    const CSize visible = GetVisibleCanvasSize();
    // A page of at least 1 keeps the range valid while the canvas has no size.
    const int page = std::max(horizontal ? visible.cx : visible.cy, 1);
    // A scroll bar's thumb stops at its range's end less the page plus one, so the range is
    // widened to make maximum reachable. For a maximum of 500 and a page of 300 the range ends at
    // 799, and 799 - 300 + 1 = 500.
    bar.SetScrollInfo(0, maximum + page - 1, page, position);
    bar.EnableWindow(enabled);
}

void CTourPathPage::SetRulerWidth(int width)
{
    m_rulerDlg.SetRulerWidth(width);
}

void CTourPathPage::SetRulerCursor(int x)
{
    m_rulerDlg.GetRuler().SetFlagsAndRedraw(x);
}

void CTourPathPage::SetRulerFilled(bool filled)
{
    // Setting the style does not repaint the ruler; it shows at the next InvalidateRuler or
    // SetRulerCursor, or whatever else repaints it.
    m_rulerDlg.GetRuler().SetFilled(filled);
}

void CTourPathPage::InvalidateRuler()
{
    m_rulerDlg.GetRuler().Invalidate(false);
}

void CTourPathPage::SetCursorTimeText(const CString& text)
{
    SetDlgItemText(IDC_CURSOR_TIME, text);
}

void CTourPathPage::EnableButtons(const CTimelineButtonStates& states)
{
    // Only these three buttons follow the timeline's state; the other four are not touched here.
    const std::pair<int, bool> enabled[] = {
        {IDC_DELETE_PATH, states.deletePath},
        {IDC_NEW_FRAME, states.newKeyframe},
        {IDC_DELETE_FRAMES, states.deleteKeyframes},
    };
    for (auto [id, enable] : enabled) {
        if (CWnd* button = GetDlgItem(id)) {
            button->EnableWindow(enable);
        }
    }
}

void CTourPathPage::ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas,
                                    CPoint point)
{
    // Any id other than the keyframe menu's selects the path menu.
    CMenu& menu = menuId == IDR_KEYFRAME_MENU ? m_keyframeMenu : m_pathMenu;
    CMenu* popup = menu.GetSubMenu(0);
    // Only a timeline canvas window has the scroll offset needed below, so another kind of canvas
    // gets no menu.
    auto* window = dynamic_cast<CTimelineCanvasWnd*>(&canvas);
    if (!popup || !window) {
        return;
    }
    for (const CMenuItemState& state : states) {
        popup->EnableMenuItem(state.id, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    }
    // The point is the timeline's; the menu opens where it is shown.
    const CPoint offset = window->GetScrollOffset();
    // A point at timeline x 900 under an offset of 700 is at window x 200, which is then turned
    // into a screen position.
    CPoint screen(point.x - offset.x, point.y - offset.y);
    window->ClientToScreen(screen);
    // The canvas window, not the page, owns this menu, so the chosen command goes there.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, window);
}

// Makes the given surface the owner of the one shared panel, replacing the previous owner. The
// result is null until the panel's window exists, so callers must check it.
CPropertyPanelInterface* CTourPathPage::BindPropertyPanel(CDesignSurface& surface)
{
    if (!m_panel.HasWindow()) {
        return nullptr;
    }
    m_panel.SetOwner(&surface);
    return &m_panel;
}

void CTourPathPage::ClearObjectList()
{
    // Calls made before the panel's window exists are dropped, here and in the two methods below;
    // names sent that early are not kept for later.
    if (m_panel.HasWindow()) {
        m_panel.ClearObjectList();
    }
}

void CTourPathPage::AddObjectName(const CString& name)
{
    if (m_panel.HasWindow()) {
        m_panel.AddObjectName(name);
    }
}

void CTourPathPage::SelectObjectName(const CString& name)
{
    if (m_panel.HasWindow()) {
        m_panel.SelectObjectName(name);
    }
}
