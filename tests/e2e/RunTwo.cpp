// Run 2: the wizard opens run 1's project from the recent list; it is not
// modified and holds what run 1 meant; the skin page shows the shipped
// skin; a preview runs to its end and the preview page shows the viewer
// page with the tour window's title; the publish page publishes to a local
// folder; the program ends.
#include "tests/e2e/RunSupport.h"
#include "tests/e2e/Runs.h"

#include "editing/WizardStringIds.h"
#include "publish/PublishStringIds.h"
#include "res/ResourceLibrary.h"
#include "res/ZipArchiveReader.h"
#include "skin/WindowElement.h"
#include "ui/ListBox.h"
#include "windows/publish/HtmlViewer.h"
#include "windows/publish/PreviewPage.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishPage.h"
#include "windows/publish/PublishProgressDlg.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/WizardResourceIds.h"

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/webview.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace e2e {

namespace {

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

// What the script saw of the progress dialog, which may show for a moment
// only.
struct CProgressSeen {
    int ticks = 0;
    int highest = -1;
    int shots = 0;
    int firstPercent = -1;
};

// Watches the progress dialog on every tick of the step that starts a run:
// its percentage, and screenshots.
std::function<void()> WatchProgress(CStepScript& steps, std::shared_ptr<CProgressSeen> seen)
{
    return [seen, &steps] {
        CPublishProgressDlg* dialog = ShownDialog<CPublishProgressDlg>();
        if (!dialog)
            return;
        ++seen->ticks;
        const int percent = std::atoi(dialog->GetDlgItemText(IDC_PROGRESS_PERCENT).GetString());
        seen->highest = std::max(seen->highest, percent);
        // One screenshot when it shows, one once the run has got going.
        if (seen->shots == 0 || (seen->shots == 1 && percent > 0 && seen->highest == percent && seen->ticks > 1 &&
                                 seen->firstPercent == 0)) {
            if (seen->shots == 0)
                seen->firstPercent = percent;
            ++seen->shots;
            steps.ScreenshotWithin("the progress dialog at " + std::to_string(percent));
        }
    };
}

void Preview(CScriptBuilder& script)
{
    CTourEditorApp& app = script.App();
    CStepScript& steps = script.Script();
    auto seen = std::make_shared<CProgressSeen>();
    script.MenuCommand(
        "pages: preview", ID_PREVIEW, [seen] { return seen->ticks > 0; }, 30000);
    steps.LastStep().observe = WatchProgress(steps, seen);
    script.WaitFor(
        "preview: the run reaches 100",
        [&app, &steps, seen] {
            if (ShownDialog<CPublishProgressDlg>())
                return false;
            // The page shows only after a run that ended with 100.
            steps.Expect(PageShown(app, CWorkspaceDlg::kPreviewPage),
                         "the progress dialog closed at " + std::to_string(seen->highest) +
                             "%, but the preview page is not shown: the run did not reach 100");
            return true;
        },
        60000);
    script.WaitFor(
        "preview page: the viewer page and the tour window's title",
        [&app, &steps] {
            steps.Expect(CHtmlViewer::IsEngineAvailable(), "the toolkit has no web engine for the preview page");
            if (!ShownViewerPage(app))
                return false;
            auto* view = dynamic_cast<wxWebView*>(app.GetWorkspace()->GetPreviewPage().GetBrowser()->GetWx());
            const CString title = app.GetWorkspace()->GetSkinWindow().GetTitle();
            return view && !title.IsEmpty() && view->GetCurrentTitle().utf8_string() == title.str();
        },
        20000);
    // A moment for the browser to paint before the screenshot.
    script.Step(
        "preview page: shown",
        [](CInput& input) {
            input.Pause(1500);
            return true;
        },
        [] { return true; });
}

// The published folder as the publisher lays it out, with the skin
// archive's configuration file: "" when it is all there, else what is not.
std::string CheckPublishedFolder(const CTourFiles& files, const std::string& pathName)
{
    namespace fs = std::filesystem;
    const fs::path page = files.publishedPage();
    const fs::path folder = page.parent_path();
    for (const char* name : {"tour.html", "Quillglass_tour.html", "qmviewer.jar", "Skin_tour.zip"}) {
        if (!fs::is_regular_file(folder / name))
            return std::string("no ") + name + " in " + folder.string();
    }
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder / "Scene"))
        pictures += entry.is_regular_file() ? 1 : 0;
    if (pictures != 3)
        return "Scene/ holds " + std::to_string(pictures) + " pictures, not 3";
    if (!fs::is_regular_file(folder / "Sound" / FileNameOf(files.sound())))
        return "Sound/ does not hold " + FileNameOf(files.sound());
    CZipArchiveReader archive((folder / "Skin_tour.zip").string());
    const std::optional<std::string> config = archive.ReadEntry("Config_tour.txt", size_t{1} << 24);
    if (!config)
        return "the skin archive holds no Config_tour.txt";
    const auto has = [&](const std::string& line) { return config->find(line + "\r\n") != std::string::npos; };
    const std::string expected[] = {"scene.num = 3", "s0.hotspot.num = 4", "map.cp0.scene = 0"};
    for (const std::string& line : expected) {
        if (!has(line))
            return "the configuration file has no line \"" + line + "\"";
    }
    if (config->find(".name = " + pathName + "\r\n") == std::string::npos)
        return "the configuration file names no path " + pathName;
    return "";
}

// The publish page: a local target in the program folder (the folder not
// opened afterwards), Publish, the folder question answered Yes.
void Publish(CScriptBuilder& script, const CTourFiles& files)
{
    CTourEditorApp& app = script.App();
    CStepScript& steps = script.Script();
    ShowPage(script, "pages: publish", ID_SHOW_PUBLISH_PAGE, CWorkspaceDlg::kPublishPage);
    const auto page = [program = &app]() -> CDialog* { return &program->GetWorkspace()->GetPublishPage(); };
    // A check box or radio button clicked on its box, left of its text.
    const auto clickBox = [page](int id) {
        return [page, id]() -> std::optional<wxRect> {
            const std::optional<wxRect> control = ControlRect(page(), id);
            if (!control)
                return std::nullopt;
            return wxRect(control->GetPosition() + wxPoint(8, control->height / 2), wxSize(1, 1));
        };
    };
    script.ClickAt("publish page: the local target", clickBox(IDC_PUBLISH_LOCAL),
                   [page] { return page()->IsDlgButtonChecked(IDC_PUBLISH_LOCAL) != 0; });
    script.TypeInto("publish page: the page typed", page, IDC_PUBLISH_OUTPUT_PATH, files.publishedPage());
    script.Step(
        "publish page: the folder not opened afterwards",
        [page, at = clickBox(IDC_PUBLISH_OPEN_FOLDER)](CInput& input) {
            if (!page()->IsDlgButtonChecked(IDC_PUBLISH_OPEN_FOLDER))
                return true;
            const std::optional<wxRect> box = at();
            if (box)
                input.ClickIn(*box);
            return box.has_value();
        },
        [page] { return !page()->IsDlgButtonChecked(IDC_PUBLISH_OPEN_FOLDER); });
    const auto folderQuestion = [] { return ShownBox(IDS_PUBLISH_CREATE_FOLDER_CAPTION); };
    script.ClickAt(
        "publish page: Publish", [page] { return ControlRect(page(), IDC_PUBLISH_START); },
        [folderQuestion] { return folderQuestion() != nullptr; });
    steps.LastStep().allowedBoxCaptionId = IDS_PUBLISH_CREATE_FOLDER_CAPTION;
    script.ClickAt(
        "publish: the folder question answered Yes",
        [folderQuestion]() -> std::optional<wxRect> {
            wxDialog* box = folderQuestion();
            wxWindow* yes = box ? box->FindWindow(wxID_YES) : nullptr;
            return yes ? std::optional<wxRect>(yes->GetScreenRect()) : std::nullopt;
        },
        [folderQuestion] { return !folderQuestion(); });
    steps.LastStep().allowedBoxCaptionId = IDS_PUBLISH_CREATE_FOLDER_CAPTION;
    // The run starts with the answer; its dialog is watched from then on.
    const auto watch = WatchProgress(steps, std::make_shared<CProgressSeen>());
    steps.LastStep().observe = watch;
    script.WaitFor(
        "publish: the tour in its folder",
        [&steps, files] {
            if (ShownDialog<CPublishProgressDlg>())
                return false;
            const std::string missing = CheckPublishedFolder(files, ReadTable(files.table())["path.0.name"]);
            steps.Expect(missing.empty(), "the published tour is not complete: " + missing);
            return true;
        },
        60000);
    steps.LastStep().observe = watch;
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
    Publish(script, files);
    // The publish page's target is the project's: the program asks to save.
    const auto saveQuestion = [] { return ShownBox(IDS_SAVE_CAPTION); };
    script.MenuCommand("file: exit", ID_APP_EXIT,
                       [&app, saveQuestion] { return !app.GetMainFrame()->HasWindow() || saveQuestion(); });
    steps.LastStep().allowedBoxCaptionId = IDS_SAVE_CAPTION;
    script.Step(
        "file: exit: the save question answered No",
        [saveQuestion](CInput& input) {
            if (wxDialog* box = saveQuestion()) {
                if (wxWindow* no = box->FindWindow(wxID_NO))
                    input.ClickIn(no->GetScreenRect());
            }
            return true;
        },
        [&app] { return !app.GetMainFrame()->HasWindow(); });
    steps.LastStep().allowedBoxCaptionId = IDS_SAVE_CAPTION;
}

} // namespace e2e
