#include "windows/pages/MapToolCommands.h"

#include "editing/DocumentContext.h"
#include "services/CommandIds.h"
#include "windows/pages/MapPage.h"
#include "windows/pages/ToolCommandTable.h"

void RegisterMapToolCommands(CCommandMap& commands, std::function<CMapPage*()> page)
{
    // Loading is always there, without a flag; removing has no flag either.
    commands.On(ID_MAP_LOAD_IMAGE, [page] {
        if (CMapPage* target = page()) {
            target->LoadMapImage();
        }
    });
    commands.On(ID_MAP_REMOVE_IMAGE, [page] {
        if (CMapPage* target = page()) {
            target->RemoveMapImage();
        }
    });
    commands.OnUpdate(ID_MAP_REMOVE_IMAGE, [page](CCmdUI& ui) {
        if (CMapPage* target = page()) {
            ui.Enable(target->HasMapImage());
        }
    });

    using Command = CToolCommand<CMapPage>;
    constexpr auto kViewMode = Command::EKind::ViewMode;
    constexpr auto kTool = Command::EKind::Tool;
    RegisterToolCommands<CMapPage>(commands, page,
                                   {
                                       {ID_MAP_FIT_VIEW, kViewMode, &CMapPage::ApplyFitViewMode},
                                       {ID_MAP_ACTUAL_SIZE, kViewMode, &CMapPage::ApplyActualSizeMode},
                                       {ID_MAP_SELECT_TOOL, kTool, &CMapPage::OnSelectTool},
                                       {ID_MAP_INSERT_IMAGE_HOTSPOT, kTool, &CMapPage::PlaceImageHotspot},
                                       {ID_MAP_INSERT_URL_HOTSPOT, kTool, &CMapPage::PlaceUrlHotspot},
                                       {ID_MAP_INSERT_SOUND_HOTSPOT, kTool, &CMapPage::PlaceSoundHotspot},
                                       {ID_MAP_INSERT_TOUR_HOTSPOT, kTool, &CMapPage::PlaceTourHotspot},
                                       {ID_MAP_INSERT_COMPASS, kTool, &CMapPage::PlaceCompass},
                                   },
                                   [](CMapPage& target) { return target.HasMapImage(); });
}
