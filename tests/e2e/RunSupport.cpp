/*
 * Locates parts of the running program's windows and queues script steps that act on them. The
 * lookups find their window afresh on each call, so a step's condition can be asked repeatedly
 * while dialogs come and go. Rectangles are returned in screen coordinates, the form that input
 * needs. Inspector cells are found by caption first, then by the grid's geometry.
 */
#include "tests/e2e/RunSupport.h"

#include "res/ResourceLibrary.h"
#include "services/ProgramFolders.h"
#include "ui/WxId.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/inspector/ScenePickDlg.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/WizardResourceIds.h"

#include <wx/choice.h>
#include <wx/notebook.h>

namespace e2e {

CTourFiles TourFiles()
{
    return CTourFiles{CProgramFolders::RunningProgramFolder().str()};
}

CNewProjectWizard* Wizard()
{
    return ShownDialog<CNewProjectWizard>();
}

// Probes every 4 pixels in the top 40 and takes the first point that hits the tab. A hit at (60,
// 8) gives an 8 by 8 square from (64, 8), a little inside the tab's left edge. No value comes back
// while the tabs are hidden.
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

// The page number alone is not enough: the page's window must also be on the screen.
bool PageShown(CTourEditorApp& app, int page)
{
    CWorkspaceDlg* workspace = app.GetWorkspace();
    return workspace && workspace->GetVisiblePage() == page && workspace->GetPage(page)->GetWx()->IsShownOnScreen();
}

void ShowPage(CScriptBuilder& script, const std::string& name, int commandId, int page)
{
    CTourEditorApp& app = script.App();
    script.MenuCommand(name, commandId, [&app, page] { return PageShown(app, page); });
}

// Compares the displayed text, not an id, so with equal captions the first row wins.
int InspectorRow(CPropertyPanel& panel, int captionId)
{
    const CPropertyRowList& rows = panel.GetGrid().GetRows();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.GetAt(i)->GetCaption() == LoadResString(captionId))
            return i;
    }
    return -1;
}

namespace {

std::optional<wxRect> GridRect(CPropertyPanel& panel, const CRect& rect)
{
    wxWindow* grid = panel.GetGrid().GetWx();
    if (!grid->IsShownOnScreen())
        return std::nullopt;
    return wxRect(grid->ClientToScreen(wxPoint(rect.left, rect.top)), wxSize(rect.Width(), rect.Height()));
}

} // namespace

std::optional<wxRect> InspectorValueRect(CPropertyPanel& panel, int captionId)
{
    const int row = InspectorRow(panel, captionId);
    if (row < 0)
        return std::nullopt;
    CRect value = panel.GetGrid().GetGeometry().ValueRect(row);
    // The text part, left of a button.
    value.right = value.left + 20;
    return GridRect(panel, value);
}

std::optional<wxRect> InspectorButtonRect(CPropertyPanel& panel, int captionId)
{
    const int row = InspectorRow(panel, captionId);
    // The row is tested first, so the geometry is never asked about row -1.
    return row < 0 ? std::nullopt : GridRect(panel, panel.GetGrid().GetGeometry().ButtonRect(row));
}

void ChooseInSceneDialog(CScriptBuilder& script, const std::string& name, const std::string& sceneName,
                         std::function<bool()> done)
{
    // Looked up on each call, since the dialog need not exist yet when the steps are queued.
    const auto list = [] {
        CScenePickDlg* dialog = ShownDialog<CScenePickDlg>();
        wxWindow* found = dialog ? dialog->GetWx()->FindWindow(ToWxId(CScenePickDlg::kSceneListId)) : nullptr;
        return dynamic_cast<wxChoice*>(found);
    };
    // The list opened by a click; the keys move to the entry and take it.
    script.Step(
        name + ": the scene list",
        [list, sceneName](CInput& input) {
            wxChoice* choice = list();
            if (!choice || !choice->IsShownOnScreen())
                return false;
            const int target = choice->FindString(sceneName);
            // Returns before any input is sent, so the list is not left open for a name it lacks.
            if (target == wxNOT_FOUND)
                return false;
            input.ClickIn(choice->GetScreenRect());
            input.Pause(400);
            // Signed distance: from entry 3 to entry 1 is -2, so two Up keys; 0 sends Return
            // alone.
            const int moves = target - choice->GetSelection();
            for (int i = 0; i < (moves < 0 ? -moves : moves); ++i)
                input.Key(moves < 0 ? WXK_UP : WXK_DOWN);
            input.Key(WXK_RETURN);
            return true;
        },
        [list, sceneName] {
            wxChoice* choice = list();
            // This comparison is case-sensitive, while FindString by default is not, so sceneName
            // must match the entry's case exactly.
            return choice && choice->GetStringSelection().utf8_string() == sceneName;
        });
    script.ClickAt(
        name + ": OK", [] { return ControlRect(ShownDialog<CScenePickDlg>(), IDOK); },
        [done] { return !ShownDialog<CScenePickDlg>() && done(); });
}

} // namespace e2e
