#pragma once

// What both runs share: the program folder and the files of the tour, the
// pages of the running program, and the steps that act on the property
// inspector and its scene dialog.
#include "tests/e2e/ScriptActions.h"
#include "tests/e2e/TourTable.h"

#include "services/CommandIds.h"
#include "windows/shell/MainFrame.h"
#include "windows/shell/WorkspaceDlg.h"

#include <memory>
#include <string>

class CNewProjectWizard;
class CPropertyPanel;

namespace e2e {

// The files of the tour in the program folder.
struct CTourFiles {
    std::string program;
    std::string samples() const { return program + "/samples"; }
    std::string sphere() const { return samples() + "/hilltop-sphere.jpg"; }
    std::string cylinder() const { return samples() + "/harbour-cylinder.jpg"; }
    std::string flat() const { return samples() + "/old-town-flat.jpg"; }
    std::string map() const { return samples() + "/town-map.jpg"; }
    std::string sound() const { return samples() + "/chime.au"; }
    // The target typed into the wizard, the name typed into Save As (the
    // program adds ".vtp") and the project it is saved as.
    std::string firstTarget() const { return samples() + "/First walk.vtp"; }
    std::string typedName() const { return samples() + "/harbour-walk"; }
    std::string project() const { return typedName() + ".vtp"; }
    // What run 1 meant, beside the project.
    std::string table() const { return samples() + "/harbour-walk.meant.txt"; }
    // Run 2's local publication.
    std::string publishedPage() const { return program + "/output/harbour-walk/tour.html"; }
};

// The files beside the running program.
CTourFiles TourFiles();

// The new-project wizard while it shows, and a point on tab `index` of its
// tabs (found by hit-testing along them).
CNewProjectWizard* Wizard();
std::optional<wxRect> WizardTab(int index);

// The visible page of the workspace is `page` (a CWorkspaceDlg number).
bool PageShown(CTourEditorApp& app, int page);
// The menu command of a page and the wait until it shows.
void ShowPage(CScriptBuilder& script, const std::string& name, int commandId, int page);

// The inspector's row with the caption of string `captionId`, or -1.
int InspectorRow(CPropertyPanel& panel, int captionId);
// A row's value cell and button on the screen.
std::optional<wxRect> InspectorValueRect(CPropertyPanel& panel, int captionId);
std::optional<wxRect> InspectorButtonRect(CPropertyPanel& panel, int captionId);

// In the shown scene dialog of a scene row: the entry of the scene with
// that name chosen by its drop list (keys in the open list), then OK.
void ChooseInSceneDialog(CScriptBuilder& script, const std::string& name, const std::string& sceneName,
                         std::function<bool()> done);

} // namespace e2e
