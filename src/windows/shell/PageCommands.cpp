#include "windows/shell/PageCommands.h"

#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "ui/CommandMap.h"
#include "windows/shell/WorkspaceDlg.h"

void RegisterPageCommands(CCommandMap& commands, CCommandChecks& checks, std::function<CWorkspaceDlg*()> workspace,
                          std::function<bool()> hasScenes)
{
    struct PageCommand {
        int id;
        void (CWorkspaceDlg::*show)();
        bool needsScenes;
    };
    const PageCommand pages[] = {
        {ID_SHOW_SKIN_PAGE, &CWorkspaceDlg::ShowSkinPage, false},
        {ID_SHOW_SCENE_LIST_PAGE, &CWorkspaceDlg::ShowSceneListPage, false},
        {ID_SHOW_SCENE_VIEW_PAGE, &CWorkspaceDlg::ShowSceneViewPage, true},
        {ID_SHOW_HOTSPOT_PAGE, &CWorkspaceDlg::ShowHotspotPage, true},
        {ID_SHOW_TOUR_PATH_PAGE, &CWorkspaceDlg::ShowTourPathPage, true},
        {ID_SHOW_MAP_PAGE, &CWorkspaceDlg::ShowMapPage, true},
        {ID_SHOW_PUBLISH_PAGE, &CWorkspaceDlg::ShowPublishPage, true},
    };
    for (const PageCommand& page : pages) {
        commands.On(page.id, [&checks, workspace, page] {
            checks.ClearPageChecks();
            checks.SetCheck(page.id, true);
            if (CWorkspaceDlg* dialog = workspace())
                (dialog->*page.show)();
        });
        commands.OnUpdate(page.id, [&checks, hasScenes, page](CCmdUI& ui) {
            ui.SetCheck(checks.IsChecked(page.id));
            ui.Enable(!page.needsScenes || hasScenes());
        });
    }
}
