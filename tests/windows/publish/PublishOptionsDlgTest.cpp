/*
 * Drives a CPublishOptionsDlg with simulated clicks and checks that a border colour picked in its
 * property panel reaches the project's settings through OK but not through Cancel. The fixture
 * opens a workspace and fills the settings record and the skin colour, which the dialog's preview
 * then shows. The test runs the dialog twice, cancelled and then confirmed, and compares the live
 * record with a copy taken beforehand. Because DoModal blocks, the steps inside each dialog are
 * set up as a ModalDialogAction before that call. The second run also checks the preview's
 * geometry and pixels.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/windows/inspector/ColourChooserAnswer.h"
#include "tests/windows/pages/PageTestSupport.h"
#include "tests/windows/pages/SkinPageTestRig.h"

#include "editing/WindowPreviewBox.h"
#include "editing/WindowPreviewStringIds.h"
#include "props/CurrentPropertyPanel.h"
#include "props/PropertyItem.h"
#include "res/ResourceLibrary.h"
#include "services/ApplicationServices.h"
#include "skin/WindowElement.h"
#include "windows/publish/PublishOptionsDlg.h"
#include "windows/shell/WindowEdges.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBorder = RGB(0x10, 0x20, 0x30);
constexpr COLORREF kChosen = RGB(0x12, 0x34, 0x56);
constexpr COLORREF kSkin = RGB(0xFF, 0xA0, 0x00);

// A workspace whose skin is orange and whose project's pop-up options are
// set, and a close button picture of one colour.
class PublishOptionsDlgTest : public ::testing::Test, protected pagetest::CWorkspaceRig {
protected:
    // The workspace has to be open before its skin page can be reached. Each setting gets a value
    // of its own, so a field copied into the wrong place shows up in the comparisons.
    PublishOptionsDlgTest()
    {
        OpenWorkspace();
        workspace.GetSkinPage().GetSkinWindowElement().SetViewBackColor(kSkin);
        panetest::WritePicture(closeButton, 16, 16, panetest::kBlue);
        CProjectSettings& settings = owner.project.GetProjectSettings();
        settings.borderColor = kBorder;
        settings.borderDragColor = RGB(1, 2, 3);
        settings.titleColor = RGB(0, 0xC0, 0);
        settings.titleDragColor = RGB(4, 5, 6);
        settings.closeButtonImage = closeButton.c_str();
        settings.closeButtonMOImage = "/pictures/over.gif";
        settings.closeButtonMDImage = "/pictures/down.gif";
        guitest::PumpUntil([&] { return workspace.GetSkinPage().GetWx()->IsShownOnScreen(); });
    }

    // Inside the dialog: the border colour row's value clicked, the
    // chooser answered with kChosen, and the box's colour changed.
    void ChooseBorderColour(CPublishOptionsDlg& dialog)
    {
        // The ASSERT macros return from this helper alone, so after a failure here the caller
        // still goes on to click its closing button.
        CPropertyGrid& grid = dialog.GetPanel().GetGrid();
        int row = -1;
        for (int i = 0; i < grid.GetRows().GetCount(); ++i) {
            // The row is found by its caption, so the test does not depend on the order of the
            // rows; -1 means that no row matched.
            if (grid.GetRows().GetAt(i)->GetCaption() == LoadResString(IDS_WINDOW_PREVIEW_BORDER_COLOR))
                row = i;
        }
        ASSERT_NE(row, -1);
        // The answer must exist before the click, since the click is what brings up the chooser.
        guitest::ColourChooserAnswer answer(kChosen);
        const CRect value = grid.GetGeometry().ValueRect(row);
        panetest::ClickAt(grid.GetWx()->ClientToScreen(wxPoint(value.left + 10, value.top + 10)));
        ASSERT_TRUE(guitest::PumpUntil([&] { return answer.Done(); }));
        // Waiting on the preview box shows that the choice has passed from the panel to the box
        // before a button closes the dialog.
        ASSERT_TRUE(guitest::PumpUntil([&] { return dialog.GetPreviewBox()->GetBorderColor() == kChosen; }));
    }

    void ClickButton(CPublishOptionsDlg& dialog, int id)
    {
        wxWindow* button = dialog.GetDlgItem(id)->GetWx();
        panetest::ClickAt(
            button->ClientToScreen(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2)));
    }

    // Must stay declared before closeButton, whose initialiser uses it: members are initialised in
    // declaration order.
    ScratchFolder scratch;
    std::string closeButton = scratch / "close.png";
};

} // namespace

TEST_F(PublishOptionsDlgTest, AColourChosenInThePanelReachesTheRecordOnOkOnly)
{
    CPropertyPanelInterface* skinPanel = &workspace.GetSkinPage().GetPropertyPanel();
    ASSERT_EQ(GetCurrentPropertyPanel(), skinPanel);
    // A copy, not a reference, so it keeps the old values while the dialogs work on the live
    // record.
    const CProjectSettings before = owner.project.GetProjectSettings();

    // Cancel: the chosen colour stays in the dialog.
    {
        CPublishOptionsDlg dialog(workspace.GetContext());
        guitest::ModalDialogAction act([&](wxDialog&) {
            guitest::Pump(200);
            ChooseBorderColour(dialog);
            ClickButton(dialog, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(act.Done());
    }
    EXPECT_EQ(owner.project.GetProjectSettings().borderColor, kBorder);
    EXPECT_EQ(GetCurrentPropertyPanel(), skinPanel);

    // OK: the tour window of 400 x 300 fitted into the area of 350 x 420 at
    // (10, 10); the box holds the record; the chosen colour goes back.
    // A maximised main window has room beyond the base layout, by which the
    // pages grow; the dialog's panel keeps its template's size.
    skintest::CRoomyMainWindow roomy;
    // In force before the dialog is constructed, so the dialog is built with the roomy main window
    // in place.
    CScopedMainWindowServices roomScope(roomy);
    CPublishOptionsDlg dialog(workspace.GetContext());
    guitest::ModalDialogAction act([&](wxDialog& shown) {
        guitest::PumpUntil([&] { return shown.IsShownOnScreen(); });
        guitest::Pump(300);
        const CWindowElement& window = workspace.GetSkinPage().GetSkinWindowElement();
        EXPECT_EQ(window.GetWidth(), 400);
        EXPECT_EQ(window.GetHeight(), 300);
        EXPECT_EQ(dialog.GetCanvas().GetWidth(), 350);
        // The width limits the fit: 350 / 400 = 0.875, and 300 * 0.875 = 262.5, cut to 262.
        EXPECT_EQ(dialog.GetCanvas().GetHeight(), 262);
        // Centred vertically in the area: (420 - 262) / 2 = 79, plus the area's top of 10, gives
        // 89.
        EXPECT_EQ(dialog.GetCanvas().GetPosition(), CPoint(10, 89));
        CWindowPreviewBox* box = dialog.GetPreviewBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetBounds(), CRect(0, 0, 350, 262));
        EXPECT_TRUE(box->IsLocked());
        EXPECT_EQ(box->GetBorderColor(), kBorder);
        EXPECT_EQ(box->GetTitleDragColor(), before.titleDragColor);
        EXPECT_EQ(box->GetImage(0), before.closeButtonImage);
        EXPECT_EQ(box->GetImage(2), before.closeButtonMDImage);
        // The panel is the dialog's own: the skin page's stays current.
        EXPECT_EQ(GetCurrentPropertyPanel(), skinPanel);
        EXPECT_EQ(dialog.GetPanel().GetGrid().GetRows().GetCount(), 10); // three categories, seven rows
        const CRect description = GetRectInParent(*dialog.GetPanel().GetDlgItem(CPropertyPanel::kDescriptionId));
        // If the panel had grown with the roomy main window, its description could end below the
        // visible client area.
        EXPECT_LE(description.bottom, dialog.GetPanel().GetClientRect().bottom);
        ChooseBorderColour(dialog);
        guitest::Pump(200);
        // The body of the box shows the skin page's design, reduced.
        const wxImage shot = guitest::SaveScreenshot(&shown, "publish-options-dialog");
        // Subtracting the two screen positions gives the canvas's offset within the dialog's
        // screenshot.
        const wxPoint canvas = dialog.GetCanvas().GetWx()->GetScreenPosition() - shown.GetScreenPosition();
        // The edges are inset by 4 pixels: 350 - 4 = 346 on the right and 262 - 4 = 258 at the
        // bottom, with the top also below the title bar.
        const CRect body(canvas.x + 4, canvas.y + CWindowPreviewBox::kTitleBarHeight + 4, canvas.x + 346,
                         canvas.y + 258);
        // The count must equal the whole area, so a single pixel of another colour fails.
        EXPECT_EQ(panetest::CountColour(shot, body, kSkin), body.Width() * body.Height());
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(act.Done());

    // The old record with one field changed: OK must leave the other pop-up options as they were.
    CProjectSettings expected = before;
    expected.borderColor = kChosen;
    const CProjectSettings& after = owner.project.GetProjectSettings();
    EXPECT_EQ(after.borderColor, expected.borderColor);
    EXPECT_EQ(after.borderDragColor, expected.borderDragColor);
    EXPECT_EQ(after.titleColor, expected.titleColor);
    EXPECT_EQ(after.titleDragColor, expected.titleDragColor);
    EXPECT_EQ(after.closeButtonImage, expected.closeButtonImage);
    EXPECT_EQ(after.closeButtonMOImage, expected.closeButtonMOImage);
    EXPECT_EQ(after.closeButtonMDImage, expected.closeButtonMDImage);
    EXPECT_EQ(GetCurrentPropertyPanel(), skinPanel);
}
