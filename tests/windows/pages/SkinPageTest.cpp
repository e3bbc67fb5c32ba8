#include "tests/windows/pages/SkinPageTestRig.h"

#include "pictures/Picture.h"
#include "projectfiles/SkinFile.h"
#include "props/PropertyStringIds.h"
#include "skin/ButtonSetElement.h"
#include "skin/MapElement.h"
#include "skin/ViewerElement.h"
#include "surface/CanvasCommandIds.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "ui/ComboBox.h"
#include "windows/pages/SkinFileDlg.h"
#include "windows/shell/WindowEdges.h"

#include <wx/timer.h>

#include <functional>
#include <tuple>
#include <typeindex>
#include <vector>

using namespace skintest;

namespace {

// Where the placing test puts each kind in a 700 x 450 window: the eleven
// element kinds, then the seventeen button kinds in rows of nine.
wxPoint PlaceOf(const CSkinTool& tool)
{
    static const std::map<ESkinPlace, wxPoint> places = {
        {ESkinPlace::Viewer, {10, 10}},
        {ESkinPlace::Map, {220, 10}},
        {ESkinPlace::ImageSet, {330, 10}},
        {ESkinPlace::Listbox, {390, 10}},
        {ESkinPlace::Combobox, {500, 10}},
        {ESkinPlace::Thumbnail, {10, 120}},
        {ESkinPlace::AgentInfo, {120, 120}},
        {ESkinPlace::TextLinkSet, {290, 120}},
        {ESkinPlace::SceneDescription, {400, 120}},
        {ESkinPlace::Statusbar, {510, 120}},
        {ESkinPlace::LabelSet, {290, 160}},
    };
    if (tool.place == ESkinPlace::ButtonSet) {
        const int index = tool.buttonKind - 1;
        return {10 + 60 * (index % 9), 230 + 30 * (index / 9)};
    }
    return places.at(tool.place);
}

} // namespace

// Every tool through its button on the tool bar and a click on the tour
// window, after the window was made larger by dragging its corner: each
// element lies at the click, numbered, selected, and the select tool is
// current again with its flag and button checked. The screenshot shows one
// element of each kind.
TEST_F(SkinPageRig, EveryToolPlacesItsKindAtTheClickAndTheSelectToolReturns)
{
    ASSERT_EQ(Window().GetWidth(), 400);
    ASSERT_EQ(Window().GetHeight(), 300);
    const CRect window = WindowCanvas().GetWindowRect();
    Drag(wxPoint(window.right + 6, window.bottom + 6), wxPoint(window.right + 306, window.bottom + 156));
    ASSERT_EQ(Window().GetWidth(), 700);
    ASSERT_EQ(Window().GetHeight(), 450);

    int placed = 0;
    for (const CSkinTool& tool : SkinTools()) {
        if (tool.place == ESkinPlace::Select)
            continue;
        SCOPED_TRACE(tool.commandId);
        ChooseTool(tool.commandId);
        ASSERT_TRUE(guitest::PumpUntil([&] { return owner.checks.IsChecked(tool.commandId); }, 2000));
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetPlaceTool());

        const wxPoint at = PlaceOf(tool);
        Click(OnWindow(at.x, at.y));
        ASSERT_TRUE(guitest::PumpUntil([&] { return Skin().GetCount() == placed + 1; }, 2000));
        CDrawObject* element = Skin().GetAt(placed);
        EXPECT_EQ(element->GetBounds().TopLeft(), CPoint(at.x, at.y));
        EXPECT_EQ(std::type_index(typeid(*element)), std::type_index(typeid(*Page().GetPlaceTool().GetPrototype())));
        EXPECT_EQ(Page().GetSurface().GetSelection(), std::vector<CDrawObject*>{element});
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetSelectTool());
        EXPECT_TRUE(owner.checks.IsChecked(ID_SKIN_SELECT_TOOL));
        EXPECT_FALSE(owner.checks.IsChecked(tool.commandId));
        ++placed;
    }
    ASSERT_EQ(placed, 28);
    // Numbered: the first of each numbered kind, and every button with its
    // kind's first number.
    EXPECT_EQ(Skin().GetAt(2)->GetName().Right(1), "1");
    for (int kind = 1; kind <= 17; ++kind) {
        const auto& button = dynamic_cast<const CButtonSetElement&>(*Skin().GetAt(10 + kind));
        EXPECT_EQ(button.GetKind(), kind);
        EXPECT_EQ(button.GetNumber(), 1);
    }
    // The select tool's buttons are checked again.
    guitest::Pump(200);
    EXPECT_TRUE(Page().GetButtonTools().GetToolBar().IsButtonChecked(0));

    // The inspector's selector lists the window, then the elements in
    // drawing order, the last placed chosen; after a reset the window.
    const auto* selector = Page().GetPropertyPanel().GetControl<CComboBox>(CPropertyPanel::kSelectorId);
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->GetCount(), 29);
    EXPECT_EQ(selector->GetItemText(0), Window().GetName());
    for (int i = 0; i < placed; ++i) {
        EXPECT_EQ(selector->GetItemText(i + 1), Skin().GetAt(i)->GetName());
    }
    EXPECT_EQ(selector->GetCurSel(), 28);
    Page().ResetSelection();
    EXPECT_EQ(selector->GetCurSel(), 0);
    guitest::Pump(300);
    EXPECT_TRUE(guitest::Screenshot(host.GetWx())
                    .SaveFile(guitest::ScreenshotPath("skin-page-elements.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(SkinPageRig, ChoosingAButtonKindTwiceWithoutPlacingAdvancesItsNumberTwice)
{
    const int zoomIn = ID_INSERT_BUTTONSET_FIRST + 4;
    ChooseTool(zoomIn);
    ChooseTool(ID_SKIN_SELECT_TOOL);
    ASSERT_TRUE(guitest::PumpUntil([&] { return owner.checks.IsChecked(ID_SKIN_SELECT_TOOL); }));
    EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetSelectTool());
    CDrawObject* button = Place(zoomIn, wxPoint(40, 40));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*button).GetNumber(), 2);
    EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*button).GetText(), CButtonSetElement::GetKindText(5) + "2");
}

TEST_F(SkinPageRig, DraggingAnElementMovesItAndTheInspectorFollows)
{
    CDrawObject* map = Place(ID_INSERT_MAP, wxPoint(50, 50));
    ASSERT_NE(map, nullptr);
    Drag(OnWindow(60, 60), OnWindow(100, 90));
    EXPECT_TRUE(guitest::PumpUntil([&] { return map->GetBounds().TopLeft() == CPoint(90, 80); }, 2000));
    EXPECT_EQ(map->GetBounds().Size(), CSize(CMapElement::kDefaultWidth, CMapElement::kDefaultHeight));
    EXPECT_EQ(RowText(IDS_PROP_X), "90");
    EXPECT_EQ(RowText(IDS_PROP_Y), "80");
    EXPECT_EQ(Page().GetSurface().GetSelection(), std::vector<CDrawObject*>{map});
}

TEST_F(SkinPageRig, DraggingTheWindowsRightEdgeNarrowsItAndTheInspectorShowsIt)
{
    EXPECT_EQ(RowText(IDS_PROP_WIDTH), "400");
    const CRect window = GetRectInParent(WindowCanvas());
    Drag(OnCanvas(window.right + 5, 100), OnCanvas(window.right - 55, 130));
    EXPECT_EQ(Window().GetWidth(), 340);
    EXPECT_EQ(Window().GetHeight(), 300) << "the right edge only, though the pointer went down";
    EXPECT_EQ(RowText(IDS_PROP_WIDTH), "340");
    EXPECT_EQ(RowText(IDS_PROP_HEIGHT), "300");

    // The bottom edge, dragged up to leave less than 10 pixels, stops short.
    Drag(OnCanvas(150, window.bottom + 5), OnCanvas(150, window.top + 5), 10);
    EXPECT_GT(Window().GetHeight(), 10);
    EXPECT_EQ(Window().GetWidth(), 340);

    // A locked window keeps its size.
    WindowCanvas().RouteCommand(ID_CANVAS_LOCK);
    ASSERT_TRUE(Window().IsLocked());
    const CSize locked(Window().GetWidth(), Window().GetHeight());
    Drag(OnCanvas(window.right - 55 + 5, 50), OnCanvas(window.right + 100, 50));
    EXPECT_EQ(CSize(Window().GetWidth(), Window().GetHeight()), locked);
}

TEST_F(SkinPageRig, AValueTypedIntoTheInspectorChangesTheSelectedElement)
{
    CDrawObject* viewer = Place(ID_INSERT_VIEWER, wxPoint(20, 20));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_PROP_X) >= 0; }));
    TypeIntoRow(RowOf(IDS_PROP_X), "120");
    EXPECT_EQ(viewer->GetX(), 120);
    TypeIntoRow(RowOf(IDS_PROP_WIDTH), "150");
    EXPECT_EQ(viewer->GetWidth(), 150);
    EXPECT_EQ(viewer->GetY(), 20);

    // With nothing selected the rows are the window's.
    Click(OnWindow(380, 280));
    ASSERT_TRUE(guitest::PumpUntil([&] { return Page().GetSurface().GetSelectionCount() == 0; }));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowText(IDS_PROP_WIDTH) == "400"; }));
    TypeIntoRow(RowOf(IDS_PROP_WIDTH), "520");
    EXPECT_EQ(Window().GetWidth(), 520);
    EXPECT_EQ(viewer->GetWidth(), 150);
}

namespace {

// The states of the context menu's Copy and Lock items (MF_GRAYED,
// MF_CHECKED) while the menu that a right click opens is showing; a timer
// reads them and closes the menu with Escape.
struct CMenuStates {
    int copy = -1;
    int lock = -1;
};

} // namespace

TEST_F(SkinPageRig, ARightClickOnTheViewerGreysCopy)
{
    // A right click at a point of the tour window, and the states of the
    // menu it opened while it shows.
    const auto rightClick = [this](wxPoint at, bool selection) {
        CMenu& menu = selection ? Page().GetSelectTool().GetSelectionMenu() : Page().GetSelectTool().GetWindowMenu();
        CMenu* popup = menu.GetSubMenu(0);
        CMenuStates states;
        if (!popup)
            return states;
        bool read = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            states.copy = popup->GetMenuState(ID_CANVAS_COPY, MF_BYCOMMAND);
            states.lock = popup->GetMenuState(ID_CANVAS_LOCK, MF_BYCOMMAND);
            read = true;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        timer.StartOnce(400);
        Click(OnWindow(at.x, at.y), wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(guitest::PumpUntil([&] { return read; }));
        guitest::Pump(200);
        return states;
    };

    CDrawObject* viewer = Place(ID_INSERT_VIEWER, wxPoint(20, 20));
    ASSERT_NE(viewer, nullptr);
    CMenuStates states = rightClick(wxPoint(60, 60), true);
    EXPECT_TRUE(states.copy & MF_GRAYED);
    EXPECT_FALSE(states.lock & MF_CHECKED);

    // Two buttons, both locked: Copy on, Lock off.
    CDrawObject* left = Place(ID_INSERT_BUTTONSET_FIRST, wxPoint(250, 200));
    CDrawObject* right = Place(ID_INSERT_BUTTONSET_FIRST + 1, wxPoint(320, 200));
    ASSERT_NE(right, nullptr);
    left->ToggleLock();
    right->ToggleLock();
    MoveTo(OnWindow(260, 205));
    input.KeyDown(WXK_CONTROL);
    input.MouseClick();
    input.KeyUp(WXK_CONTROL);
    guitest::Pump(100);
    ASSERT_EQ(Page().GetSurface().GetSelectionCount(), 2);
    states = rightClick(wxPoint(330, 205), true);
    EXPECT_FALSE(states.copy & MF_GRAYED);
    EXPECT_FALSE(states.lock & MF_CHECKED);

    // Nothing selected: the window's menu, Lock following the window.
    Click(OnWindow(380, 280));
    ASSERT_TRUE(guitest::PumpUntil([&] { return Page().GetSurface().GetSelectionCount() == 0; }));
    WindowCanvas().RouteCommand(ID_CANVAS_LOCK);
    states = rightClick(wxPoint(380, 280), false);
    EXPECT_TRUE(states.lock & MF_CHECKED);
}

namespace {

// The kind, bounds and name of every element of a skin.
std::vector<std::tuple<std::type_index, CRect, std::string>> Outline(const CDrawing& skin)
{
    std::vector<std::tuple<std::type_index, CRect, std::string>> outline;
    for (int i = 0; i < skin.GetCount(); ++i) {
        const CDrawObject& element = *skin.GetAt(i);
        outline.emplace_back(typeid(element), element.GetBounds(), element.GetName().str());
    }
    return outline;
}

} // namespace

// A skin designed on the page, saved as a skin file and loaded into a fresh
// page of another document, gives the same elements and window; the
// snapshot beside the file is the window's picture.
TEST_F(SkinPageRig, ASavedSkinLoadsIntoAFreshPageWithTheSameElements)
{
    Place(ID_INSERT_VIEWER, wxPoint(10, 10));
    Place(ID_INSERT_MAP, wxPoint(220, 10));
    Place(ID_INSERT_IMAGESET, wxPoint(330, 10));
    Place(ID_INSERT_TEXTLINKSET, wxPoint(10, 130));
    Place(ID_INSERT_BUTTONSET_FIRST + 2, wxPoint(10, 170));
    Place(ID_INSERT_BUTTONSET_FIRST + 2, wxPoint(70, 170));
    Place(ID_INSERT_LABELSET, wxPoint(130, 170));
    ASSERT_EQ(Skin().GetCount(), 7);
    Page().ResetSelection();
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowText(IDS_PROP_WIDTH) == "400"; }));
    TypeIntoRow(RowOf(IDS_PROP_WIDTH), "480");
    ASSERT_EQ(Window().GetWidth(), 480);

    ScratchFolder folder;
    const CString skinPath(folder / "Blue.sk");
    const CFileNotices notices = SaveSkinFile(skinPath, Window(), Skin());
    EXPECT_TRUE(notices.unwrittenPreview.IsEmpty());
    CPicture preview;
    ASSERT_TRUE(preview.LoadFromFile(CString(folder / "Blue/_PREVIEW.SKP")));
    EXPECT_EQ(preview.GetPixelSize(), CSize(480, 300));

    CDocumentOwnerDouble other("/tmp/qm_skin_page_other_key");
    CDialog otherHost{panetest::HostTemplate(CSize(1400, 750), {CRect(1396, 746, 1398, 748)})};
    CWorkspaceDlg otherWorkspace{other};
    ASSERT_TRUE(otherHost.Create(nullptr));
    ASSERT_TRUE(otherWorkspace.Create(&otherHost));
    CSkinPage& fresh = otherWorkspace.GetSkinPage();
    ASSERT_EQ(other.project.GetSkinDrawing().GetCount(), 0);
    LoadSkinFile(skinPath, fresh.GetSkinWindowElement(), "", other.project.GetSkinDrawing(), otherWorkspace);
    fresh.ResetSelection();

    EXPECT_EQ(Outline(other.project.GetSkinDrawing()), Outline(Skin()));
    EXPECT_EQ(fresh.GetSkinWindowElement().GetWidth(), 480);
    EXPECT_EQ(fresh.GetSkinWindowElement().GetHeight(), 300);
    EXPECT_EQ(fresh.GetSkinWindowElement().GetTitle(), Window().GetTitle());
    const auto& button = dynamic_cast<const CButtonSetElement&>(*other.project.GetSkinDrawing().GetAt(5));
    EXPECT_EQ(button.GetKind(), 3);
    EXPECT_EQ(button.GetSkinWindow(), &fresh.GetSkinWindowElement());
    otherHost.DestroyWindow();
}

TEST_F(SkinPageRig, TheSkinFileDialogPreviewsTheSnapshotBesideTheSkin)
{
    Place(ID_INSERT_VIEWER, wxPoint(10, 10));
    Page().ResetSelection();
    ScratchFolder folder;
    const CString skinPath(folder / "Blue.sk");
    SaveSkinFile(skinPath, Window(), Skin());

    CSkinFileDlg dialog(true, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString("Skin Files (*.sk)\0*.sk\0", 24));
    dialog.SetInitialFolder(CString(folder.Path()));
    const CPicturePreviewPane& pane = dialog.GetPreviewPane();
    panetest::CInsideFileDialog inside(dialog, [&](wxWindow& top) {
        EXPECT_TRUE(guitest::PumpUntil([&] { return top.IsShown(); }));
        guitest::Pump(300);
        input.Text(skinPath.GetString());
        EXPECT_TRUE(guitest::PumpUntil([&] {
            return !pane.IsPictureHidden() && pane.GetPicture().IsLoaded() && pane.GetPicture().GetWidth() == 400;
        })) << "the skin's snapshot not previewed";
        EXPECT_EQ(pane.GetPicture().GetHeight(), 300);
        EXPECT_EQ(dialog.GetPreviewPath(), CString(folder / "Blue/_PREVIEW.SKP"));
        static_cast<wxDialog&>(top).EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(inside.Done());
}

// A window wider than the canvas scrolls it; dragging the window's right
// edge back further than the canvas is scrolled brings the canvas back to
// its origin and no further.
TEST_F(SkinPageRig, DraggingTheRightEdgeBackScrollsTheCanvasNoFurtherThanItsOrigin)
{
    CSkinCanvasWnd& canvas = Page().GetCanvas();
    const CRect client = canvas.GetClientRect();
    const CRect start = GetRectInParent(WindowCanvas());
    ASSERT_EQ(start.left, 10);
    ASSERT_EQ(canvas.GetHorizontalRange(), 0);
    // The window 1100 wide: 200 beyond its start it is still right of the
    // window, and the canvas follows.
    Drag(OnCanvas(start.right + 3, 100), OnCanvas(start.right + 703, 100), 14);
    ASSERT_EQ(Window().GetWidth(), 1100);
    const int range = canvas.GetHorizontalRange();
    EXPECT_EQ(range, 1100 - canvas.GetClientRect().Width() + 40);
    ASSERT_GT(range, 0);
    EXPECT_EQ(canvas.GetHorizontalPosition(), 0);

    // The horizontal scroll bar's slider dragged from its start past the
    // bar's right end.
    const CRect screen = canvas.GetWindowRect();
    Drag(wxPoint(screen.left + 6, screen.bottom - 5), wxPoint(screen.right + 60, screen.bottom - 5), 20);
    ASSERT_TRUE(guitest::PumpUntil([&] { return canvas.GetHorizontalPosition() == range; }, 2000))
        << "the scroll bar went to " << canvas.GetHorizontalPosition();
    const int scrolled = canvas.GetHorizontalPosition();
    EXPECT_EQ(GetRectInParent(WindowCanvas()).left, 10 - scrolled);

    // A width typed into the inspector keeps the window where it is on the
    // scrolled canvas.
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowText(IDS_PROP_WIDTH) == "1100"; }));
    TypeIntoRow(RowOf(IDS_PROP_WIDTH), "1090");
    ASSERT_EQ(Window().GetWidth(), 1090);
    EXPECT_EQ(GetRectInParent(WindowCanvas()).left, 10 - canvas.GetHorizontalPosition());
    EXPECT_EQ(canvas.GetHorizontalPosition(), scrolled - 10);
    const int now = canvas.GetHorizontalPosition();

    // Back by more than the canvas is scrolled.
    const CRect scrolledWindow = GetRectInParent(WindowCanvas());
    Drag(OnCanvas(scrolledWindow.right + 3, 100), OnCanvas(scrolledWindow.right - now - 97, 100), 20);
    EXPECT_EQ(canvas.GetHorizontalPosition(), 0);
    EXPECT_EQ(GetRectInParent(WindowCanvas()).left, 10);
    // The edge went back by the whole drag, while the canvas scrolled back
    // under it.
    EXPECT_EQ(Window().GetWidth(), 1090 - now - 100);
    EXPECT_EQ(canvas.GetHorizontalRange(), std::max(0, Window().GetWidth() - client.Width() + 40));
}

TEST_F(SkinPageRig, TheButtonsBetweenTheToolBarsSwitchThemAgainAndAgain)
{
    CWnd& elements = *Page().GetDlgItem(1019);
    CWnd& buttons = *Page().GetDlgItem(1018);
    const CRect saved = GetRectInParent(buttons);
    const CRect above = GetRectInParent(elements);
    for (int round = 0; round < 2; ++round) {
        Click(buttons.GetWx()->ClientToScreen(wxPoint(10, 8)));
        ASSERT_TRUE(guitest::PumpUntil([&] { return Page().GetButtonTools().IsWindowVisible(); }));
        EXPECT_FALSE(Page().GetElementTools().IsWindowVisible());
        EXPECT_EQ(GetRectInParent(buttons),
                  CRect(above.left, above.bottom, above.right, above.bottom + above.Height()));
        EXPECT_EQ(GetRectInParent(Page().GetButtonTools()).top, above.bottom + above.Height());
        EXPECT_EQ(CWnd::GetFocus(), &WindowCanvas());
        if (round == 0) {
            guitest::Pump(200);
            EXPECT_TRUE(guitest::Screenshot(host.GetWx())
                            .SaveFile(guitest::ScreenshotPath("skin-page-buttons.png"), wxBITMAP_TYPE_PNG));
        }
        Click(elements.GetWx()->ClientToScreen(wxPoint(10, 8)));
        ASSERT_TRUE(guitest::PumpUntil([&] { return Page().GetElementTools().IsWindowVisible(); }));
        EXPECT_FALSE(Page().GetButtonTools().IsWindowVisible());
        EXPECT_EQ(GetRectInParent(buttons), saved);
    }
}

// The splitter moves the border between the canvas and the inspector, at
// most 350 pixels to the left and 80 to the right of where it began.
TEST_F(SkinPageRig, TheSplitterMovesTheBorderBetweenCanvasAndInspector)
{
    CSplitterBar& splitter = Page().GetSplitter();
    const CRect canvas = GetRectInParent(Page().GetCanvas());
    const CRect panel = GetRectInParent(Page().GetPropertyPanel());
    const CRect bar = GetRectInParent(splitter);
    Drag(splitter.GetWx()->ClientToScreen(wxPoint(2, 100)), splitter.GetWx()->ClientToScreen(wxPoint(-98, 100)));
    EXPECT_EQ(GetRectInParent(Page().GetCanvas()).right, canvas.right - 100);
    EXPECT_EQ(GetRectInParent(Page().GetPropertyPanel()).left, panel.left - 100);
    EXPECT_EQ(GetRectInParent(Page().GetPropertyPanel()).right, panel.right);
    EXPECT_EQ(GetRectInParent(splitter).left, bar.left - 100);

    // Far to the right: it stops 80 pixels right of where it began.
    Drag(splitter.GetWx()->ClientToScreen(wxPoint(2, 100)), splitter.GetWx()->ClientToScreen(wxPoint(400, 100)));
    EXPECT_EQ(GetRectInParent(splitter).left, bar.left + 80);
    EXPECT_EQ(GetRectInParent(Page().GetCanvas()).right, canvas.right + 80);
    EXPECT_EQ(GetRectInParent(Page().GetPropertyPanel()).left, panel.left + 80);
    // The inspector's parts follow its narrower width.
    CWnd* selector = Page().GetPropertyPanel().GetDlgItem(CPropertyPanel::kSelectorId);
    ASSERT_NE(selector, nullptr);
    EXPECT_LE(GetRectInParent(*selector).right, Page().GetPropertyPanel().GetClientRect().right);
}

// A skin loaded through the workspace replaces the page's elements: the
// page lets go of its selection first, the inspector shows the window, and
// the placing of the kinds the skin holds once is disabled.
TEST_F(SkinPageRig, ASkinLoadedThroughTheWorkspaceClearsTheSelectionFirst)
{
    Place(ID_INSERT_VIEWER, wxPoint(10, 10));
    Place(ID_INSERT_LABELSET, wxPoint(10, 130));
    ScratchFolder folder;
    const CString skinPath(folder / "Blue.sk");
    SaveSkinFile(skinPath, Window(), Skin());
    ASSERT_EQ(Page().GetSurface().GetSelectionCount(), 1);
    CDrawObject* old = Page().GetSurface().GetFirstSelected();

    LoadSkinFile(skinPath, Window(), "", Skin(), workspace);
    EXPECT_EQ(Page().GetSurface().GetSelectionCount(), 0);
    ASSERT_EQ(Skin().GetCount(), 2);
    EXPECT_NE(Skin().GetAt(1), old);
    EXPECT_EQ(Page().GetPropertyPanel().GetGrid().GetRows().GetCount() > 0, true);
    EXPECT_EQ(RowText(IDS_PROP_WIDTH), "400");

    EXPECT_TRUE(owner.flags.viewer);
    CToolBar& tools = Page().GetElementTools().GetToolBar();
    tools.UpdateButtons();
    EXPECT_FALSE(tools.IsButtonEnabled(tools.CommandToIndex(ID_INSERT_VIEWER)));
    EXPECT_TRUE(tools.IsButtonEnabled(tools.CommandToIndex(ID_INSERT_MAP)));
    EXPECT_TRUE(tools.IsButtonEnabled(tools.CommandToIndex(ID_INSERT_LABELSET)));

    // A click on the new label selects it.
    Click(OnWindow(20, 135));
    ASSERT_TRUE(guitest::PumpUntil([&] { return Page().GetSurface().GetFirstSelected() == Skin().GetAt(1); }));
}
