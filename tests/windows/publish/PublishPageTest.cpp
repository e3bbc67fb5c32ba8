#include "tests/support/DocumentContextDouble.h"
#include "tests/support/GuiTestHelpers.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/publish/PublishWindowTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/ApplicationServices.h"
#include "services/CommandIds.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "ui/WinApp.h"
#include "windows/publish/CompressRateDlg.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishOptionsDlg.h"
#include "windows/publish/PublishPage.h"
#include "windows/shell/WindowEdges.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace publishwindowtest;

// An FTP record with a compressed flag over JPEG scenes only: the FTP
// controls, the checked but disabled compressed box and the quality button.
// Clicks then follow the page's rules, and the page goes into the record.
TEST(PublishPage, ControlsFollowTheRecordAndTheClicks)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    CProjectSettings& settings = rig.Settings();
    settings.activeOutput = 2;
    settings.compressed = true;
    settings.outputPagePath = "/srv/tours/hall.html";
    settings.ftpHost = "ftp.example.org";
    settings.ftpFolder = "tours";
    settings.ftpFileName = "hall.html";
    rig.Start();
    CPublishPage& page = rig.page;

    EXPECT_TRUE(IsChecked(page, IDC_PUBLISH_FTP));
    EXPECT_FALSE(IsChecked(page, IDC_PUBLISH_LOCAL) || IsChecked(page, IDC_PUBLISH_EMAIL));
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_FTP_SETTINGS));
    for (int id : {IDC_PUBLISH_LOCAL_SETTINGS, IDC_PUBLISH_OUTPUT_PATH, IDC_PUBLISH_AUTORUN, IDC_PUBLISH_OPEN_FOLDER,
                   IDC_PUBLISH_COMPRESSED, IDC_PUBLISH_POPUP_OPTIONS})
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    EXPECT_TRUE(IsChecked(page, IDC_PUBLISH_COMPRESSED));
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_QUALITY));
    EXPECT_EQ(page.GetDlgItemText(IDC_PUBLISH_FTP_ADDRESS), "ftp://ftp.example.org/tours/hall.html");
    EXPECT_EQ(page.GetDlgItemText(IDC_PUBLISH_OUTPUT_PATH), "/srv/tours/hall.html");
    EXPECT_EQ(page.GetSamplePicture(), "");
    const wxImage shot = guitest::Screenshot(rig.host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath("publish-page.png"), wxBITMAP_TYPE_PNG));

    // Local enables the local controls; e-mail then leaves them so.
    ClickControl(page, IDC_PUBLISH_LOCAL, true);
    for (int id : {IDC_PUBLISH_LOCAL_SETTINGS, IDC_PUBLISH_OUTPUT_PATH, IDC_PUBLISH_AUTORUN, IDC_PUBLISH_OPEN_FOLDER})
        EXPECT_TRUE(IsEnabled(page, id)) << id;
    EXPECT_FALSE(IsEnabled(page, IDC_PUBLISH_FTP_SETTINGS));
    ClickControl(page, IDC_PUBLISH_EMAIL, true);
    EXPECT_TRUE(IsChecked(page, IDC_PUBLISH_EMAIL));
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_OUTPUT_PATH));
    EXPECT_FALSE(IsEnabled(page, IDC_PUBLISH_FTP_SETTINGS));

    // The pop-up box enables its button while checked.
    ClickControl(page, IDC_PUBLISH_CUSTOM_APPLET, true);
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_POPUP_OPTIONS));
    ClickControl(page, IDC_PUBLISH_AUTORUN, true);
    TypeInto(page, IDC_PUBLISH_OUTPUT_PATH, "/srv/other/index.html");
    page.SaveControls();
    EXPECT_EQ(settings.activeOutput, 1);
    EXPECT_EQ(settings.outputPagePath, "/srv/other/index.html");
    EXPECT_TRUE(settings.customApplet && settings.autorun && settings.compressed);
    ClickControl(page, IDC_PUBLISH_CUSTOM_APPLET, true);
    EXPECT_FALSE(IsEnabled(page, IDC_PUBLISH_POPUP_OPTIONS));

    // A BMP scene enables the compressed box, which then switches the
    // quality button.
    rig.AddScene(rig.folder / "Garden.Bmp");
    page.UpdateControls();
    EXPECT_EQ(page.GetSamplePicture(), CString(rig.folder / "Garden.Bmp"));
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_COMPRESSED));
    EXPECT_TRUE(IsChecked(page, IDC_PUBLISH_EMAIL)) << "filled from the record again";
    ClickControl(page, IDC_PUBLISH_COMPRESSED, true);
    EXPECT_FALSE(IsEnabled(page, IDC_PUBLISH_QUALITY));
    ClickControl(page, IDC_PUBLISH_COMPRESSED, true);
    EXPECT_TRUE(IsEnabled(page, IDC_PUBLISH_QUALITY));
}

// A local publication needs a full page path: a relative one gets the box
// and nothing runs; a full one runs the application's publish command.
TEST(PublishPage, PublishAsksForAFullPathThenRunsThePublishCommand)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    rig.Settings().outputPagePath = "tour.html";
    int published = 0;
    CWinApp::Current()->Commands().On(ID_PUBLISH, [&] { ++published; });
    rig.Start();

    ClickControl(rig.page, IDC_PUBLISH_START);
    ASSERT_EQ(rig.boxes.Boxes().size(), 1u);
    EXPECT_EQ(rig.boxes.Boxes()[0].caption, LoadResString(IDS_PUBLISH_PAGE_REFUSED_CAPTION));
    EXPECT_EQ(rig.boxes.Boxes()[0].text, LoadResString(IDS_PUBLISH_PAGE_REFUSED));
    EXPECT_EQ(published, 0);

    TypeInto(rig.page, IDC_PUBLISH_OUTPUT_PATH, rig.folder / "out/tour.html");
    ClickControl(rig.page, IDC_PUBLISH_START);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(rig.Settings().outputPagePath, CString(rig.folder / "out/tour.html"));
    EXPECT_EQ(rig.boxes.Boxes().size(), 1u);

    // An FTP publication needs no local path.
    TypeInto(rig.page, IDC_PUBLISH_OUTPUT_PATH, "");
    ClickControl(rig.page, IDC_PUBLISH_FTP, true);
    ClickControl(rig.page, IDC_PUBLISH_START);
    EXPECT_EQ(published, 2);
    EXPECT_EQ(rig.Settings().activeOutput, 2);
    CWinApp::Current()->Commands().Clear();
}

// The browse button's save dialog, typed into: the page path gets ".html"
// and becomes the output folder setting.
TEST(PublishPage, BrowseChoosesTheLocalPage)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    rig.Start();
    int fired = 0;
    wxTimer typing;
    typing.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (++fired == 2) {
            wxUIActionSimulator input;
            input.Char('a', wxMOD_CONTROL);
            input.Text((rig.folder / "tour").c_str());
            guitest::Pump(300);
            input.Char(WXK_RETURN);
            typing.Stop();
        }
    });
    typing.Start(700);
    ClickControl(rig.page, IDC_PUBLISH_LOCAL_SETTINGS);
    typing.Stop();
    const CString page(rig.folder / "tour.html");
    EXPECT_EQ(rig.page.GetDlgItemText(IDC_PUBLISH_OUTPUT_PATH), page);
    EXPECT_EQ(rig.doc.folders.outputFolder, page);
    EXPECT_EQ(rig.Settings().outputPagePath, "") << "the record follows at SaveControls";
}

// The quality button opens its dialog only when the sample picture loads:
// a BMP scene whose name has capitals and small letters is found as the
// project holds it.
TEST(PublishPage, QualityDialogOpensForALoadableSamplePicture)
{
    PublishPageRig rig;
    const std::string sample = rig.folder / "Hall.Bmp";
    rig.AddScene(sample);
    rig.Settings().compressed = true;
    rig.Start();
    ASSERT_TRUE(IsEnabled(rig.page, IDC_PUBLISH_QUALITY));

    const auto open = [&] { ClickControl(rig.page, IDC_PUBLISH_QUALITY); };
    EXPECT_FALSE(WhenDialogShows<CCompressRateDlg>([](CCompressRateDlg&, wxDialog&) {}, open));
    ASSERT_EQ(rig.boxes.Boxes().size(), 1u) << "the picture is missing";
    EXPECT_EQ(rig.boxes.Boxes()[0].caption, LoadResString(62667));
    EXPECT_EQ(rig.boxes.Boxes()[0].text, LoadResString(62668));

    WriteBmp(sample, 64, 32);
    EXPECT_TRUE(WhenDialogShows<CCompressRateDlg>(
        [](CCompressRateDlg&, wxDialog& box) {
            wxUIActionSimulator input;
            panetest::PointAt(input, box.GetScreenPosition() + box.GetSize() / 2);
            input.Char(WXK_ESCAPE);
            guitest::PumpUntil([&] { return !box.IsShown(); }, 2000);
        },
        open));
    EXPECT_EQ(rig.boxes.Boxes().size(), 1u);
}

TEST(PublishPage, PopupButtonOpensTheOptionsDialog)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    rig.Start();
    EXPECT_FALSE(IsEnabled(rig.page, IDC_PUBLISH_POPUP_OPTIONS));
    ClickControl(rig.page, IDC_PUBLISH_CUSTOM_APPLET, true);
    EXPECT_TRUE(WhenDialogShows<CPublishOptionsDlg>(
        [](CPublishOptionsDlg&, wxDialog& box) {
            wxUIActionSimulator input;
            panetest::PointAt(input, box.GetScreenPosition() + box.GetSize() / 2);
            input.Char(WXK_ESCAPE);
            guitest::PumpUntil([&] { return !box.IsShown(); }, 2000);
        },
        [&] { ClickControl(rig.page, IDC_PUBLISH_POPUP_OPTIONS); }));
}

// With room beyond the layout the tree takes the extra width and the notes
// beside it move by as much; the rest stays.
TEST(PublishPage, TreeTakesTheExtraWidthAndTheNotesMove)
{
    CRoomyMainWindow roomy;
    CScopedMainWindowServices scope{roomy};
    PublishPageRig rig;
    rig.Start();
    const CWnd* tree = rig.page.GetDlgItem(IDC_PUBLISH_TREE);
    ASSERT_NE(tree, nullptr);
    const auto placed = [&](int id) { return GetRectInParent(*rig.page.GetDlgItem(id)); };
    EXPECT_EQ(placed(IDC_PUBLISH_TREE), CRect(426, 0, 426 + 160 + 120, 438));
    EXPECT_EQ(placed(IDC_PUBLISH_NOTES_CAPTION).left, 592 + 120);
    for (int id = IDC_PUBLISH_NOTE_FIRST; id <= IDC_PUBLISH_NOTE_LAST; ++id)
        EXPECT_EQ(placed(id).left, 598 + 120) << id;
    EXPECT_EQ(placed(IDC_PUBLISH_OUTPUT_PATH).left, 130);
    EXPECT_EQ(placed(IDC_PUBLISH_SETTINGS_CAPTION).Width(), 420);
}
