/*
 * Checks the dialogs that edit the e-mail and FTP output settings, opened from the publish page by
 * clicking its buttons. Each test fills the settings record, starts the page, and then opens its
 * dialog twice through WhenDialogShows, which takes the steps to perform in the dialog and the
 * `open` action that brings it up. The first round types new values and ends with OK, the second
 * changes some and ends with Cancel. The record, and for FTP the address label on the page, are
 * compared after each round.
 */
#include "tests/windows/publish/PublishWindowTestSupport.h"

#include "windows/publish/EmailOutputDlg.h"
#include "windows/publish/FtpOutputDlg.h"
#include "windows/publish/PublishIds.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <utility>
#include <vector>

using namespace publishwindowtest;

namespace {

using Fields = std::vector<std::pair<int, std::string>>;

// No text of the dialog's labels holds `secret`, and its password edit
// masks what it holds.
void ExpectPasswordHidden(wxDialog& box, const CDialog& dialog, const std::string& secret)
{
    // Looks at the direct children of the dialog only. The label's id is added to the message so
    // that a failure names the control.
    for (wxWindow* child : box.GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            EXPECT_EQ(label->GetLabel().utf8_string().find(secret), std::string::npos) << label->GetId();
        }
    }
    const wxWindow* password = dialog.GetDlgItem(IDC_OUTPUT_PASSWORD)->GetWx();
    // Reading the edit's text returns the real password, as the tests do below, so the masking has
    // to be checked through the window style.
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
}

// For push buttons. The calls that pass ClickControl a third argument are those for the radio
// buttons and the proxy box.
void ClickButton(const CDialog& dialog, int id)
{
    ClickControl(dialog, id);
}

} // namespace

// The e-mail dialog shows the record's fields; OK writes what was typed,
// Cancel leaves the record.
TEST(EmailOutputDlg, OkWritesTheFieldsAndCancelLeavesThem)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    CProjectSettings& s = rig.Settings();
    // Output 1 is e-mail. The record is filled before Start so that the page comes up with these
    // values.
    s.activeOutput = 1;
    s.emailHost = "mail.example.org";
    s.emailPassword = "old-secret";
    rig.Start();
    // With the e-mail radio chosen, the local output's browse button opens the e-mail dialog.
    const auto open = [&] { ClickControl(rig.page, IDC_PUBLISH_LOCAL_SETTINGS); };
    // The e-mail radio leaves the browse button as the local radio left it.
    EXPECT_FALSE(IsEnabled(rig.page, IDC_PUBLISH_LOCAL_SETTINGS));
    // Starting on e-mail, the button is disabled and could not open anything. Choosing local
    // enables it, and going back to e-mail keeps it enabled.
    ClickControl(rig.page, IDC_PUBLISH_LOCAL, true);
    ClickControl(rig.page, IDC_PUBLISH_EMAIL, true);
    ASSERT_TRUE(IsEnabled(rig.page, IDC_PUBLISH_LOCAL_SETTINGS));

    // Listed in the same order as `stored` below and with a different value for each edit, so an
    // edit connected to the wrong field shows up as a mismatch.
    const Fields typed = {{IDC_OUTPUT_FILE_NAME, "tour"},
                          {IDC_OUTPUT_HOST, "smtp.example.org"},
                          {IDC_OUTPUT_PORT, "587"},
                          {IDC_OUTPUT_USER, "ann"},
                          {IDC_OUTPUT_PASSWORD, "Pa55-w0rd"},
                          {IDC_EMAIL_USER_NAME, "Ann Lee"},
                          {IDC_EMAIL_ADDRESS, "ann@example.org"}};
    EXPECT_TRUE(WhenDialogShows<CEmailOutputDlg>(
        [&](CEmailOutputDlg& dialog, wxDialog& box) {
            // Read before any typing, to show that the dialog was filled from the record.
            EXPECT_EQ(dialog.GetDlgItemText(IDC_OUTPUT_HOST), "mail.example.org");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_OUTPUT_PASSWORD), "old-secret");
            for (const auto& [id, text] : typed)
                TypeInto(dialog, id, text);
            // Done after the typing, while the edit holds the new password.
            ExpectPasswordHidden(box, dialog, "Pa55-w0rd");
            guitest::Pump(200);
            const wxImage shot = guitest::Screenshot(&box);
            ASSERT_TRUE(shot.IsOk());
            EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath("publish-email-dialog.png"), wxBITMAP_TYPE_PNG));
            ClickButton(dialog, IDOK);
        },
        open));
    const std::vector<std::string> stored = {s.emailFileName.str(), s.emailHost.str(),     s.emailPort.str(),
                                             s.emailUser.str(),     s.emailPassword.str(), s.emailUserName.str(),
                                             s.emailAddress.str()};
    EXPECT_EQ(stored, (std::vector<std::string>{"tour", "smtp.example.org", "587", "ann", "Pa55-w0rd", "Ann Lee",
                                                "ann@example.org"}));

    // A copy, not a reference: comparing the record with itself would pass whatever Cancel did.
    const CProjectSettings before = s;
    EXPECT_TRUE(WhenDialogShows<CEmailOutputDlg>(
        [&](CEmailOutputDlg& dialog, wxDialog&) {
            // The second dialog is filled from what OK stored in the first round.
            EXPECT_EQ(dialog.GetDlgItemText(IDC_EMAIL_USER_NAME), "Ann Lee");
            TypeInto(dialog, IDC_OUTPUT_HOST, "changed.example.org");
            ClickButton(dialog, IDCANCEL);
        },
        open));
    EXPECT_EQ(s.emailHost, before.emailHost);
    // Neither round may have raised a message box.
    EXPECT_TRUE(rig.boxes.Boxes().empty());
}

// The FTP dialog: the page name follows the typed file name, the proxy
// edits follow their box, OK writes every field and the page's address
// label follows; Cancel leaves the record and the label.
TEST(FtpOutputDlg, OkWritesTheFieldsAndCancelLeavesThem)
{
    PublishPageRig rig;
    rig.AddScene(rig.folder / "hall.jpg");
    CProjectSettings& s = rig.Settings();
    // Output 2 is FTP.
    s.activeOutput = 2;
    s.ftpFileName = "index";
    s.ftpHost = "old.example.org";
    s.ftpPassword = "old-secret";
    s.proxyHost = "proxy.lan";
    rig.Start();
    const auto open = [&] { ClickControl(rig.page, IDC_PUBLISH_FTP_SETTINGS); };
    // The label shows the stored file name as it is, without the .html that the dialog adds for
    // the page name.
    EXPECT_EQ(rig.page.GetDlgItemText(IDC_PUBLISH_FTP_ADDRESS), "ftp://old.example.org/index");

    EXPECT_TRUE(WhenDialogShows<CFtpOutputDlg>(
        [&](CFtpOutputDlg& dialog, wxDialog& box) {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_FTP_PAGE_NAME), "index.html");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_FTP_PROXY_HOST), "proxy.lan");
            // An unused proxy is disabled but not cleared: its stored host is still shown. The
            // condition demands that both edits are disabled.
            EXPECT_FALSE(IsEnabled(dialog, IDC_FTP_PROXY_HOST) || IsEnabled(dialog, IDC_FTP_PROXY_PORT));
            TypeInto(dialog, IDC_OUTPUT_FILE_NAME, "tour");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_FTP_PAGE_NAME), "tour.html");
            // A name that already ends in .html gets no second ending: "tour" and "tour.html" both
            // give "tour.html". This last text is the one that OK stores.
            TypeInto(dialog, IDC_OUTPUT_FILE_NAME, "tour.html");
            EXPECT_EQ(dialog.GetDlgItemText(IDC_FTP_PAGE_NAME), "tour.html");
            // Ticked before the loop below, because the proxy edits take no typing while they are
            // disabled.
            ClickControl(dialog, IDC_FTP_USE_PROXY, true);
            EXPECT_TRUE(IsEnabled(dialog, IDC_FTP_PROXY_HOST) && IsEnabled(dialog, IDC_FTP_PROXY_PORT));
            // The file name is missing here because it was typed above.
            const Fields typed = {
                {IDC_OUTPUT_HOST, "ftp.example.org"}, {IDC_OUTPUT_PORT, "2121"},   {IDC_OUTPUT_USER, "ann"},
                {IDC_OUTPUT_PASSWORD, "Pa55-w0rd"},   {IDC_FTP_FOLDER, "tours/a"}, {IDC_FTP_PROXY_HOST, "gate.lan"},
                {IDC_FTP_PROXY_PORT, "3128"}};
            for (const auto& [id, text] : typed)
                TypeInto(dialog, id, text);
            ExpectPasswordHidden(box, dialog, "Pa55-w0rd");
            guitest::Pump(200);
            const wxImage shot = guitest::Screenshot(&box);
            ASSERT_TRUE(shot.IsOk());
            EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath("publish-ftp-dialog.png"), wxBITMAP_TYPE_PNG));
            ClickButton(dialog, IDOK);
        },
        open));
    const std::vector<std::string> stored = {s.ftpFileName.str(), s.ftpHost.str(),     s.ftpPort.str(),
                                             s.ftpUser.str(),     s.ftpPassword.str(), s.ftpFolder.str(),
                                             s.proxyHost.str(),   s.proxyPort.str()};
    EXPECT_EQ(stored, (std::vector<std::string>{"tour.html", "ftp.example.org", "2121", "ann", "Pa55-w0rd", "tours/a",
                                                "gate.lan", "3128"}));
    EXPECT_TRUE(s.useProxy);
    // Built from host, folder and file name. The port 2121 was stored but does not appear in the
    // address.
    EXPECT_EQ(rig.page.GetDlgItemText(IDC_PUBLISH_FTP_ADDRESS), "ftp://ftp.example.org/tours/a/tour.html");

    const CProjectSettings before = s;
    EXPECT_TRUE(WhenDialogShows<CFtpOutputDlg>(
        [&](CFtpOutputDlg& dialog, wxDialog&) {
            EXPECT_TRUE(IsEnabled(dialog, IDC_FTP_PROXY_HOST)) << "the stored proxy box";
            TypeInto(dialog, IDC_OUTPUT_HOST, "changed.example.org");
            // The box starts ticked from the stored record, so this click unticks it. Cancel must
            // drop that too, which the check of `useProxy` below confirms.
            ClickControl(dialog, IDC_FTP_USE_PROXY, true);
            ClickButton(dialog, IDCANCEL);
        },
        open));
    EXPECT_EQ(s.ftpHost, before.ftpHost);
    EXPECT_EQ(s.useProxy, true);
    EXPECT_EQ(rig.page.GetDlgItemText(IDC_PUBLISH_FTP_ADDRESS), "ftp://ftp.example.org/tours/a/tour.html");
}
