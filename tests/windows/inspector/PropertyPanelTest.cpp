/*
 * Drives the inspector's property grid with simulated mouse and keyboard input, and checks both
 * the rows and the drawn objects behind them. After any setup, a test presses the canvas at (40,
 * 40), waits until a row of the selected object can be found, then acts on the grid or panel.
 * Input travels through the event loop, so a check made straight after a click could still read
 * the old state; hence the pumping between steps. Row indices come from a lookup by string id and
 * hold until the rows are refilled, closed or sorted.
 */
#include "tests/windows/inspector/ColourChooserAnswer.h"
#include "tests/windows/inspector/DocumentDoubles.h"
#include "tests/windows/inspector/InspectorTestRig.h"

#include "res/StringIds.h"
#include "services/PlaceholderText.h"
#include "ui/WxId.h"
#include "windows/inspector/ScenePickDlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

using Panel = InspectorRig;

// The grid's edit box, when it shows.
wxTextCtrl* ShownEdit(CPropertyGrid& grid)
{
    // A missing child, a child of another type and a hidden box all give null, so one pointer test
    // tells whether a row is being edited.
    CWnd* edit = grid.GetDlgItem(CPropertyGrid::kEditId);
    auto* text = edit ? dynamic_cast<wxTextCtrl*>(edit->GetWx()) : nullptr;
    return text && text->IsShown() ? text : nullptr;
}

} // namespace

TEST_F(Panel, TypingInARowThenPressingAnotherBoxChangesOnlyTheFirst)
{
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_TITLE) != -1; }));
    EXPECT_EQ(surface.GetSelection(), (std::vector<CDrawObject*>{a}));
    // This index serves the steps before the selection moves. Once b is selected the rows belong
    // to another object, so the title row is looked up afresh.
    const int title = RowOf(IDS_TEST_TITLE);
    EXPECT_EQ(RowAt(title)->GetTextValue(), "Entrance");

    Click(panel.GetGrid(), ValueText(title));
    ASSERT_TRUE(guitest::PumpUntil([&] { return ShownEdit(panel.GetGrid()) != nullptr; }));
    EXPECT_EQ(panel.GetGrid().GetEditRow(), title);
    wxUIActionSimulator simulator;
    simulator.Text("Hall");
    ASSERT_TRUE(guitest::PumpUntil([&] { return ShownEdit(panel.GetGrid())->GetValue() == "Hall"; }));

    // The press on b reaches the canvas while the edit box still has the
    // focus: the typed title must go to a, and b keep its own.
    Click(canvas, CPoint(170, 170));
    ASSERT_TRUE(guitest::PumpUntil([&] { return surface.GetFirstSelected() == b; }));
    // The selection can change before a late write arrives. The extra pumping gives such a write
    // time to land, so that a title sent to b by mistake would show in the checks below.
    guitest::Pump(100);
    EXPECT_EQ(a->title, "Hall");
    EXPECT_EQ(b->title, "Garden");
    EXPECT_EQ(RowAt(RowOf(IDS_TEST_TITLE))->GetTextValue(), "Garden");
    EXPECT_EQ(panel.GetGrid().GetEditRow(), -1);
    EXPECT_EQ(ShownEdit(panel.GetGrid()), nullptr);
}

TEST_F(Panel, AColourChosenInTheChooserGoesToTheBox)
{
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_COLOR) != -1; }));
    // The counter is compared before and after, because a changed colour alone would not show that
    // the object was also told to apply it. The check is for "greater", so more than one
    // application is accepted.
    const int applied = a->applied;
    // The answer has to exist before the click, since that click is what opens the chooser.
    guitest::ColourChooserAnswer answer(RGB(0x12, 0x34, 0x56));
    Click(panel.GetGrid(), ValueText(RowOf(IDS_TEST_COLOR)));
    ASSERT_TRUE(guitest::PumpUntil([&] { return answer.Done(); }));
    ASSERT_TRUE(guitest::PumpUntil([&] { return a->color == RGB(0x12, 0x34, 0x56); }));
    EXPECT_GT(a->applied, applied);
    EXPECT_EQ(RowAt(RowOf(IDS_TEST_COLOR))->GetColorValue(), RGB(0x12, 0x34, 0x56));
}

TEST_F(Panel, DeleteInTheTextOfADialogRowClearsItUnlessTheRowIsReadOnly)
{
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_IMAGE) != -1; }));
    const int image = RowOf(IDS_TEST_IMAGE);
    Click(panel.GetGrid(), ValueText(image));
    ASSERT_TRUE(guitest::PumpUntil([&] { return ShownEdit(panel.GetGrid()) != nullptr; }));
    wxTextCtrl* edit = ShownEdit(panel.GetGrid());
    // The box of a dialog row refuses typing but still takes the Delete key. Clearing puts the
    // placeholder text in the row, not an empty string.
    EXPECT_FALSE(edit->IsEditable());
    EXPECT_EQ(edit->GetValue(), "/pictures/back.jpg");
    wxUIActionSimulator simulator;
    simulator.Char(WXK_DELETE);
    const CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    ASSERT_TRUE(guitest::PumpUntil([&] { return a->image == noFile; }));
    EXPECT_EQ(edit->GetValue(), noFile.GetString());

    // The text goes straight into the row's value, not through the panel, so the last check reads
    // the row and not a->image.
    RowAt(image)->GetValue()->SetText("/pictures/kept.jpg");
    RowAt(image)->SetReadOnly();
    Click(panel.GetGrid(), ValueText(image));
    ASSERT_TRUE(guitest::PumpUntil([&] { return ShownEdit(panel.GetGrid()) != nullptr; }));
    simulator.Char(WXK_DELETE);
    // Nothing is expected to happen, so there is no condition to wait for. A fixed pump gives a
    // wrongly accepted Delete time to take effect.
    guitest::Pump(150);
    EXPECT_EQ(RowAt(image)->GetTextValue(), "/pictures/kept.jpg");
}

TEST_F(Panel, TheExpanderClosesACategoryAndTheColumnBoundaryDrags)
{
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_PROP_POSITION) != -1; }));
    const int rows = panel.GetGrid().GetRows().GetCount();
    const int position = RowOf(IDS_PROP_POSITION);
    // The press must land on the expander near the left edge, hence x 6 and a y 8 pixels below the
    // top of the row.
    Click(panel.GetGrid(), CPoint(6, CPropertyGridGeometry::RowTop(position) + 8));
    // Closing takes two rows out of the grid, the X row among them, so a lookup of X then gives
    // -1.
    ASSERT_TRUE(guitest::PumpUntil([&] { return panel.GetGrid().GetRows().GetCount() == rows - 2; }));
    EXPECT_EQ(RowOf(IDS_PROP_X), -1);

    // Held by reference, so that the wait at the end of the drag reads the current width at each
    // poll. A copy would keep the old one.
    const CPropertyGridGeometry& geometry = panel.GetGrid().GetGeometry();
    const int names = geometry.GetNameWidth();
    wxUIActionSimulator simulator;
    wxPoint boundary = panel.GetGrid().GetWx()->ClientToScreen(wxPoint(geometry.GetNameRight(), 10));
    simulator.MouseMove(boundary);
    guitest::Pump(30);
    simulator.MouseMove(boundary + wxPoint(1, 0));
    guitest::Pump(30);
    simulator.MouseDown();
    guitest::Pump(30);
    // The button goes down 1 pixel right of the boundary and the last move ends at 1 + 5 * 4 = 21.
    // The width grows by 21, not by the 20 travelled since the press: the boundary ends up under
    // the pointer.
    for (int step = 1; step <= 4; ++step) {
        simulator.MouseMove(boundary + wxPoint(1 + 5 * step, 0));
        guitest::Pump(30);
    }
    simulator.MouseUp();
    ASSERT_TRUE(guitest::PumpUntil([&] { return geometry.GetNameWidth() == names + 21; }));
}

TEST_F(Panel, Screenshot)
{
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_COLOR) != -1; }));
    Click(panel.GetGrid(), CPoint(40, CPropertyGridGeometry::RowTop(RowOf(IDS_TEST_IMAGE)) + 10));
    // The picture is not compared with anything. The test fails when the capture or the writing of
    // the file fails.
    guitest::Pump(300);
    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("inspector-panel.png", wxBITMAP_TYPE_PNG));
}

TEST_F(Panel, TheButtonOfASceneRowOpensTheSceneDialogAndTheChoiceGoesToTheBox)
{
    CTestDocument document;
    panel.SetDocument(&document.context);
    // The scene is set before the object is selected, so the row already holds hall2 when its
    // dialog opens with entry 1 selected.
    a->scene = document.hall2;
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_PANORAMA) != -1; }));
    // The placement closed, the last row comes into view.
    Click(panel.GetGrid(), CPoint(6, 8));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_PROP_POSITION) == -1; }));
    // The row is looked up after the category has closed, because closing moves the rows below it
    // up. The button's rectangle depends on this index.
    const int row = RowOf(IDS_TEST_PANORAMA);
    const CRect button = panel.GetGrid().GetGeometry().ButtonRect(row);
    // Prepared before the button is pressed: the dialog is modal, so these steps have to run while
    // it is open. A failed ASSERT in here leaves this function and not the whole test.
    guitest::ModalDialogAction choose([&](wxDialog& shown) {
        auto* list = dynamic_cast<wxChoice*>(shown.FindWindow(ToWxId(CScenePickDlg::kSceneListId)));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 2u); // panoramas only
        EXPECT_EQ(list->GetSelection(), 1);
        ChooseEntryAbove(*list); // the first Hall
        wxUIActionSimulator simulator;
        wxWindow* ok = shown.FindWindow(ToWxId(IDOK));
        ASSERT_NE(ok, nullptr);
        simulator.MouseMove(ok->ClientToScreen(wxPoint(10, 10)));
        guitest::Pump(40);
        simulator.MouseClick();
    });
    Click(panel.GetGrid(), CPoint(button.left + 10, button.top + 10));
    // Both conditions are needed, since the dialog steps can be finished before the chosen key has
    // reached the object.
    ASSERT_TRUE(guitest::PumpUntil([&] { return choose.Done() && a->scene == document.hall; }));
    // The two scenes share the name Hall, so this text cannot tell them apart. The key compared
    // above does.
    EXPECT_EQ(RowAt(row)->GetTextValue(), "Hall");
}

TEST_F(Panel, TheSortButtonsShowTheSelectedObjectsRowsByCaptionOrByCategory)
{
    panel.AddObjectName("Box10");
    panel.AddObjectName("Box1");
    panel.SelectObjectName("Box1"); // not "Box10", which begins the same
    Click(canvas, CPoint(40, 40));
    ASSERT_TRUE(guitest::PumpUntil([&] { return RowOf(IDS_TEST_TITLE) != -1; }));
    // Reads the captions in grid order at each call, so two lists differ when rows are reordered,
    // added or dropped.
    auto captions = [&] {
        std::vector<CString> list;
        for (CPropertyItem* row : panel.GetGrid().GetRows().Rows()) {
            list.push_back(row->GetCaption());
        }
        return list;
    };
    // The list in category order serves twice: as the state that sorting has to leave, and as the
    // one the category button has to bring back exactly.
    const std::vector<CString> natural = captions();
    ASSERT_EQ(natural.front(), LoadResString(IDS_PROP_PLACEMENT));

    Click(panel, CPoint(41, 65)); // the alphabetical button
    ASSERT_TRUE(guitest::PumpUntil([&] { return captions() != natural; }));
    const std::vector<CString> sorted = captions();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(std::count(sorted.begin(), sorted.end(), LoadResString(IDS_PROP_PLACEMENT)), 0); // no headings
    EXPECT_EQ(surface.GetFirstSelected(), a); // shown again by its name

    Click(panel, CPoint(15, 65)); // by category
    ASSERT_TRUE(guitest::PumpUntil([&] { return captions() == natural; }));
}
