/*
 * Connects every skin tool's command to the page's operation and to its button's state. A table
 * maps each place to a page method and, for kinds a skin holds once, to the flag that disables it.
 * Running a command calls the page and then moves the check mark; the update handlers read both
 * back when the buttons are refreshed.
 */
#include "windows/pages/SkinToolCommands.h"

#include "editing/SkinTools.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "ui/CommandMap.h"
#include "windows/pages/SkinPage.h"

namespace {

// The page's operation of a tool other than a button kind, and the flag
// that disables it while the skin holds an element of its kind (none for
// the kinds a skin holds many of).
struct CToolOperation {
    ESkinPlace place;
    void (CSkinPage::*operation)();
    bool CSkinElementFlags::*holds;
};

constexpr CToolOperation kOperations[] = {
    {ESkinPlace::Select, &CSkinPage::SelectTool, nullptr},
    {ESkinPlace::Viewer, &CSkinPage::PlaceViewer, &CSkinElementFlags::viewer},
    {ESkinPlace::Map, &CSkinPage::PlaceMap, &CSkinElementFlags::map},
    {ESkinPlace::ImageSet, &CSkinPage::PlaceImageSet, nullptr},
    {ESkinPlace::Listbox, &CSkinPage::PlaceListbox, &CSkinElementFlags::listbox},
    {ESkinPlace::Combobox, &CSkinPage::PlaceCombobox, &CSkinElementFlags::combobox},
    {ESkinPlace::Thumbnail, &CSkinPage::PlaceThumbnail, &CSkinElementFlags::thumbnail},
    {ESkinPlace::AgentInfo, &CSkinPage::PlaceAgentInfo, &CSkinElementFlags::agentInfo},
    {ESkinPlace::TextLinkSet, &CSkinPage::PlaceTextLinkSet, nullptr},
    {ESkinPlace::SceneDescription, &CSkinPage::PlaceSceneDescription, &CSkinElementFlags::sceneDescription},
    {ESkinPlace::Statusbar, &CSkinPage::PlaceStatusbar, &CSkinElementFlags::statusbar},
    {ESkinPlace::LabelSet, &CSkinPage::PlaceLabelSet, nullptr},
};

// Null means a button kind, which is placed by its number instead. The result points into the
// constant table, so the handlers can keep it.
const CToolOperation* OperationOf(ESkinPlace place)
{
    for (const CToolOperation& operation : kOperations) {
        if (operation.place == place)
            return &operation;
    }
    return nullptr;
}

} // namespace

// The handlers keep a reference to the checks, which must outlive them. The page is asked for at
// each command and may be null, but its function must be callable; skinHolds may be empty.
void RegisterSkinToolCommands(CCommandMap& commands, CCommandChecks& checks, std::function<CSkinPage*()> page,
                              std::function<CSkinElementFlags()> skinHolds)
{
    for (const CSkinTool& tool : SkinTools()) {
        const int id = tool.commandId;
        const CToolOperation* operation = OperationOf(tool.place);
        const int kind = tool.buttonKind;
        // The page's operation first, then the flags.
        commands.On(id, [&checks, page, operation, kind, id] {
            if (CSkinPage* skinPage = page()) {
                if (operation)
                    (skinPage->*operation->operation)();
                else
                    skinPage->PlaceButtonSet(kind);
            }
            // Clearing all tool checks before setting one leaves a single tool checked. This
            // happens even when there is no page.
            checks.ClearSkinToolChecks();
            checks.SetCheck(id, true);
        });
        bool CSkinElementFlags::*holds = operation ? operation->holds : nullptr;
        commands.OnUpdate(id, [&checks, skinHolds, holds, id](CCmdUI& ui) {
            ui.SetCheck(checks.IsChecked(id));
            // Enabled unless the skin already holds the kind: with a map in the skin the map tool
            // is greyed, while label sets, which have no flag, stay enabled.
            ui.Enable(!holds || !skinHolds || !(skinHolds().*holds));
        });
    }
    // The command does nothing and its button stays greyed.
    commands.On(ID_SKIN_UNUSED_TOOL, [] {});
    commands.OnUpdate(ID_SKIN_UNUSED_TOOL, [](CCmdUI& ui) { ui.Enable(false); });
    // Here the id gets its state alone: the check follows the shared checks, and it is enabled
    // whatever the skin holds.
    commands.OnUpdate(ID_SKIN_TOOL_32778, [&checks](CCmdUI& ui) {
        ui.SetCheck(checks.IsChecked(ID_SKIN_TOOL_32778));
        ui.Enable(true);
    });
}
