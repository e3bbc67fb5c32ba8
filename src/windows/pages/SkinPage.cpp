/*
 * Lays out the skin page and switches its tools. The select tool and the place tool take turns on
 * the canvas's surface, and a finished placement returns through the application's tool selector.
 * Selection changes reach RefreshSelector by the select tool's callback; it refills the object
 * list, then shows the properties of the selection or of the window. The page's own commands swap
 * the tool bars and move the border between canvas and inspector.
 */
#include "windows/pages/SkinPage.h"

#include "editing/DocumentContext.h"
#include "editing/SkinObjectSelector.h"
#include "editing/SkinTools.h"
#include "editing/ToolSelector.h"
#include "layout/ExtraRoom.h"
#include "services/CommandIds.h"
#include "services/WindowEdge.h"
#include "tourproject/TourProject.h"
#include "windows/pages/SkinPageIds.h"
#include "windows/shell/WindowEdges.h"

namespace {

// How far the splitter moves the border between canvas and inspector.
constexpr int kSplitterLeft = 350;
constexpr int kSplitterRight = 80;

} // namespace

// The canvas takes the select tool by reference, so the tool must stay declared before it. The
// prototypes are bound in the body, once the window element inside the canvas exists.
CSkinPage::CSkinPage(CDocumentContext& context)
    : CDocumentPage(IDD_SKIN_PAGE, context),
      m_selectTool([this] { RefreshSelector(); }),
      m_placeTool(context.GetVisitor(), [this] { OnPlacementDone(); }),
      m_canvas(context, m_selectTool, [this] { ResetSelection(); })
{
    m_prototypes.Bind(m_canvas.GetWindowElement());
    MapCommands();
}

CSkinPage::~CSkinPage() = default;

void CSkinPage::MapCommands()
{
    Commands().On(IDC_SKIN_SHOW_ELEMENT_TOOLS, [this] { ShowElementTools(); });
    Commands().On(IDC_SKIN_SHOW_BUTTON_TOOLS, [this] { ShowButtonTools(); });
    Commands().OnNotify(IDC_SKIN_SPLITTER, SPN_MOVED, [this](const CNotifyInfo& info) { OnSplitterMoved(info.item); });
}

// A missing control gives a default rectangle, so callers need no test.
CRect CSkinPage::ControlRect(int id) const
{
    const CWnd* control = GetDlgItem(id);
    return control ? GetRectInParent(*control) : CRect();
}

bool CSkinPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    m_toolsCaption.SubclassDlgItem(IDC_SKIN_TOOLS_CAPTION, this);
    m_canvasCaption.SubclassDlgItem(IDC_SKIN_CANVAS_CAPTION, this);

    // The two flags stand for the horizontal and the vertical: the tool bars gain height alone,
    // the canvas both.
    CRect tools = ControlRect(IDC_SKIN_TOOLS_PLACE);
    GrowRectByExtraRoom(tools, false, true);
    if (m_elementTools.Create(this)) {
        m_elementTools.MoveWindow(tools, true);
        m_elementTools.ShowWindow(SW_SHOW);
    }

    CRect caption = ControlRect(IDC_SKIN_CANVAS_CAPTION);
    GrowRectByExtraRoom(caption, true, false);
    m_canvasCaption.MoveWindow(caption, true);

    // The button tools go below the button that shows them, which moves up
    // below the other while they are shown.
    m_buttonToolsButton = ControlRect(IDC_SKIN_SHOW_BUTTON_TOOLS);
    ShiftRectByExtraRoom(m_buttonToolsButton, false, true);
    if (CWnd* button = GetDlgItem(IDC_SKIN_SHOW_BUTTON_TOOLS))
        button->MoveWindow(m_buttonToolsButton, true);
    // While the button tools are shown, both buttons stand above them, so their bar starts one
    // button height lower than the element tools.
    tools.OffsetRect(0, ControlRect(IDC_SKIN_SHOW_ELEMENT_TOOLS).Height());
    if (m_buttonTools.Create(this)) {
        m_buttonTools.MoveWindow(tools, true);
        m_buttonTools.ShowWindow(SW_HIDE);
    }

    CRect canvas = ControlRect(IDC_SKIN_CANVAS_PLACE);
    GrowRectByExtraRoom(canvas, true, true);
    if (m_canvas.Create(this)) {
        m_canvas.MoveWindow(canvas, true);
        m_canvas.ShowWindow(SW_SHOW);
    }

    m_panel.SetOwner(&GetSurface());
    m_panel.SetDocument(&GetContext());
    CRect panel = ControlRect(IDC_SKIN_INSPECTOR_PLACE);
    GrowRectByExtraRoom(panel, false, true);
    ShiftRectByExtraRoom(panel, true, false);
    if (m_panel.Create(this)) {
        m_panel.MoveWindow(panel, true);
        m_panel.ShowWindow(SW_SHOW);
    }
    // Must come before the RefreshSelector below, whose rows go to the current panel.
    m_panelScope.emplace(m_panel);

    CRect splitter = ControlRect(IDC_SKIN_SPLITTER);
    GrowRectByExtraRoom(splitter, false, true);
    ShiftRectByExtraRoom(splitter, true, false);
    // The bar is created with the id that MapCommands listens to for SPN_MOVED.
    if (m_splitter.Create(WS_VISIBLE, splitter, this, IDC_SKIN_SPLITTER))
        m_splitter.SetRange(kSplitterLeft, kSplitterRight, -1);

    RefreshSelector();
    // The fit depends on the canvas's client size, so it has to follow the canvas's move to its
    // place.
    m_canvas.ScrollToElement();
    return true;
}

// OnChanged leads to RefreshSelector through the callback given in the constructor.
void CSkinPage::SelectTool()
{
    GetSurface().SetTool(&m_selectTool);
    m_selectTool.OnChanged();
}

void CSkinPage::ActivateSelectTool()
{
    SelectTool();
    FocusWindow();
}

// Takes the first tool of that place; a place without a tool changes nothing. The button kinds
// share one place, so they go through PlaceButtonSet.
void CSkinPage::Place(ESkinPlace place)
{
    for (const CSkinTool& tool : SkinTools()) {
        if (tool.place == place) {
            PlaceWith(m_prototypes.ForTool(tool));
            return;
        }
    }
}

// The button commands are numbered in a row: kind 1 has the first id, kind 17 the first plus 16. A
// kind whose id is not a button tool's is ignored.
void CSkinPage::PlaceButtonSet(int kind)
{
    const CSkinTool* tool = FindSkinTool(ID_INSERT_BUTTONSET_FIRST + kind - 1);
    if (tool && tool->place == ESkinPlace::ButtonSet)
        PlaceWith(m_prototypes.ForTool(*tool));
}

void CSkinPage::PlaceWith(CDrawObject* prototype)
{
    m_placeTool.SetPrototype(prototype);
    GetSurface().SetTool(&m_placeTool);
}

// Without a tool selector this leaves the current tool as it is.
void CSkinPage::OnPlacementDone()
{
    // The application's return to the select tool: its flag, then this
    // page's SelectTool.
    if (CToolSelector* tools = GetContext().GetToolSelector())
        tools->SelectSkinTool();
}

// The canvas runs this after every resize step, so the inspector follows the window's size during
// the drag.
void CSkinPage::ResetSelection()
{
    m_selectTool.ClearSelectionV();
    m_selectTool.OnChanged();
}

// The list is emptied first, as names are only appended, and the chosen entry is set once all of
// them are in. Without a panel window just the list is skipped.
void CSkinPage::RefreshSelector()
{
    CSkinDesignSurface& surface = GetSurface();
    const CSkinObjectSelector selector = SkinObjectSelectorFor(
        GetSkinWindowElement(), GetContext().GetProject().GetSkinDrawing(), surface.GetFirstSelected());
    if (m_panel.HasWindow()) {
        m_panel.ClearObjectList();
        for (const CString& name : selector.names)
            m_panel.AddObjectName(name);
        m_panel.SelectObjectName(selector.chosen);
    }
    if (surface.GetSelectionCount() > 0) {
        surface.ShowSelectedProperties();
    } else {
        GetSkinWindowElement().FillProperties();
    }
    surface.Invalidate();
}

void CSkinPage::FocusWindow()
{
    if (m_canvas.GetWindowCanvas().HasWindow())
        m_canvas.GetWindowCanvas().SetFocus();
}

void CSkinPage::ShowElementTools()
{
    m_elementTools.ShowWindow(SW_SHOW);
    m_buttonTools.ShowWindow(SW_HIDE);
    if (CWnd* button = GetDlgItem(IDC_SKIN_SHOW_BUTTON_TOOLS))
        button->MoveWindow(m_buttonToolsButton, true);
    FocusWindow();
}

// Moves the button directly below the other: if that one spans 10 to 30, this one goes to 30 to
// 50. ShowElementTools puts it back at the rectangle kept from creation.
void CSkinPage::ShowButtonTools()
{
    const CRect other = ControlRect(IDC_SKIN_SHOW_ELEMENT_TOOLS);
    if (CWnd* button = GetDlgItem(IDC_SKIN_SHOW_BUTTON_TOOLS))
        button->MoveWindow(CRect(other.left, other.bottom, other.right, other.bottom + other.Height()), true);
    m_elementTools.ShowWindow(SW_HIDE);
    m_buttonTools.ShowWindow(SW_SHOW);
    FocusWindow();
}

// The canvas gains what the inspector loses: a distance of 30 moves the canvas's right edge by 30
// and takes 30 from the panel's layout. The scroll bars are refitted at once, since their range
// depends on the canvas's size.
void CSkinPage::OnSplitterMoved(int distance)
{
    MoveWindowEdgeHorizontal(m_canvas, distance, EDGE_RIGHT);
    m_canvas.ScrollToElement();
    GetSurface().Invalidate();
    MoveWindowEdgeHorizontal(m_canvasCaption, distance, EDGE_RIGHT);
    m_panel.GetGrid().EndEdit();
    // The inspector's left edge follows the splitter, its parts narrowing.
    MoveWindowEdgeHorizontal(m_panel, -distance, EDGE_LEFT);
    m_panel.ShiftLayout(-distance);
    Invalidate(true);
    UpdateWindow();
}
