/*
 * Tests the embedded web browser, first inside the preview page and then as a viewer on its own.
 * Both tests write a small HTML page with one large "app:" link, load it, wait until the browser
 * reports its address, and click the link. The click must leave the browser on the same page, and
 * the second test also checks the command handed to OnAppCommand. Both are skipped where no web
 * engine is available.
 */
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/GuiTestHelpers.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "windows/publish/HtmlViewer.h"
#include "windows/publish/PreviewPage.h"
#include "windows/publish/PublishIds.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/webview.h>

#include <fstream>
#include <string>

using namespace panetest;

namespace {

// A page whose whole top is one "app:" link in capitals.
void WriteLinkPage(const std::string& path)
{
    // The stream is a temporary, so the file is written and closed when this statement ends. With
    // no margin and a block of 600 x 200, a click 100 pixels in from the top left corner hits the
    // link.
    std::ofstream(path) << "<html><head><title>Preview</title></head><body style='margin:0'>"
                           "<a href='APP:scene 2' style='display:block;width:600px;height:200px;"
                           "background:#2050a0;color:white'>Go</a></body></html>";
}

// Keeps each command it receives, so a test can check both the text and how many arrived.
class RecordingViewer : public CHtmlViewer {
public:
    void OnAppCommand(const CString& command) override { commands.push_back(command); }
    std::vector<CString> commands;
};

bool Loaded(const CHtmlViewer& viewer, const std::string& path)
{
    // The expected address comes from wxWidgets' own path conversion, so that it has the form of a
    // file URL rather than of a plain path.
    const wxString url = wxFileName::FileNameToURL(wxFileName(path));
    return viewer.GetLocationUrl() == CString(std::string(url.utf8_str()));
}

} // namespace

TEST(PreviewPage, ShowPageLoadsThePageAndAnAppLinkDoesNotNavigate)
{
    if (!CHtmlViewer::IsEngineAvailable())
        GTEST_SKIP() << "no web engine";
    CEnglishLibrary library;
    ScratchFolder folder;
    const std::string path = folder / "preview.html";
    WriteLinkPage(path);
    CDocumentContextDouble context;
    CDialog host(HostTemplate(CSize(800, 460), {}));
    ASSERT_TRUE(host.Create(nullptr));
    CPreviewPage page(context.context);
    ASSERT_TRUE(page.Create(&host));
    page.ShowWindow(SW_SHOW);
    host.ShowWindow(SW_SHOW);
    guitest::PumpUntil([&] { return page.GetWx()->IsShownOnScreen(); });
    // Taken before the first ShowPage, as the reference for where each browser must appear.
    const CRect place = page.GetDlgItem(IDC_PREVIEW_BROWSER)->GetWindowRect();

    // The browser is created by ShowPage, not together with the page.
    EXPECT_EQ(page.GetBrowser(), nullptr);
    page.ShowPage(CString(path));
    ASSERT_NE(page.GetBrowser(), nullptr);
    EXPECT_EQ(page.GetBrowser()->GetWindowRect(), place);
    // Loading runs in the background, hence the long limit. The pause after it gives the page time
    // to be drawn before the screenshot and the click.
    ASSERT_TRUE(guitest::PumpUntil([&] { return Loaded(*page.GetBrowser(), path); }, 15000));
    guitest::Pump(500);
    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath("publish-preview-page.png"), wxBITMAP_TYPE_PNG));

    // A click on the link: the navigation is vetoed.
    ClickAt(wxPoint(place.left + 100, place.top + 100));
    // A navigation that does not happen gives nothing to wait for, so a fixed second passes before
    // the address is checked again.
    guitest::Pump(1000);
    EXPECT_TRUE(Loaded(*page.GetBrowser(), path));

    // A second preview gets a new browser, at the same place: the place
    // grows by the extra room once only.
    page.ShowPage(CString(path));
    ASSERT_NE(page.GetBrowser(), nullptr);
    EXPECT_EQ(page.GetBrowser()->GetWindowRect(), place);
    page.CloseBrowser();
    EXPECT_EQ(page.GetBrowser(), nullptr);
    host.DestroyWindow();
}

TEST(HtmlViewer, AClickedAppLinkGoesToOnAppCommandAndDoesNotNavigate)
{
    if (!CHtmlViewer::IsEngineAvailable())
        GTEST_SKIP() << "no web engine";
    ScratchFolder folder;
    const std::string path = folder / "links.html";
    WriteLinkPage(path);
    // The control measures 620 x 240, which leaves room for the whole link.
    CDialog host(HostTemplate(CSize(640, 260), {CRect(10, 10, 630, 250)}));
    ASSERT_TRUE(host.Create(nullptr));
    host.ShowWindow(SW_SHOW);
    RecordingViewer viewer;
    // The viewer is placed over control 1100 and then answers to that id itself.
    ASSERT_TRUE(viewer.CreateOverControl(1100, &host));
    EXPECT_EQ(viewer.GetDlgCtrlID(), 1100);
    viewer.Navigate(CString(path));
    ASSERT_TRUE(guitest::PumpUntil([&] { return Loaded(viewer, path); }, 15000));
    guitest::Pump(500);
    const CRect place = viewer.GetWindowRect();
    ClickAt(wxPoint(place.left + 100, place.top + 100));
    // The result is not checked here: after a timeout the comparison below fails and shows what
    // did arrive.
    guitest::PumpUntil([&] { return !viewer.commands.empty(); }, 3000);
    // The link is "APP:scene 2": the prefix is recognised in capitals and removed, and the space
    // arrives unescaped.
    EXPECT_EQ(viewer.commands, std::vector<CString>{"scene 2"});
    EXPECT_TRUE(Loaded(viewer, path));
    viewer.DestroyWindow();
    host.DestroyWindow();
}
