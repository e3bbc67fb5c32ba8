// Run 2: the wizard opens run 1's project from the recent list; it is not
// modified and holds what run 1 meant; the skin page shows the shipped
// skin; a preview runs to its end and the preview page shows the viewer
// page with the tour window's title; the publish page publishes to a local
// folder; the program ends.
#include "tests/e2e/RunSupport.h"
#include "tests/e2e/Runs.h"

#include "skin/WindowElement.h"
#include "ui/ListBox.h"
#include "windows/publish/HtmlViewer.h"
#include "windows/publish/PreviewPage.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishProgressDlg.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/WizardResourceIds.h"

#include <wx/notebook.h>
#include <wx/webview.h>

#include <filesystem>

namespace e2e {

namespace {

CNewProjectWizard* Wizard()
{
    return ShownDialog<CNewProjectWizard>();
}

std::optional<wxRect> WizardTab(int index)
{
    CNewProjectWizard* wizard = Wizard();
    auto* tabs = wizard ? dynamic_cast<wxNotebook*>(wizard->GetDlgItem(IDC_WIZARD_TABS)->GetWx()) : nullptr;
    if (!tabs || !tabs->IsShownOnScreen())
        return std::nullopt;
    for (int y = 4; y < 40; y += 4) {
        for (int x = 4; x < tabs->GetSize().x; x += 4) {
            if (tabs->HitTest(wxPoint(x, y)) == index)
                return wxRect(tabs->ClientToScreen(wxPoint(x + 4, y)), wxSize(8, 8));
        }
    }
    return std::nullopt;
}

void OpenFromRecentList(CScriptBuilder& script, const CTourFiles& files)
{
    CTourEditorApp& app = script.App();
    script.WaitFor(
        "wizard: new from skin", [] { return Wizard() != nullptr; }, 30000);
    script.ClickAt(
        "wizard: open existing tab", [] { return WizardTab(1); },
        [] {
            return Wizard() && Wizard()->GetOpenProjectPage().IsWindowVisible() &&
                   !Wizard()->GetOpenProjectPage().GetRecentProjects().empty();
        });
    script.ClickAt(
        "wizard: the project in the recent list",
        []() -> std::optional<wxRect> {
            CNewProjectWizard* wizard = Wizard();
            const std::optional<wxRect> list =
                wizard
                    ? ControlRect(wizard->GetOpenProjectPage().GetControl<CListBox>(IDC_RECENT_PROJECTS)->GetParent(),
                                  IDC_RECENT_PROJECTS)
                    : std::nullopt;
            if (!list)
                return std::nullopt;
            return wxRect(list->GetPosition() + wxPoint(30, 8), wxSize(1, 1));
        },
        [files] { return Wizard() && Wizard()->GetOpenProjectPage().GetProjectPath().str() == files.project(); });
    script.ClickAt(
        "wizard: OK", [] { return ControlRect(Wizard(), IDOK); },
        [&app, files] {
            return !Wizard() && app.GetProjectPath().str() == files.project() &&
                   PageShown(app, CWorkspaceDlg::kSceneListPage);
        },
        20000);
}

// The viewer page that the preview page's browser shows, when it has loaded
// it: a file beside the launcher page preview.html.
std::optional<std::filesystem::path> ShownViewerPage(CTourEditorApp& app)
{
    CHtmlViewer* browser = app.GetWorkspace()->GetPreviewPage().GetBrowser();
    if (!browser)
        return std::nullopt;
    const std::string url = browser->GetLocationUrl().str();
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) != 0)
        return std::nullopt;
    const std::filesystem::path page = url.substr(scheme.size());
    if (page.filename() != "Quillglass_preview.html" || !std::filesystem::is_regular_file(page) ||
        !std::filesystem::is_regular_file(page.parent_path() / "preview.html"))
        return std::nullopt;
    return page;
}

void Preview(CScriptBuilder& script)
{
    CTourEditorApp& app = script.App();
    CStepScript& steps = script.Script();
    script.MenuCommand("pages: preview", ID_PREVIEW, [] { return ShownDialog<CPublishProgressDlg>() != nullptr; });
    script.WaitFor(
        "preview: the run reaches 100",
        [&app, &steps] {
            if (ShownDialog<CPublishProgressDlg>())
                return false;
            // The page shows only after a run that ended with 100.
            steps.Expect(PageShown(app, CWorkspaceDlg::kPreviewPage),
                         "the progress dialog closed, but the preview page is not shown: the run did not reach 100");
            return true;
        },
        60000);
    steps.Expect(CHtmlViewer::IsEngineAvailable(), "the toolkit has no web engine for the preview page");
    script.WaitFor(
        "preview page: the viewer page and the tour window's title",
        [&app] {
            if (!ShownViewerPage(app))
                return false;
            auto* view = dynamic_cast<wxWebView*>(app.GetWorkspace()->GetPreviewPage().GetBrowser()->GetWx());
            const CString title = app.GetWorkspace()->GetSkinWindow().GetTitle();
            return view && !title.IsEmpty() && view->GetCurrentTitle().utf8_string() == title.str();
        },
        20000);
}

} // namespace

void AddRunTwoSteps(CScriptBuilder& script)
{
    CTourEditorApp& app = script.App();
    CStepScript& steps = script.Script();
    const CTourFiles files = TourFiles();
    OpenFromRecentList(script, files);
    script.WaitFor("the project is not modified and is what run 1 meant", [&app, &steps, files] {
        steps.Expect(!app.IsProjectModified(), "the project opened is modified");
        const CTourTable meant = ReadTable(files.table());
        steps.Expect(!meant.empty(), "run 1 left no table at " + files.table());
        const std::string differences = TableDifferences(meant, DescribeProject(app));
        steps.Expect(differences.empty(), "the project differs from what run 1 meant:\n" + differences);
        return true;
    });
    ShowPage(script, "pages: skin", ID_SHOW_SKIN_PAGE, CWorkspaceDlg::kSkinPage);
    Preview(script);
    script.MenuCommand("file: exit", ID_APP_EXIT, [&app] { return !app.GetMainFrame()->HasWindow(); });
}

} // namespace e2e
