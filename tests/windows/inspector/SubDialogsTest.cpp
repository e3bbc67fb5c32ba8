/*
 * Opens the inspector's modal dialogs one at a time, works their controls with real clicks and
 * checks that what was put in comes back as expected. The steps for a dialog are handed over
 * before DoModal is called, because that call does not return until the dialog closes; they end by
 * pressing OK. The result is read from the dialog object afterwards, which outlives its window and
 * can be opened again. Scene keys come from the document that the fixture holds.
 */
#include "tests/windows/inspector/DocumentDoubles.h"
#include "tests/windows/inspector/InspectorTestRig.h"

#include "editing/FilledRectObject.h"
#include "editing/InspectorStringIds.h"
#include "windows/inspector/ActionTargetDlg.h"
#include "windows/inspector/ImageAreaDlg.h"
#include "windows/inspector/ScenePickDlg.h"

#include <wx/choice.h>

namespace {

// A real click at a client point of a window (its middle by default).
void ClickOn(wxWindow* window, std::optional<wxPoint> point = std::nullopt)
{
    // ASSERT leaves this helper and not the caller, so with a missing control the click is skipped
    // and the caller goes on.
    ASSERT_NE(window, nullptr);
    wxUIActionSimulator simulator;
    wxPoint at = point ? *point : wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    simulator.MouseMove(window->ClientToScreen(at));
    // The pointer's move is processed before the button is pressed, and the pump after the click
    // lets its effect arrive before the caller checks it.
    guitest::Pump(40);
    simulator.MouseClick();
    guitest::Pump(80);
}

wxWindow* ControlOf(CDialog& dialog, int id)
{
    // An unknown id gives null. One test relies on this to show that a control is not a direct
    // child of the dialog.
    CWnd* control = dialog.GetDlgItem(id);
    return control ? control->GetWx() : nullptr;
}

void Save(wxWindow* window, const char* file)
{
    guitest::Pump(200);
    const wxImage shot = guitest::Screenshot(window);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(file, wxBITMAP_TYPE_PNG));
}

class SubDialogs : public ::testing::Test {
protected:
    CEnglishLibrary library;
    CTestDocument document;
};

} // namespace

TEST_F(SubDialogs, TheSceneDialogOffersPanoramasByKeyAndTakesTheOneChosen)
{
    CScenePickDlg dialog(document.project);
    // The key and the filter are set before the dialog opens. The same object is opened twice
    // below and keeps the filter, so the flat scene is missing from the second list too.
    dialog.SetKey(document.hall2);
    dialog.SetPanoramasOnly(true);
    guitest::ModalDialogAction choose([&](wxDialog& shown) {
        auto* list = dynamic_cast<wxChoice*>(ControlOf(dialog, CScenePickDlg::kSceneListId));
        ASSERT_NE(list, nullptr);
        // The second "Hall" is the key's scene; the flat Lobby is not offered.
        EXPECT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(list->GetSelection(), 1);
        Save(&shown, "inspector-scene-dialog.png");
        ChooseEntryAbove(*list); // the first Hall
        ClickOn(ControlOf(dialog, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(choose.Done());
    EXPECT_EQ(dialog.GetKey(), document.hall);

    dialog.SetKey(document.lobby); // a flat key: nothing selected, the key kept
    guitest::ModalDialogAction keep([&](wxDialog&) {
        auto* list = dynamic_cast<wxChoice*>(ControlOf(dialog, CScenePickDlg::kSceneListId));
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
        ClickOn(ControlOf(dialog, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetKey(), document.lobby);
}

TEST_F(SubDialogs, AWebLinkReopensWithItsAddressAndSurvivesAVisitToTheScenes)
{
    CActionTargetDlg dialog(document.project);
    // The link carries a scene as well as an address, although its kind is a web address. Both
    // have to survive, so the test checks the two fields separately at the end.
    dialog.SetLink({CLinkTarget::kWebAddress, document.hall, "http://example.org", 3});
    guitest::ModalDialogAction visit([&](wxDialog& shown) {
        wxWindow* address = ControlOf(dialog, CWebTargetDlg::kAddressId);
        wxWindow* list = ControlOf(dialog, CActionTargetDlg::kSceneListId);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(address == nullptr); // the child's controls are its own
        EXPECT_FALSE(list->IsShown());
        // Going over to the panoramas shows the list with entry 0 selected, the scene stored in
        // the link. Going back to the web address hides it again, and OK then returns that kind
        // with address and target unchanged.
        ClickOn(ControlOf(dialog, CActionTargetDlg::kPanoramaId));
        EXPECT_TRUE(list->IsShown());
        EXPECT_EQ(dynamic_cast<wxChoice*>(list)->GetCount(), 2u);
        EXPECT_EQ(dynamic_cast<wxChoice*>(list)->GetSelection(), 0);
        ClickOn(ControlOf(dialog, CActionTargetDlg::kPreviewCheckId));
        ClickOn(ControlOf(dialog, CActionTargetDlg::kWebAddressId));
        EXPECT_FALSE(list->IsShown());
        Save(&shown, "inspector-link-dialog.png");
        ClickOn(ControlOf(dialog, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(visit.Done());
    const CLinkTarget& link = dialog.GetLink();
    EXPECT_EQ(link.kind, CLinkTarget::kWebAddress);
    EXPECT_EQ(link.address, "http://example.org");
    EXPECT_EQ(link.target, 3);
    EXPECT_EQ(link.scene, document.hall);
}

TEST_F(SubDialogs, TheImageAreaShowsAtHalfSizeAndComesBackAsItWentIn)
{
    CImageAreaDlg dialog(CSize(800, 600), &document.context);
    // The odd numbers are deliberate test values, as they cannot be halved evenly. On the canvas
    // 101 becomes 51, 51 becomes 26, 201 becomes 101 and 99 becomes 50, which gives the right edge
    // 51 + 101 = 152 and the bottom 26 + 50 = 76.
    const CImageArea area{document.lobby, 101, 51, 201, 99, 0x00A5FF};
    dialog.SetArea(area);
    guitest::ModalDialogAction look([&](wxDialog& shown) {
        EXPECT_EQ(dialog.GetCanvas().GetWidth(), 400);
        EXPECT_EQ(dialog.GetCanvas().GetHeight(), 300);
        EXPECT_EQ(dialog.GetCanvas().GetPosition(), CPoint(10, 60));
        ASSERT_NE(dialog.GetRectangle(), nullptr);
        EXPECT_EQ(dialog.GetRectangle()->GetBounds(), CRect(51, 26, 152, 76));
        EXPECT_GT(dialog.GetPanel().GetGrid().GetRows().GetCount(), 10);
        Save(&shown, "inspector-image-area.png");
        ClickOn(ControlOf(dialog, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(look.Done());
    // Doubling the shown numbers would give 102 and 52 instead of 101 and 51, so fields that were
    // not touched have to come back from the original values.
    EXPECT_EQ(dialog.GetArea(), area);

    // Dragged 10 canvas pixels right, to 61: x alone changes, to 122.
    CImageAreaDlg again(CSize(800, 600), &document.context);
    again.SetArea(area);
    guitest::ModalDialogAction drag([&](wxDialog&) {
        wxWindow* canvas = again.GetCanvas().GetWx();
        wxUIActionSimulator simulator;
        // The point (100, 50) lies inside the rectangle, which spans 51 to 152 and 26 to 76, so
        // the press takes hold of it. Five moves of 2 pixels then make up the 10.
        const wxPoint start = canvas->ClientToScreen(wxPoint(100, 50));
        simulator.MouseMove(start);
        guitest::Pump(40);
        simulator.MouseDown();
        guitest::Pump(40);
        for (int step = 1; step <= 5; ++step) {
            simulator.MouseMove(start + wxPoint(2 * step, 0));
            guitest::Pump(30);
        }
        simulator.MouseUp();
        // EXPECT and not ASSERT: a failure must still reach the click on OK below, or the dialog
        // would stay open and DoModal would not return.
        EXPECT_TRUE(
            guitest::PumpUntil([&] { return again.GetRectangle()->GetBounds() == CRect(61, 26, 162, 76); }, 3000));
        ClickOn(ControlOf(again, IDOK));
    });
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.GetArea(), (CImageArea{document.lobby, 122, 51, 201, 99, 0x00A5FF}));
}
