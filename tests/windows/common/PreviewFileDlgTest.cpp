#include "tests/support/ScratchFolder.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "pictures/PicturePreview.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/common/PreviewFileDlg.h"

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace panetest;

namespace {

// The preview file dialog, recording what its pane was given to show: the
// path of every picture previewed, and "folder" for every change of folder.
class CRecordingFileDlg : public CPreviewFileDlg {
public:
    using CPreviewFileDlg::CPreviewFileDlg;

    CString GetPreviewPath() const override
    {
        const CString path = CPreviewFileDlg::GetPreviewPath();
        events.push_back(path.str());
        return path;
    }
    void OnFolderChange() override
    {
        events.push_back("folder");
        CPreviewFileDlg::OnFolderChange();
    }

    mutable std::vector<std::string> events;
};

// The part of a screenshot of the whole screen that is not the empty root
// window (black under Xvfb): the windows shown.
wxImage CropToWindows(const wxImage& screen)
{
    int left = screen.GetWidth(), top = screen.GetHeight(), right = 0, bottom = 0;
    for (int y = 0; y < screen.GetHeight(); ++y) {
        for (int x = 0; x < screen.GetWidth(); ++x) {
            if (ColourAt(screen, x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return right > left ? screen.GetSubImage(wxRect(left, top, right - left, bottom - top)) : screen;
}

} // namespace

// The user types the path of a picture into the dialog, switches the
// preview off and on with the check box, goes to another folder and back,
// and opens the picture with Enter; every step through real input.
TEST(PreviewFileDlg, PreviewFollowsTypedPathsTheCheckBoxAndFolders)
{
    CEnglishLibrary library;
    ScratchFolder folder;
    const std::string red = folder / "red.png";
    WritePicture(folder / "blue.png", 100, 50, kBlue);
    WritePicture(red, 400, 300, kRed);
    // Two files, so that the location entry cannot complete the folder's
    // path into a file.
    folder.MakeFolder("more");
    WritePicture(folder / "more/green.png", 60, 60, 0x00FF00);
    WritePicture(folder / "more/yellow.png", 60, 60, 0x00FFFF);

    CRecordingFileDlg dialog(true, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                             CString("Pictures (*.png)\0*.png\0", 24));
    dialog.SetInitialFolder(CString(folder.Path()));
    EXPECT_TRUE(dialog.IsPreviewOn());
    const CPicturePreviewPane& pane = dialog.GetPreviewPane();
    const auto showing = [&pane](int width) {
        return !pane.IsPictureHidden() && pane.GetPicture().IsLoaded() && pane.GetPicture().GetWidth() == width;
    };

    CInsideFileDialog inside(dialog, [&](wxWindow& top) {
        wxUIActionSimulator input;
        EXPECT_TRUE(guitest::PumpUntil([&] { return top.IsShown(); }));
        guitest::Pump(300);

        // A typed path previews its picture.
        input.Text(red.c_str());
        ASSERT_TRUE(guitest::PumpUntil([&] { return showing(400); })) << "typed path not previewed";
        guitest::Pump(200);
        const wxImage screen = guitest::ScreenshotOf(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
        EXPECT_TRUE(CropToWindows(screen).SaveFile("common-file-dialog-preview.png", wxBITMAP_TYPE_PNG));
        // 400 x 300 shown to fit in the pane, centred.
        const wxPoint at = pane.GetWx()->GetScreenPosition();
        const CRect client = pane.GetClientRect();
        const CRect fit = FitPreviewRect(client.Size(), CSize(400, 300));
        EXPECT_EQ(
            CountColour(screen, CRect(at.x + fit.left, at.y + fit.top, at.x + fit.right, at.y + fit.bottom), kRed),
            fit.Width() * fit.Height());
        EXPECT_NE(ColourAt(screen, at.x + client.Width() / 2, at.y + fit.top - 1), kRed);

        // The check box switches the preview off, and on with the picture at once.
        CWnd* panel = CWnd::FromHandle(pane.GetWx()->GetParent());
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetDlgItem(IDC_PREVIEW_CHECK), nullptr);
        wxWindow* check = panel->GetDlgItem(IDC_PREVIEW_CHECK)->GetWx();
        EXPECT_TRUE(panel->IsDlgButtonChecked(IDC_PREVIEW_CHECK));
        const wxPoint box = check->GetScreenPosition() + wxPoint(8, check->GetSize().y / 2);
        ClickAt(box);
        EXPECT_TRUE(guitest::PumpUntil([&] { return pane.IsPictureHidden() && !dialog.IsPreviewOn(); }));
        EXPECT_FALSE(panel->IsDlgButtonChecked(IDC_PREVIEW_CHECK));
        dialog.events.clear();
        ClickAt(box);
        EXPECT_TRUE(guitest::PumpUntil([&] { return showing(400) && dialog.IsPreviewOn(); }));
        EXPECT_EQ(dialog.events, (std::vector<std::string>{red}));

        // Another folder: the picture goes, and only a file of that folder
        // shows again.
        dialog.events.clear();
        input.Char('a', wxMOD_CONTROL);
        input.Text((folder / "more/").c_str());
        guitest::Pump(300);
        input.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::PumpUntil(
            [&] { return std::find(dialog.events.begin(), dialog.events.end(), "folder") != dialog.events.end(); }));
        guitest::Pump(300);
        EXPECT_TRUE(pane.IsPictureHidden() || showing(60));
        const auto folderChange = std::find(dialog.events.begin(), dialog.events.end(), "folder");
        for (auto event = folderChange; event != dialog.events.end(); ++event) {
            EXPECT_NE(*event, red) << "the former picture after the change of folder";
        }

        // Back to the picture by its typed path, and Enter opens it (a
        // first Enter may only take the entry's completion).
        input.Char('a', wxMOD_CONTROL);
        input.Text(red.c_str());
        EXPECT_TRUE(guitest::PumpUntil([&] { return showing(400); }));
        for (int tries = 0; tries < 3 && top.IsShown(); ++tries) {
            input.Char(WXK_RETURN);
            guitest::PumpUntil([&] { return !top.IsShown(); }, 1500);
        }
        if (top.IsShown()) {
            ADD_FAILURE() << "Enter did not open the picture";
            static_cast<wxDialog&>(top).EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(inside.Done());
    EXPECT_EQ(dialog.GetPathName(), red);
}
